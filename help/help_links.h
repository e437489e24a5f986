// SPDX-License-Identifier: MIT
// The links of a help page, in the order they stand in it.
#pragma once

#include <QString>

#include <vector>

class QTextDocument;

namespace dd {

struct HelpLink {
    int start;
    int end;
    QString href;
    QString text;
};

// Each run of text bearing one link target is one link, however many formats it spans.
std::vector<HelpLink> helpLinks(const QTextDocument& page);

// The index of the link that covers exactly the range, or -1.
int linkCovering(const std::vector<HelpLink>& links, int start, int end);

}  // namespace dd
