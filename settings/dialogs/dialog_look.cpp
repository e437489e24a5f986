// SPDX-License-Identifier: MIT
// Window frame, fonts and colours shared by the options dialog and the about box.
#include "dialog_look.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace dd {

// Builds fonts and sets a widget's colours, frame and place; the helpers share no state, and the
// colour ones change one role in a copy of the widget's palette and set it back, so its other
// roles stay.
QFont PixelFont(const QString& family, int pixelHeight, FontWeight weight, FontSlant slant) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(weight == FontWeight::Bold);
    font.setItalic(slant == FontSlant::Italic);
    return font;
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    // Disabled is left out, so a disabled widget keeps the text colour it had for that state.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
    }
    widget.setPalette(palette);
}

void SetBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without this a plain child widget would not paint its Window colour.
    widget.setAutoFillBackground(true);
}

void SetFixedDialogFrame(QDialog& dialog, const QSize& clientSize) {
    // Replaces all earlier flags and hides a window already on show, so this belongs before
    // showing the dialog.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(clientSize);
}

void CentreOnScreen(QWidget& window) {
    // With no screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace dd
