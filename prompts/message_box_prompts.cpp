// SPDX-License-Identifier: MIT
// The program's message boxes: Prompts shown with QMessageBox over the board.

#include "message_box_prompts.h"

#include <QMessageBox>

namespace dd {

void MessageBoxPrompts::Warning(const QString& text) {
    QMessageBox::warning(parent_, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

bool MessageBoxPrompts::AskYesNo(const QString& text) {
    // A warning box with Yes and No, as the leaving-seat question is.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompts::Error(const QString& text) {
    QMessageBox::critical(parent_, QStringLiteral("Error"), text, QMessageBox::Ok);
}

}  // namespace dd
