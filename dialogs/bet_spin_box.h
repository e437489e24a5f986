// SPDX-License-Identifier: MIT
// The standard-bet field: any text may be typed; leaving the field corrects it to 1..100.
#pragma once

#include "game_settings.h"

#include <QSpinBox>
#include <QString>
#include <QValidator>

class QPaintEvent;

namespace dd {

// The field's rule: a whole number is clamped to 1..100, any other text reads as 1.
int standardBetFromText(const QString& text);

class BetSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit BetSpinBox(QWidget* parent = nullptr);

protected:
    // Text outside the rule stays editable (Intermediate) instead of being refused,
    // so that the correction happens when the field is left, not while typing.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;
    // A silver frame and black arrows on silver buttons: the platform's style draws both in
    // shades of the window colour, which vanish on the dialog's black.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
