// SPDX-License-Identifier: MIT
// An icon drawn as pixel art at a few sizes and given in larger ones, each an enlargement by a
// whole factor, made only when it is asked for.
#pragma once

#include <QIconEngine>
#include <QImage>
#include <QList>

#include <vector>

namespace dd {

class EnlargedIconEngine : public QIconEngine {
public:
    // One size the icon comes in: the drawn picture it enlarges and by what factor.
    struct Size {
        int pixels;
        QImage drawn;
        int factor;
    };

    explicit EnlargedIconEngine(std::vector<Size> sizes);

    // The given size that fits the request best (the smallest at least as large, else the
    // largest), enlarged, and made smaller to fit a request between the given sizes, never larger.
    // Every mode and state draw the same picture.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    const Size& bestFor(const QSize& size) const;

    std::vector<Size> sizes_;  // from the smallest
};

// Each art pixel a factor-by-factor block.
QImage enlarged(const QImage& art, int factor);

}  // namespace dd
