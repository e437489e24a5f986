// SPDX-License-Identifier: MIT
// Which spot the arrow keys move to, in the layout's own geometry.
#pragma once

#include "types.h"

namespace dd {

enum class Direction { Left, Right, Up, Down };

// The nearest spot in the direction, from coin centre to coin centre: the distance along the
// direction plus twice the distance across it, so that a spot straight ahead wins over a
// nearer one off to the side. The spot itself when none lies that way.
SpotIndex neighbourSpot(SpotIndex from, Direction direction);

}  // namespace dd
