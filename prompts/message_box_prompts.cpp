// SPDX-License-Identifier: MIT
// The program's message boxes: Prompts shown with QMessageBox over the board.

#include "message_box_prompts.h"

#include <QApplication>
#include <QMessageBox>

namespace dd {

// The board takes no input while a modal dialog runs, so a box raised then was asked for by
// that dialog (the leave questions, the Banker's warning, a broke seat paid as it leaves).
QWidget* MessageBoxPrompts::askingWindow() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : parent_;
}

void MessageBoxPrompts::warning(const QString& text) {
    QMessageBox::warning(askingWindow(),
                         QCoreApplication::translate("MessageBoxPrompts", "Warning"), text,
                         QMessageBox::Ok);
}

bool MessageBoxPrompts::askYesNo(const QString& text) {
    // A warning box with Yes and No, as the leaving-seat question is.
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("MessageBoxPrompts", "Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, askingWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompts::error(const QString& text) {
    QMessageBox::critical(askingWindow(), QCoreApplication::translate("MessageBoxPrompts", "Error"),
                          text, QMessageBox::Ok);
}

Prompts::Answer MessageBoxPrompts::askYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("MessageBoxPrompts", "Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, askingWindow());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

}  // namespace dd
