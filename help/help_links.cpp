// SPDX-License-Identifier: MIT
// The links of a help page, in the order they stand in it.

#include "help_links.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace dd {

// Walks the blocks and their fragments in document order, so the links come out sorted by
// position, and an index into them is the link's rank in the page.
std::vector<HelpLink> helpLinks(const QTextDocument& page) {
    std::vector<HelpLink> links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // An anchor that only names a topic has no target and is no link.
            if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                continue;
            }
            const int start = fragment.position();
            const int end = start + fragment.length();
            // A format change splits a link into fragments: 10 to 14 and 14 to 20 with one target
            // become 10 to 20. Across blocks the separator takes a position, so the pieces stay
            // two links.
            if (!links.empty() && links.back().end == start &&
                links.back().href == format.anchorHref()) {
                links.back().end = end;
                links.back().text += fragment.text();
            } else {
                links.push_back({start, end, format.anchorHref(), fragment.text()});
            }
        }
    }
    return links;
}

int linkCovering(const std::vector<HelpLink>& links, int start, int end) {
    const auto found = std::find_if(links.begin(), links.end(), [start, end](const HelpLink& link) {
        // Both ends must match: for a link from 10 to 20, a selection from 10 to 15 gives -1.
        return link.start == start && link.end == end;
    });
    return found == links.end() ? -1 : static_cast<int>(found - links.begin());
}

}  // namespace dd
