// SPDX-License-Identifier: MIT
// The board's custom cursors under their numbers 5 (placing), 6 (copper armed), 7 (pulling).
#pragma once

#include <QCursor>

#include <map>

namespace dd {

// Only the placing cursor is on the board when it first shows, so each cursor is made from its
// picture the first time it is asked for.
class CursorTable {
public:
    // Looks for COIN2, COPPER2 and HAND2; throws ResourceError when one is missing.
    CursorTable();

    bool contains(int number) const;
    // The cursor installed under the number, made on the first call (the standard cursor, with
    // a warning, if its picture will not decode); throws std::out_of_range for any other.
    const QCursor& cursor(int number) const;
    // The same cursor for the board at a zoom: its picture blown up by the factor, each of its
    // pixels a block, and its hot spot with it, so that it still clicks where it points.
    QCursor cursor(int number, int zoom) const;

    // How many cursors have been made so far.
    int made() const { return static_cast<int>(cursors_.size()); }

private:
    mutable std::map<int, QCursor> cursors_;
};

}  // namespace dd
