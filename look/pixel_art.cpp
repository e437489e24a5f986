// SPDX-License-Identifier: MIT
// Pixel art drawn onto whole device pixels at any scale, whole or not.
#include "pixel_art.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <cstring>

namespace dd {

namespace {

// Which art pixel each device pixel between the first and the last edge shows.
QVector<int> sourceOf(const QVector<int>& edges) {
    QVector<int> source;
    source.reserve(edges.back() - edges.front());
    for (int pixel = 0; pixel + 1 < edges.size(); ++pixel) {
        for (int device = edges[pixel]; device < edges[pixel + 1]; ++device) {
            source.append(pixel);
        }
    }
    return source;
}

// A scale of one and a whole shift: the art lands pixel for pixel as it is.
bool isOneToOne(const QTransform& transform, const QRectF& target, const QPixmap& art) {
    const QPointF shift = transform.map(target.topLeft());
    return transform.m11() == 1.0 && transform.m22() == 1.0 && target.size() == art.size() &&
           shift == QPointF(shift.toPoint());
}

}  // namespace

QVector<int> deviceEdges(qreal logicalStart, qreal logicalLength, int artPixels, qreal scale,
                         qreal offset) {
    QVector<int> edges;
    edges.reserve(artPixels + 1);
    for (int pixel = 0; pixel <= artPixels; ++pixel) {
        const qreal logical = logicalStart + logicalLength * pixel / artPixels;
        edges.append(qRound(scale * logical + offset));
    }
    return edges;
}

QImage blownUpToEdges(const QImage& art, const QVector<int>& columns, const QVector<int>& rows) {
    const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QVector<int> sourceColumn = sourceOf(columns);
    const QVector<int> sourceRow = sourceOf(rows);
    QImage blownUp(static_cast<int>(sourceColumn.size()), static_cast<int>(sourceRow.size()),
                   QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < blownUp.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(blownUp.scanLine(y));
        // The rows of one block are alike: the first is sampled, the others copied.
        if (y > 0 && sourceRow[y] == sourceRow[y - 1]) {
            std::memcpy(line, blownUp.constScanLine(y - 1), blownUp.bytesPerLine());
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sourceRow[y]));
        for (int x = 0; x < blownUp.width(); ++x) {
            line[x] = from[sourceColumn[x]];
        }
    }
    return blownUp;
}

void drawPixelArt(QPainter& painter, const QRectF& target, const QPixmap& art) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0) {
        painter.drawPixmap(target, art, art.rect());
        return;
    }
    if (isOneToOne(toDevice, target, art)) {
        painter.drawPixmap(target.topLeft(), art);
        return;
    }
    const QVector<int> columns =
        deviceEdges(target.left(), target.width(), art.width(), toDevice.m11(), toDevice.dx());
    const QVector<int> rows =
        deviceEdges(target.top(), target.height(), art.height(), toDevice.m22(), toDevice.dy());
    const QImage blownUp = blownUpToEdges(art.toImage(), columns, rows);
    painter.save();
    // Drawn in device pixels: the world transform undoes the widget's place and the scale.
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    painter.drawImage(QPoint(columns.front(), rows.front()), blownUp);
    painter.restore();
}

}  // namespace dd
