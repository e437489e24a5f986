// SPDX-License-Identifier: MIT
// The holder of a group box's radio buttons.

#include "radio_holder.h"

#include <QGroupBox>

namespace dd {

QWidget* makeRadioHolder(QGroupBox& group) {
    auto* holder = new QWidget(&group);
    holder->setObjectName(group.objectName() + QStringLiteral("Items"));
    return holder;
}

}  // namespace dd
