// SPDX-License-Identifier: MIT
// Caret moves that readers are not told of, while a page is shown anew.

#include "quiet_caret.h"

#include "reader_bridge.h"

#include <QAccessible>

namespace dd {
namespace {

QObject* quietText = nullptr;
QAccessible::UpdateHandler passedOn = nullptr;

void tellUnlessCaret(QAccessibleEvent* event) {
    const bool caret = event->type() == QAccessible::TextCaretMoved ||
                       event->type() == QAccessible::TextSelectionChanged;
    if (caret && event->object() == quietText) {
        return;
    }
    if (passedOn != nullptr) {
        passedOn(event);
        return;
    }
    tellReaderBridge(event);
}

}  // namespace

QuietCaret::QuietCaret(QObject* text) : text_(text), outer_(quietText) {
    if (outer_ == nullptr) {
        passedOn = QAccessible::installUpdateHandler(tellUnlessCaret);
    }
    quietText = text_;
}

QuietCaret::~QuietCaret() {
    quietText = outer_;
    if (outer_ == nullptr) {
        QAccessible::installUpdateHandler(passedOn);
        passedOn = nullptr;
    }
}

}  // namespace dd
