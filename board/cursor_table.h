// SPDX-License-Identifier: MIT
// The board's custom cursors under their numbers 5 (placing), 6 (copper armed), 7 (pulling).
#pragma once

#include <QCursor>

#include <map>

namespace dd {

class CursorTable {
public:
    // Loads COIN2, COPPER2 and HAND2; throws ResourceError when one is missing.
    CursorTable();

    bool contains(int number) const { return cursors_.count(number) != 0; }
    // The cursor installed under the number; throws std::out_of_range for any other.
    const QCursor& cursor(int number) const { return cursors_.at(number); }
    // The same cursor for the board at a zoom: its picture blown up by the factor, each of its
    // pixels a block, and its hot spot with it, so that it still clicks where it points.
    QCursor cursor(int number, int zoom) const;

private:
    std::map<int, QCursor> cursors_;
};

}  // namespace dd
