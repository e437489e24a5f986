// SPDX-License-Identifier: MIT
// The one place that turns resource names into pictures and cursors.
#include "image_library.h"

#include "enlarged_icon_engine.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace dd {

namespace {

// The sizes of the icon installed for the menus, given to the window too. The artwork is drawn
// at 16 and 32 pixels and the larger sizes are those pictures enlarged by whole factors, so only
// the two drawn ones are embedded and decoded; enlarging them costs far less than decoding the
// large pictures would.
struct WindowIconSize {
    int size;
    int drawnAt;
};
constexpr std::array kWindowIconSizes{WindowIconSize{16, 16},  WindowIconSize{32, 32},
                                      WindowIconSize{48, 16},  WindowIconSize{64, 32},
                                      WindowIconSize{128, 32}, WindowIconSize{256, 32}};

struct CursorHotSpot {
    const char* name;
    QPoint hotSpot;
};

// The point of each cursor picture that does the clicking: the middle of the coin and the penny,
// the tip of the pulling hand's finger.
constexpr std::array kCursorHotSpots = {
    CursorHotSpot{"coin2", {15, 15}},
    CursorHotSpot{"copper2", {15, 15}},
    CursorHotSpot{"hand2", {9, 0}},
};

// Bitmaps and icons share one folder, cursors have their own: cursors and icons are separate
// kinds of resource, and the cursor COPPER2 is a different picture from the icon COPPER2.
const QString kImageFolder = QStringLiteral(":/images/");
const QString kCursorFolder = QStringLiteral(":/images/cursors/");

QString pathOf(const QString& folder, const QString& name) {
    return folder + name.toLower() + QStringLiteral(".png");
}

// A name is one file name; a path would reach into the other kind's folder.
bool isThere(const QString& path, const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && QFile::exists(path);
}

// Every embedded picture is a PNG, read by Qt's own reader. Told so, the reader asks no image
// plugin whether it reads the picture: asked, each plugin would be loaded, and all of them asked
// again for every picture.
QImage decodePng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Throws ResourceError when the picture is not there or will not decode.
QImage decoded(const QString& folder, const QString& name) {
    const QString path = pathOf(folder, name);
    if (!isThere(path, name)) {
        throw ResourceError(name);
    }
    QImage image = decodePng(path);
    if (image.isNull()) {
        throw ResourceError(name);
    }
    return image;
}

// Decoded once per run; QImage copies share the pixels until someone draws into one.
QImage load(const QString& folder, const QString& name) {
    static QHash<QString, QImage> cache;
    const QString path = pathOf(folder, name);
    const auto cached = cache.constFind(path);
    if (cached != cache.constEnd()) {
        return *cached;
    }
    return *cache.insert(path, decoded(folder, name));
}

// Qt's X11 back end hands a cursor's hot spot to the server as it is given, in the enlarged
// picture's own pixels; the other back ends take it in the picture's art pixels and multiply
// it by the picture's ratio themselves. On X it is the middle of the block the clicking art
// pixel became, so the click lands where it does at one to one.
QPoint hotSpotOnScreen(QPoint artHotSpot, int scale) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return artHotSpot;
    }
    const int middle = (scale - 1) / 2;
    return artHotSpot * scale + QPoint(middle, middle);
}

}  // namespace

ResourceError::ResourceError(const QString& name)
    : std::runtime_error(QStringLiteral("The resource \"%1\" is missing or cannot be read.")
                             .arg(name)
                             .toStdString()),
      name_(name) {}

QImage ImageLibrary::image(const QString& name) {
    return load(kImageFolder, name);
}

bool ImageLibrary::exists(const QString& name) {
    return isThere(pathOf(kImageFolder, name), name);
}

// Each picture is made a pixmap once, by the part that shows it: converted where it was decoded,
// with no decoded copy kept beside it for the run.
QPixmap ImageLibrary::pixmap(const QString& name) {
    return QPixmap::fromImage(decoded(kImageFolder, name));
}

// The larger sizes are made when the desktop asks for them, not kept for the whole run (a
// third of a megabyte).
QIcon ImageLibrary::windowIcon() {
    QHash<int, QImage> drawn;
    std::vector<EnlargedIconEngine::Size> sizes;
    for (const WindowIconSize& entry : kWindowIconSizes) {
        QImage& art = drawn[entry.drawnAt];
        if (art.isNull()) {
            art = decodePng(QStringLiteral(":/icons/%1x%1/apps/dustdeal.png").arg(entry.drawnAt));
        }
        sizes.push_back({entry.size, art, entry.size / entry.drawnAt});
    }
    return QIcon(new EnlargedIconEngine(std::move(sizes)));
}

int ImageLibrary::cursorScale(qreal devicePixelRatio) {
    // A ratio a rounding error short of a whole number is that number.
    constexpr qreal kSlack = 1e-3;
    return std::max(1, static_cast<int>(std::floor(devicePixelRatio + kSlack)));
}

qreal ImageLibrary::screenRatio() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? qApp->devicePixelRatio()
               : 1.0;
}

bool ImageLibrary::cursorExists(const QString& name) {
    const QString lowerName = name.toLower();
    return std::any_of(kCursorHotSpots.cbegin(), kCursorHotSpots.cend(),
                       [&lowerName](const CursorHotSpot& entry) {
                           return lowerName == QLatin1String(entry.name);
                       }) &&
           isThere(pathOf(kCursorFolder, name), name);
}

QCursor ImageLibrary::cursor(const QString& name) {
    const QString lowerName = name.toLower();
    for (const CursorHotSpot& entry : kCursorHotSpots) {
        if (lowerName == QLatin1String(entry.name)) {
            const int scale = cursorScale(screenRatio());
            const QImage art = load(kCursorFolder, name);
            QPixmap picture = QPixmap::fromImage(
                art.scaled(art.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            picture.setDevicePixelRatio(scale);
            const QPoint hotSpot = hotSpotOnScreen(entry.hotSpot, scale);
            return QCursor(picture, hotSpot.x(), hotSpot.y());
        }
    }
    throw ResourceError(name);
}

}  // namespace dd
