// SPDX-License-Identifier: MIT
// What screen readers see of the help viewer: a window, and in it the page as a document read
// line by line.
#pragma once

namespace dd {

class HelpBrowser;

// Installing again does nothing.
void installHelpAccessibility();

// Tells readers that the page's link, counted in the order the links stand, has the focus.
void tellLinkFocused(HelpBrowser& page, int link);
// Tells readers that the page itself has the focus again.
void tellPageFocused(HelpBrowser& page);

}  // namespace dd
