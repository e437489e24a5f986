// SPDX-License-Identifier: MIT
// What screen readers see of the help viewer: a window, and in it the page as a document read
// line by line.
#pragma once

namespace dd {

// Installing again does nothing.
void installHelpAccessibility();

}  // namespace dd
