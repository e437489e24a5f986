// SPDX-License-Identifier: MIT
// An icon drawn as pixel art at a few sizes and given in larger ones, made when asked for.
#include "enlarged_icon_engine.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace dd {

EnlargedIconEngine::EnlargedIconEngine(std::vector<Size> sizes) : sizes_(std::move(sizes)) {
    std::sort(sizes_.begin(), sizes_.end(),
              [](const Size& one, const Size& other) { return one.pixels < other.pixels; });
}

const EnlargedIconEngine::Size& EnlargedIconEngine::bestFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    const auto fits = std::find_if(sizes_.cbegin(), sizes_.cend(),
                                   [wanted](const Size& given) { return given.pixels >= wanted; });
    return fits != sizes_.cend() ? *fits : sizes_.back();
}

QPixmap EnlargedIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    if (sizes_.empty() || size.isEmpty()) {
        return {};
    }
    const Size& best = bestFor(size);
    QImage picture = enlarged(best.drawn, best.factor);
    // Never larger than asked, as any icon's pixmap; a smaller one is given as it is.
    if (picture.width() > size.width() || picture.height() > size.height()) {
        picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Kept unpremultiplied, as the X platform hands each size to the desktop: it would otherwise
    // convert every size back.
    return QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
}

void EnlargedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    painter->drawPixmap(rect.topLeft() + QPoint((rect.width() - picture.width()) / 2,
                                                (rect.height() - picture.height()) / 2),
                        picture);
}

QSize EnlargedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (sizes_.empty()) {
        return {};
    }
    const int pixels = bestFor(size).pixels;
    return QSize(pixels, pixels).boundedTo(size);
}

QList<QSize> EnlargedIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Size& given : sizes_) {
        sizes.append(QSize(given.pixels, given.pixels));
    }
    return sizes;
}

QIconEngine* EnlargedIconEngine::clone() const {
    return new EnlargedIconEngine(sizes_);
}

// Done by hand: Qt enlarges a large picture on its thread pool, and handing the work to the
// pool's threads, started for it at start-up, costs more than the enlarging.
QImage enlarged(const QImage& art, int factor) {
    const QImage source = art.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size() * factor, QImage::Format_ARGB32);
    const int width = source.width();
    const int resultWidth = result.width();
    for (int row = 0; row < source.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(row * factor));
        for (int column = 0; column < width; ++column) {
            std::fill_n(to + column * factor, factor, from[column]);
        }
        for (int copy = 1; copy < factor; ++copy) {
            std::copy_n(to, resultWidth,
                        reinterpret_cast<QRgb*>(result.scanLine(row * factor + copy)));
        }
    }
    return result;
}

}  // namespace dd
