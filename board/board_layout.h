// SPDX-License-Identifier: MIT
// Where the board window and the controls that no display part owns lie.
#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace dd::layout {

inline constexpr QPoint kWindowPosition{117, 25};
// The canvas reaches the log pane's right edge; the window shows 498 x 396 of it.
inline constexpr QSize kCanvasSize{640, 396};
inline constexpr QSize kViewportSize{498, 396};

struct ButtonPlace {
    const char* objectName;
    QRect rect;
    const char* glyph;  // image resource
    const char* hint;   // English; looked up under "BoardLayout"
};

// In creation order: ButtonPlace after ButtonPull, so it lies in front of it.
inline constexpr std::array<ButtonPlace, 4> kButtons{{
    {"ButtonCopper", QRect(344, 328, 37, 37), "copperbut",
     QT_TRANSLATE_NOOP("BoardLayout", "Copper to bet to lose")},
    {"ButtonPull", QRect(392, 328, 37, 37), "pullbut",
     QT_TRANSLATE_NOOP("BoardLayout", "Pulling bets")},
    {"ButtonPlace", QRect(392, 328, 37, 37), "placebut",
     QT_TRANSLATE_NOOP("BoardLayout", "Placing bets")},
    {"ButtonTurn", QRect(440, 328, 37, 37), "playbut", QT_TRANSLATE_NOOP("BoardLayout", "Play")},
}};
inline constexpr int kButtonCopper = 0;
inline constexpr int kButtonPull = 1;
inline constexpr int kButtonPlace = 2;
inline constexpr int kButtonTurn = 3;

struct LabelPlace {
    const char* objectName;
    QRect rect;
    const char* caption;  // English; looked up under "BoardLayout"
};

inline constexpr std::array<LabelPlace, 3> kLabels{{
    {"LabelCopper", QRect(338, 368, 52, 16), QT_TRANSLATE_NOOP("BoardLayout", "&Copper")},
    {"LabelPull", QRect(384, 368, 52, 16), QT_TRANSLATE_NOOP("BoardLayout", "&Place")},
    {"LabelTurn", QRect(432, 368, 52, 16), QT_TRANSLATE_NOOP("BoardLayout", "Play")},
}};
inline constexpr int kLabelCopper = 0;
inline constexpr int kLabelPull = 1;
inline constexpr int kLabelTurn = 2;

inline constexpr QRect kMemoLog(496, 0, 144, 388);

}  // namespace dd::layout
