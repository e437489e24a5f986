// SPDX-License-Identifier: MIT
// The canvas that the board's controls lie on, inside the scrolling client area, drawn at the
// board's zoom.

#include "board_canvas.h"

#include "board_controls.h"
#include "view_settings.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QVariant>

#include <algorithm>

namespace dd {
namespace {

// What each control keeps of itself at the normal size.
constexpr char kPlaceProperty[] = "boardPlace";
constexpr char kFontProperty[] = "boardFont";

// Both corner offset and size are multiplied: a place at (10, 20) of 30 by 40 becomes (20, 40) of
// 60 by 80 at zoom 2.
QRect zoomed(const QRect& place, int zoom) {
    return {place.topLeft() * zoom, place.size() * zoom};
}

QFont zoomed(QFont font, int zoom) {
    // A font sized in points reports a pixel size of -1, so the unit it was given in is the one
    // scaled.
    if (font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() * zoom);
    } else {
        font.setPointSizeF(font.pointSizeF() * zoom);
    }
    return font;
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent), zoom_(kMinZoom) {
    installBoardAccessibility();
}

bool shownToReaders(const QWidget& control) {
    return !control.accessibleName().isEmpty();
}

void BoardCanvas::setZoom(int factor) {
    factor = std::clamp(factor, kMinZoom, kMaxZoom);
    if (factor == zoom_) {
        return;
    }
    // Direct children only: widgets nested inside a control are laid out by that control.
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // At 1x every control shows its font as it was given; the zooms grow that one.
    if (zoom_ == 1) {
        // Saved only on leaving 1x, while the fonts are still ungrown. Going from 2 to 3, a 12
        // pixel font then becomes 36, not 72.
        for (QWidget* control : controls) {
            if (control->testAttribute(Qt::WA_SetFont)) {
                control->setProperty(kFontProperty, control->font());
            }
        }
    }
    // Set before the loop, since placeAgain reads it.
    zoom_ = factor;
    for (QWidget* control : controls) {
        placeAgain(*control);
    }
    emit zoomChanged(zoom_);
}

void BoardCanvas::placeAgain(QWidget& control) const {
    const QVariant place = control.property(kPlaceProperty);
    if (place.isValid()) {
        control.setGeometry(zoomed(place.toRect(), zoom_));
    }
    const QVariant font = control.property(kFontProperty);
    if (font.isValid()) {
        control.setFont(zoomed(font.value<QFont>(), zoom_));
    }
}

int boardZoom(const QWidget& control) {
    // Only the immediate parent counts; a control nested deeper, or without a parent, gets 1.
    const auto* canvas = qobject_cast<const BoardCanvas*>(control.parentWidget());
    return canvas != nullptr ? canvas->zoom() : 1;
}

void placeOnBoard(QWidget& control, const QRect& place) {
    control.setProperty(kPlaceProperty, place);
    control.setGeometry(zoomed(place, boardZoom(control)));
}

void zoomNewFont(QWidget& control) {
    const int zoom = boardZoom(control);
    // At 1x nothing needs saving yet: setZoom records the font when the board leaves that size.
    if (zoom == 1 || !control.testAttribute(Qt::WA_SetFont)) {
        return;
    }
    // The ungrown font must be stored before the next line replaces it. Call once per font given,
    // or the grown font would be taken as the normal one.
    control.setProperty(kFontProperty, control.font());
    control.setFont(zoomed(control.font(), zoom));
}

QRect boardPlace(const QWidget& control) {
    const QVariant place = control.property(kPlaceProperty);
    return place.isValid() ? place.toRect() : control.geometry();
}

}  // namespace dd
