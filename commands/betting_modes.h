// SPDX-License-Identifier: MIT
// How the board shows placing and pulling: the one home of the modes' captions, which the Edit
// menu and the board's labels start from as well.
#pragma once

#include "betting_view.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace dd {

struct ModeLook {
    const char* pullBetsCaption;  // ItemPullBets
    const char* pullLabel;        // LabelPull
    BoardCursor cursor;
    bool placeButtonShown;
};

// The translation context of the captions below.
inline constexpr char kModesContext[] = "BettingCommands";

// Indexed by PlacingMode.
inline constexpr std::array<ModeLook, 2> kModeLooks = {{
    {QT_TRANSLATE_NOOP("BettingCommands", "&Place Bets"),
     QT_TRANSLATE_NOOP("BettingCommands", "&Pull"), BoardCursor::Pulling, false},
    {QT_TRANSLATE_NOOP("BettingCommands", "&Pull Bets"),
     QT_TRANSLATE_NOOP("BettingCommands", "&Place"), BoardCursor::Placing, true},
}};

constexpr const ModeLook& modeLook(bool placing) {
    return kModeLooks[placing ? 1 : 0];
}

// A caption of the table in the player's language.
inline QString modeCaption(const char* caption) {
    return QCoreApplication::translate(kModesContext, caption);
}

}  // namespace dd
