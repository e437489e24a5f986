// SPDX-License-Identifier: MIT
// Lines that are one text, set as several labels for their look, read by screen readers as one.
#pragma once

#include <QString>

class QWidget;

namespace dd {

// Readers see the group as one label: the texts of its own labels in the order they were made,
// joined by the separator, and nothing inside it. Orca reads a dialog's labels of three words
// or more only, so a sentence broken over short lines would lose the short ones.
void readAsOneText(QWidget& group, const QString& separator);

}  // namespace dd
