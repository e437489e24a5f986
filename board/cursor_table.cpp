// SPDX-License-Identifier: MIT
// The board's custom cursors under their numbers 5 (placing), 6 (copper armed), 7 (pulling).

#include "cursor_table.h"

#include "image_library.h"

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

}  // namespace dd
