// SPDX-License-Identifier: MIT
// The program's message boxes: Prompts shown with QMessageBox over the board.
#pragma once

#include "prompts.h"

class QWidget;

namespace dd {

class MessageBoxPrompts : public Prompts {
public:
    // parent: the window the boxes are modal to; nullptr before the board exists. While a
    // modal dialog is open, it is the window that asks, and the boxes go over it instead.
    explicit MessageBoxPrompts(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    void warning(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void error(const QString& text) override;
    Answer askYesNoCancel(const QString& text) override;

private:
    QWidget* askingWindow() const;

    QWidget* parent_;
};

}  // namespace dd
