// SPDX-License-Identifier: MIT
// An accessibility event given to the platform's bridge, past any update handler.
#pragma once

class QAccessibleEvent;

namespace dd {

// Qt gives events to the bridge only while no update handler is installed; a handler that
// passes an event on calls this, and finds itself installed again after, whichever handler
// that was when it was called. Qt applies a table's rows or columns that came or went to its
// cached headers each time the event is sent, so they are undone before it goes again.
void tellReaderBridge(QAccessibleEvent* event);

}  // namespace dd
