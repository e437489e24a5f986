// SPDX-License-Identifier: MIT
// The one place that turns resource names into pictures and cursors.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <stdexcept>

namespace dd {

// Thrown when a named resource is not embedded or cannot be decoded.
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const QString& name);
    QString resourceName() const { return name_; }

private:
    QString name_;
};

class ImageLibrary {
public:
    // Names are matched without regard to case: "CARD7", "card7".
    static QImage image(const QString& name);
    // Whether image() would find the picture, without decoding it.
    static bool exists(const QString& name);
    // The picture as its art, one pixel a pixel; drawPixelArt puts it on the screen.
    static QPixmap pixmap(const QString& name);
    // A cursor resource ("coin2", "copper2", "hand2") with its hot spot, enlarged by the
    // cursorScale() of the screen's pixel ratio, its hot spot with it.
    static QCursor cursor(const QString& name);
    // Whether cursor() would find the cursor's picture, without decoding it.
    static bool cursorExists(const QString& name);
    // The program's icon in every size the desktop is given (16 to 256 pixels), so that a
    // task bar or switcher picks the one it draws instead of scaling one up.
    static QIcon windowIcon();

    // A cursor is one picture for the whole screen, enlarged by a whole factor so that every
    // art pixel stays a square block: the largest that fits the ratio, at least 1.
    static int cursorScale(qreal devicePixelRatio);
    // The application's device pixel ratio, the highest of its screens; 1 before there is one.
    static qreal screenRatio();
};

}  // namespace dd
