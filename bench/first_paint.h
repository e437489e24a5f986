// SPDX-License-Identifier: MIT
// Calls back once a window has been painted for the first time, for the start-up figures.
#pragma once

#include <functional>

class QWidget;

namespace dd::bench {

// done runs from the event loop after the paint that first reached window or one of its
// children has finished, so the whole window is on screen by then.
void afterFirstPaint(QWidget& window, std::function<void()> done);

}  // namespace dd::bench
