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
    // The picture ready for the screen: see crisp().
    static QPixmap pixmap(const QString& name);
    // A cursor resource ("coin2", "copper2", "hand2") with its hot spot, drawn at the whole
    // multiple of the screen's pixel ratio, its hot spot with it.
    static QCursor cursor(const QString& name);
    // The program's icon in every size the desktop is given (16 to 256 pixels), so that a
    // task bar or switcher picks the one it draws instead of scaling one up.
    static QIcon windowIcon();

    // Pixel art for a screen of the given device pixel ratio: enlarged by artScale() with
    // nearest-neighbour sampling, every art pixel a solid block, and tagged with the ratio, so
    // that it reaches the screen pixel for pixel. Where the ratio is not whole the picture is
    // smaller than its control and is centred in it.
    static QPixmap crisp(const QImage& art, qreal devicePixelRatio = screenRatio());
    // The largest whole factor that fits the ratio, at least 1.
    static int artScale(qreal devicePixelRatio);
    // The application's device pixel ratio, the highest of its screens; 1 before there is one.
    static qreal screenRatio();
};

}  // namespace dd
