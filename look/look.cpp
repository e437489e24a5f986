// SPDX-License-Identifier: MIT
// How the board and the dialogs set a control's background, its text colour and its font.
#include "look.h"

#include "embedded_fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

namespace dd {

namespace {
constexpr int kSmallArialPixels = 11;
}  // namespace

QFont pixelFont(const QString& family, int pixelHeight, FontWeight weight, FontSlant slant) {
    registerEmbeddedFamily(family);
    QFont font(family);
    // Hinted the same way whatever the desktop's font settings ask, so the advances are too.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(pixelHeight);
    font.setBold(weight == FontWeight::Bold);
    font.setItalic(slant == FontSlant::Italic);
    return font;
}

QFont smallArial(FontWeight weight) {
    return pixelFont(QString::fromLatin1(kArialFace), kSmallArialPixels, weight);
}

void setBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    // A new palette, even one like the old, has the widget polished and repainted again.
    const auto alreadySet = [&](QPalette::ColorGroup group) {
        return palette.isBrushSet(group, QPalette::WindowText) &&
               palette.color(group, QPalette::WindowText) == colour;
    };
    if (alreadySet(QPalette::Active) && alreadySet(QPalette::Inactive)) {
        return;
    }
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
    }
    widget.setPalette(palette);
}

void setFieldColours(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    widget.setPalette(palette);
}

int titleBarWidth(const QWidget& window) {
    // The frame's icon and its three buttons, with the spaces between them.
    constexpr int kFrameControls = 100;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kFrameControls;
}

}  // namespace dd
