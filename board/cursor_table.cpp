// SPDX-License-Identifier: MIT
// The board's custom cursors under their numbers 5 (placing), 6 (copper armed), 7 (pulling).

#include "cursor_table.h"

#include "image_library.h"

#include <QImage>
#include <QPixmap>
#include <QtGlobal>

#include <stdexcept>

namespace dd {
namespace {

struct CursorEntry {
    int number;
    const char* resource;
};

// The constructor's check and both lookups read this table, so a new cursor needs only a row here.
constexpr CursorEntry kCursors[] = {
    {5, "coin2"},
    {6, "copper2"},
    {7, "hand2"},
};

// Null means the number is not in the table; otherwise the pointer stays good, as the table is
// static.
const CursorEntry* entryOf(int number) {
    for (const CursorEntry& entry : kCursors) {
        if (entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

CursorTable::CursorTable() {
    for (const CursorEntry& entry : kCursors) {
        if (!ImageLibrary::cursorExists(QString::fromLatin1(entry.resource))) {
            throw ResourceError(QString::fromLatin1(entry.resource));
        }
    }
}

bool CursorTable::contains(int number) const {
    return entryOf(number) != nullptr;
}

// The reference stays valid while the table lives, because a std::map does not move its entries
// when others are added.
const QCursor& CursorTable::cursor(int number) const {
    const auto found = cursors_.find(number);
    if (found != cursors_.end()) {
        return found->second;
    }
    const CursorEntry* entry = entryOf(number);
    if (entry == nullptr) {
        throw std::out_of_range("no board cursor under that number");
    }
    QCursor made(Qt::ArrowCursor);
    try {
        made = ImageLibrary::cursor(QString::fromLatin1(entry->resource));
    } catch (const ResourceError&) {
        // Found at start-up but not decodable: the standard cursor, and the game goes on.
        qWarning("The cursor %d cannot be decoded; the standard one is shown.", number);
    }
    // A fallback arrow is stored too, so a picture that fails is tried, and warned of, once per
    // number.
    return cursors_.emplace(number, made).first->second;
}

// Enlarged cursors are made afresh on each call. At zoom 2 a 32 by 32 picture with its hot spot at
// (4, 6) becomes 64 by 64 with it at (8, 12).
QCursor CursorTable::cursor(int number, int zoom) const {
    const QCursor& normal = cursor(number);
    if (zoom == 1) {
        return normal;
    }
    const QPixmap picture = normal.pixmap();
    QPixmap large = QPixmap::fromImage(picture.toImage().scaled(
        picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // The size above counts device pixels, so the ratio is carried over to make the shown size
    // grow by the zoom alone.
    large.setDevicePixelRatio(picture.devicePixelRatio());
    return QCursor(large, normal.hotSpot().x() * zoom, normal.hotSpot().y() * zoom);
}

}  // namespace dd
