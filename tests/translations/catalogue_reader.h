// SPDX-License-Identifier: MIT
// The messages of a Qt Linguist catalogue (.ts), as the catalogue tests read them.
#pragma once

#include <QString>

#include <vector>

namespace dd::test {

struct CatalogueMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty when finished
};

std::vector<CatalogueMessage> readCatalogue(const QString& file);

}  // namespace dd::test
