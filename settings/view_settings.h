// SPDX-License-Identifier: MIT
// What the settings file keeps of how the board is shown, apart from the table itself.
#pragma once

namespace dd {

// The board is drawn at a whole factor: every pixel of its pictures a square block that wide.
inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 3;

struct ViewSettings {
    int zoom = kMinZoom;

    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

}  // namespace dd
