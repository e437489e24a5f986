// SPDX-License-Identifier: MIT
// Pixel art drawn onto whole device pixels at any scale, whole or not.
#pragma once

#include <QImage>
#include <QRect>
#include <QVector>

class QPainter;
class QPixmap;
class QTransform;

namespace dd {

// Where each art column (or row) begins and ends on the device: art pixel i covers device
// pixels edges[i] up to edges[i + 1]. Each edge is its logical place mapped and rounded as Qt
// rounds a widget's own edges, so every art pixel is a whole block of device pixels, a
// picture covers exactly the device pixels of the rectangle it fills, and two pictures that
// touch share their edge at every scale.
QVector<int> deviceEdges(qreal logicalStart, qreal logicalLength, int artPixels, qreal scale,
                         qreal offset);

// The art enlarged by nearest-neighbour sampling to the blocks the edges give, whose first
// edges lie at zero.
QImage blownUpToEdges(const QImage& art, const QVector<int>& columns, const QVector<int>& rows);

// Draws the art filling the logical rectangle, each art pixel a solid block of device
// pixels. Where the painter's transform is not a plain scale and shift the art is drawn as
// Qt draws any picture.
void drawPixelArt(QPainter& painter, const QRectF& target, const QPixmap& art);

}  // namespace dd
