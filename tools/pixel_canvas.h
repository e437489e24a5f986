// SPDX-License-Identifier: MIT
// Pixel-exact drawing on QImage: rectangles, ellipses and sprites written as rows of characters.
#pragma once

#include <QImage>

#include <span>
#include <string_view>

namespace dd::art {

// One character of a sprite and the colour it stands for; characters without an ink stay untouched.
struct Ink {
    char key;
    QRgb colour;
};

// Upside down is the half turn of a card's lower half.
enum class Turn { Upright, UpsideDown };

using Sprite = std::span<const std::string_view>;
using Inks = std::span<const Ink>;

// A 32-bit canvas with alpha, filled with one colour.
QImage newCanvas(int width, int height, QRgb fill);

void putPixel(QImage& image, int x, int y, QRgb colour);
void fillRect(QImage& image, int x, int y, int width, int height, QRgb colour);
void frameRect(QImage& image, int x, int y, int width, int height, QRgb colour);

// Ellipses inside the bounding box; a pixel belongs to one when its centre lies inside.
void fillEllipse(QImage& image, int x, int y, int width, int height, QRgb colour);
void frameEllipse(QImage& image, int x, int y, int width, int height, QRgb colour);

int spriteWidth(Sprite sprite);
void drawSprite(QImage& image, int x, int y, Sprite sprite, Inks inks, Turn turn = Turn::Upright);

// Copies every pixel of a picture that is not fully transparent.
void stamp(QImage& image, int x, int y, const QImage& picture);

// Nearest-neighbour enlargement by a whole factor.
QImage enlarged(const QImage& image, int factor);

// The picture as an indexed image on the VGA 16-colour palette, with one more, fully transparent,
// entry when the picture has transparent pixels. Throws std::logic_error on a colour off the
// palette.
QImage toVgaIndexed(const QImage& image);

}  // namespace dd::art
