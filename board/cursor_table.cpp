// SPDX-License-Identifier: MIT
// The board's custom cursors under their numbers 5 (placing), 6 (copper armed), 7 (pulling).

#include "cursor_table.h"

#include "image_library.h"

#include <QImage>
#include <QPixmap>

namespace dd {
namespace {

struct CursorEntry {
    int number;
    const char* resource;
};

constexpr CursorEntry kCursors[] = {
    {5, "coin2"},
    {6, "copper2"},
    {7, "hand2"},
};

}  // namespace

CursorTable::CursorTable() {
    for (const CursorEntry& entry : kCursors) {
        cursors_.emplace(entry.number, ImageLibrary::cursor(QString::fromLatin1(entry.resource)));
    }
}

QCursor CursorTable::cursor(int number, int zoom) const {
    const QCursor& normal = cursor(number);
    if (zoom == 1) {
        return normal;
    }
    const QPixmap picture = normal.pixmap();
    QPixmap large = QPixmap::fromImage(picture.toImage().scaled(
        picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    large.setDevicePixelRatio(picture.devicePixelRatio());
    return QCursor(large, normal.hotSpot().x() * zoom, normal.hotSpot().y() * zoom);
}

}  // namespace dd
