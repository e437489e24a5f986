// SPDX-License-Identifier: MIT
// The one place that turns resource names into pictures and cursors.
#pragma once

#include <QCursor>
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
    static QPixmap pixmap(const QString& name);
    // A cursor resource ("coin2", "copper2", "hand2") with its hot spot.
    static QCursor cursor(const QString& name);
};

}  // namespace dd
