// SPDX-License-Identifier: MIT
// The standard-bet field and its correction rule.
#include "bet_spin_box.h"

#include "dialog_look.h"

#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace dd {

namespace {

// At most one sign, then the digits 0 to 9 alone. Checked by hand, not by a regular
// expression: the options dialog asks at start-up, and the expression engine would load then.
bool isWholeNumber(QStringView text) {
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        text = text.mid(1);
    }
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

constexpr QColor kArrowColour{0, 0, 0};
constexpr QColor kDisabledArrowColour{128, 128, 128};

// A triangle in the middle of the button, pointing up or down.
QPolygon arrow(const QRect& button, bool up) {
    const QPoint centre = button.center();
    const int half = std::max(2, std::min(button.width() / 3, button.height() / 2));
    const int top = centre.y() - half / 2;
    const int bottom = top + half;
    const int baseY = up ? bottom : top;
    return QPolygon({QPoint(centre.x() - half, baseY), QPoint(centre.x() + half, baseY),
                     QPoint(centre.x(), up ? top : bottom)});
}

}  // namespace

int standardBetFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!isWholeNumber(trimmed)) {
        return kMinStandardBet;
    }
    bool fits = false;
    const qlonglong value = trimmed.toLongLong(&fits);
    if (!fits) {  // too many digits for any integer: the sign says which end it is past
        return trimmed.startsWith(u'-') ? kMinStandardBet : kMaxStandardBet;
    }
    return static_cast<int>(std::clamp<qlonglong>(value, kMinStandardBet, kMaxStandardBet));
}

BetSpinBox::BetSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(kMinStandardBet, kMaxStandardBet);
}

QValidator::State BetSpinBox::validate(QString& input, int& /*pos*/) const {
    const QString trimmed = input.trimmed();
    if (isWholeNumber(trimmed) && standardBetFromText(trimmed) == trimmed.toLongLong()) {
        return QValidator::Acceptable;
    }
    return QValidator::Intermediate;
}

void BetSpinBox::fixup(QString& input) const {
    input = QString::number(standardBetFromText(input));
}

int BetSpinBox::valueFromText(const QString& text) const {
    return standardBetFromText(text);
}

void BetSpinBox::paintEvent(QPaintEvent* event) {
    QSpinBox::paintEvent(event);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const struct {
        QStyle::SubControl control;
        QAbstractSpinBox::StepEnabledFlag step;
        bool up;
    } buttons[] = {{QStyle::SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, true},
                   {QStyle::SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, false}};
    for (const auto& button : buttons) {
        const QRect place =
            style()->subControlRect(QStyle::CC_SpinBox, &option, button.control, this);
        painter.fillRect(place, kSilver);
        const bool enabled = isEnabled() && (stepEnabled() & button.step);
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? kArrowColour : kDisabledArrowColour);
        painter.drawPolygon(arrow(place, button.up));
    }
    painter.setPen(kSilver);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace dd
