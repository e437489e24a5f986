// SPDX-License-Identifier: MIT
// What must hold on the board after every soak event, whatever the event was.
#pragma once

#include "board_controls.h"
#include "expectation.h"
#include "table_snapshot.h"

#include <QHash>
#include <QImage>

#include <string>
#include <vector>

class QLabel;

namespace dd::soak {

// Tells which icon a coin image shows. Each picture is compared pixel by pixel once; after that
// its cache key names it.
class SpotIcons {
public:
    SpotIcons();
    // "NULL", "CHECK3", "COPPER3", or "unknown".
    std::string nameOf(const QLabel& coin);

private:
    std::vector<std::pair<std::string, QImage>> references_;
    QHash<qint64, std::string> known_;
};

std::vector<std::string> invariantFailures(const BoardControls& controls, const TableSnapshot& now,
                                           const BoardModel& model, SpotIcons& icons);

}  // namespace dd::soak
