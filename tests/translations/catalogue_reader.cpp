// SPDX-License-Identifier: MIT
// The messages of a Qt Linguist catalogue (.ts), as the catalogue tests read them.

#include "catalogue_reader.h"

#include <QFile>
#include <QXmlStreamReader>

namespace dd::test {

// Reads the catalogue in one forward pass, keeping the latest context name and whether the current
// message is plural. A message is appended when its element opens, and the elements inside it then
// fill that last entry. A file that cannot be opened gives an empty list.
std::vector<CatalogueMessage> readCatalogue(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<CatalogueMessage> messages;
    QString context;
    bool plural = false;  // whether the current message's translation comes as plural forms
    QXmlStreamReader xml(&input);
    // Malformed XML also ends the loop, so the messages read up to the error are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, {}, {}, {}});
            plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds child elements, on which readElementText would raise an
            // error; its forms are read one by one below.
            if (!plural) {
                messages.back().translation = xml.readElementText();
            }
        } else if (name == u"numerusform") {
            messages.back().forms << xml.readElementText();
            messages.back().translation = messages.back().forms.join(QLatin1Char('\n'));
        }
    }
    return messages;
}

}  // namespace dd::test
