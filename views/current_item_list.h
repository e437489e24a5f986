// SPDX-License-Identifier: MIT
// A list that tells screen readers its current item when it gets the focus.
#pragma once

#include <QListWidget>

namespace dd {

// Qt tells readers of a list's current item only when the item changes while the list has the
// focus; a list whose item was chosen before its dialog showed would be heard as "list with 6
// items", not as the item a key press would act on.
class CurrentItemList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace dd
