// SPDX-License-Identifier: MIT
// What screen readers are told as the board changes. Every event the bridge sends costs the
// program a D-Bus message and the reader a round of its own, so readers hear nothing of the
// controls the board does not show them nor of a caret away from the focus, of a control's name
// or description once a command, however often the command changed it, and nothing of a
// control hidden and shown again at once.
#pragma once

namespace dd {

// Readers' events pass through the board's rules from now on, then to the handler that was
// installed before, or to the platform's bridge. Installing again does nothing, unless another
// handler was installed since: the rules then pass their events on to that one, which must not
// pass them back to the rules.
void installReaderEvents();

}  // namespace dd
