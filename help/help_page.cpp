// SPDX-License-Identifier: MIT
// A help page as the viewer shows it: its pictures that cannot be found read as their text.
#include "help_page.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace dd {

namespace {

// The value of one attribute of a tag, quoted with " or '; empty when it has none.
QString attribute(const QString& tag, const QString& name) {
    const QRegularExpression pattern(
        QStringLiteral("\\b%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)')").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch()) {
        return {};
    }
    return match.captured(2).isNull() ? match.captured(3) : match.captured(2);
}

}  // namespace

QString withMissingPicturesAsText(const QString& html, const QDir& folder) {
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString page;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator images = image.globalMatch(html);
    while (images.hasNext()) {
        const QRegularExpressionMatch match = images.next();
        const QString tag = match.captured();
        if (QFileInfo(folder, attribute(tag, QStringLiteral("src"))).isFile()) {
            continue;
        }
        page += QStringView(html).mid(copied, match.capturedStart() - copied);
        // The alternative text is already HTML, as the page wrote it.
        page += QStringLiteral("<i>%1</i>").arg(attribute(tag, QStringLiteral("alt")));
        copied = match.capturedEnd();
    }
    page += QStringView(html).mid(copied);
    return page;
}

}  // namespace dd
