// SPDX-License-Identifier: MIT
// The canvas that the board's controls lie on, inside the scrolling client area, drawn at the
// board's zoom.
#pragma once

#include <QWidget>

class QRect;

namespace dd {

// Screen readers see of it only the controls that carry an accessible name: the cards, the
// case keeper, the spots, the stacks, the buttons and the log, not the amounts over the spots,
// the felt or the rings.
//
// The canvas keeps the board's zoom. Its controls are real widgets at their zoomed places, so
// that the mouse, the focus, tool-tips and screen readers meet them where they are drawn; each
// is placed once by its place at the normal size, and every zoom places it again; a control
// with a font of its own, a label or the log pane, has that font grown with the zoom.
class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BoardCanvas(QWidget* parent = nullptr);

    int zoom() const { return zoom_; }
    // A factor outside kMinZoom..kMaxZoom is taken as the nearest of them.
    void setZoom(int factor);

signals:
    // After every control has its new place and font.
    void zoomChanged(int factor);

private:
    void placeAgain(QWidget& control) const;

    int zoom_;
};

// Whether screen readers see a control on the canvas: those that carry an accessible name.
bool shownToReaders(const QWidget& control);

// The zoom of the canvas a control lies on; 1 for a control elsewhere.
int boardZoom(const QWidget& control);

// Places the control at its place at the normal size, in its canvas's coordinates, as the
// zoom shows it now and whenever it changes.
void placeOnBoard(QWidget& control, const QRect& place);
// The place at the normal size last given to placeOnBoard; the control's geometry otherwise.
QRect boardPlace(const QWidget& control);
// For a control given its font after the board left its normal size: that font is its font at
// the normal size, and it now shows it grown with the zoom, as the others do.
void zoomNewFont(QWidget& control);

}  // namespace dd
