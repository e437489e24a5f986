// SPDX-License-Identifier: MIT
// The keys every View window answers as the desktop's windows do: Escape closes it, F1 opens
// the help at its own topic.
#pragma once

#include <functional>

class QWidget;

namespace dd {

// Adds the two keys to the window, acting wherever its focus is.
void installViewWindowKeys(QWidget& window, std::function<void()> openHelpTopic);

}  // namespace dd
