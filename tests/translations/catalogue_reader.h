// SPDX-License-Identifier: MIT
// The messages of a Qt Linguist catalogue (.ts), as the catalogue tests read them.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace dd::test {

struct CatalogueMessage {
    QString context;
    QString source;
    QString translation;  // a plural text's forms, one a line
    QString type;         // "unfinished", "vanished", "obsolete", or empty when finished
    QStringList forms;    // a plural text's forms, in the language's order

    // The texts a player may see: the one translation, or every plural form.
    QStringList texts() const { return forms.isEmpty() ? QStringList{translation} : forms; }
};

std::vector<CatalogueMessage> readCatalogue(const QString& file);

}  // namespace dd::test
