// SPDX-License-Identifier: MIT
// A drawn shape control: the felt's rounded rectangle and the current seat's ring.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace dd {

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { RoundRect, Ellipse };
    struct Style {
        Kind kind;
        QColor pen;
        int penWidth;
        std::optional<QColor> brush;  // none: outline only
    };

    ShapeWidget(const Style& style, QWidget* parent = nullptr);
    const Style& style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showsOnlyBrush(const QRect& exposed) const;
    int cornerRadius() const;  // rounded up

    Style style_;
};

}  // namespace dd
