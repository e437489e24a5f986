// SPDX-License-Identifier: MIT
// Pixel-exact drawing on QImage: rectangles, ellipses and sprites written as rows of characters.
#include "pixel_canvas.h"

#include "palette.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace dd::art {

namespace {

// Tests the pixel centre against the ellipse in doubled coordinates, so every step is integral.
bool insideEllipse(int px, int py, int x, int y, int width, int height) {
    // frameEllipse asks about an inner ellipse two pixels smaller, which can shrink to nothing.
    // Without this test a 1 x 1 frame would have an inner size of -1, whose square is 1, and its
    // only pixel would count as interior and vanish.
    if (width <= 0 || height <= 0) {
        return false;
    }
    // The distances are from the centre in half pixels: a width of 4 at x = 0 gives -3, -1, 1, 3
    // for its four columns.
    const std::int64_t dx = 2 * px + 1 - (2 * x + width);
    const std::int64_t dy = 2 * py + 1 - (2 * y + height);
    const std::int64_t w2 = std::int64_t{width} * width;
    const std::int64_t h2 = std::int64_t{height} * height;
    // This is the ellipse equation multiplied by both squares to avoid division. In a 4 x 4 box a
    // corner gives 144 + 144 > 256 and stays out, while its neighbour gives 16 + 144 and is in.
    // The products grow with the fourth power of the size, hence 64 bits.
    return dx * dx * h2 + dy * dy * w2 <= w2 * h2;
}

char spriteKey(Sprite sprite, int column, int row, Turn turn) {
    const int height = static_cast<int>(sprite.size());
    const int width = spriteWidth(sprite);
    // Mirroring both the column and the row makes a half turn, not a plain vertical flip.
    if (turn == Turn::UpsideDown) {
        column = width - 1 - column;
        row = height - 1 - row;
    }
    const std::string_view line = sprite[row];
    // Rows may be shorter than the widest one; missing cells read as a space. Since the mirroring
    // comes first, a turned sprite has this padding on its left.
    return column < static_cast<int>(line.size()) ? line[column] : ' ';
}

}  // namespace

QImage newCanvas(int width, int height, QRgb fill) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

void putPixel(QImage& image, int x, int y, QRgb colour) {
    // Pixels off the image are dropped here, so shapes and sprites drawn through this function may
    // overhang the edges.
    if (image.rect().contains(x, y)) {
        image.setPixel(x, y, colour);
    }
}

void fillRect(QImage& image, int x, int y, int width, int height, QRgb colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            putPixel(image, column, row, colour);
        }
    }
}

void frameRect(QImage& image, int x, int y, int width, int height, QRgb colour) {
    fillRect(image, x, y, width, 1, colour);
    fillRect(image, x, y + height - 1, width, 1, colour);
    fillRect(image, x, y, 1, height, colour);
    fillRect(image, x + width - 1, y, 1, height, colour);
}

void fillEllipse(QImage& image, int x, int y, int width, int height, QRgb colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (insideEllipse(column, row, x, y, width, height)) {
                putPixel(image, column, row, colour);
            }
        }
    }
}

void frameEllipse(QImage& image, int x, int y, int width, int height, QRgb colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (insideEllipse(column, row, x, y, width, height) &&
                !insideEllipse(column, row, x + 1, y + 1, width - 2, height - 2)) {
                putPixel(image, column, row, colour);
            }
        }
    }
}

int spriteWidth(Sprite sprite) {
    std::size_t width = 0;
    for (const std::string_view line : sprite) {
        width = std::max(width, line.size());
    }
    return static_cast<int>(width);
}

void drawSprite(QImage& image, int x, int y, Sprite sprite, Inks inks, Turn turn) {
    const int width = spriteWidth(sprite);
    for (int row = 0; row < static_cast<int>(sprite.size()); ++row) {
        for (int column = 0; column < width; ++column) {
            const char key = spriteKey(sprite, column, row, turn);
            const auto ink = std::find_if(inks.begin(), inks.end(), [key](const Ink& candidate) {
                return candidate.key == key;
            });
            // A key without an ink leaves the pixel beneath untouched, which is how '.' becomes
            // transparent. If two inks share a key, the first wins.
            if (ink != inks.end()) {
                putPixel(image, x + column, y + row, ink->colour);
            }
        }
    }
}

void stamp(QImage& image, int x, int y, const QImage& picture) {
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const QRgb colour = picture.pixel(column, row);
            // Pixels are replaced, not blended: a half transparent one overwrites what was there,
            // alpha included.
            if (qAlpha(colour) != 0) {
                putPixel(image, x + column, y + row, colour);
            }
        }
    }
}

QImage enlarged(const QImage& image, int factor) {
    QImage result(image.width() * factor, image.height() * factor, QImage::Format_ARGB32);
    for (int row = 0; row < result.height(); ++row) {
        for (int column = 0; column < result.width(); ++column) {
            // Integer division repeats each source pixel: with factor 2, columns 0 and 1 read
            // source column 0, and 2 and 3 read column 1.
            result.setPixel(column, row, image.pixel(column / factor, row / factor));
        }
    }
    return result;
}

QImage toVgaIndexed(const QImage& image) {
    QList<QRgb> table(kVgaPalette.begin(), kVgaPalette.end());
    // The transparent entry goes after the palette, so the VGA colours keep their own indices.
    const int transparentIndex = static_cast<int>(table.size());
    table.append(kClear);
    QImage indexed(image.size(), QImage::Format_Indexed8);
    // The table has to be set before any pixel, because setPixel refuses an index beyond the
    // colour table.
    indexed.setColorTable(table);
    bool usesTransparency = false;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const QRgb colour = image.pixel(column, row);
            if (qAlpha(colour) == 0) {
                usesTransparency = true;
                indexed.setPixel(column, row, transparentIndex);
                continue;
            }
            const auto found = std::find(kVgaPalette.begin(), kVgaPalette.end(), colour);
            // The match must be exact and opaque; a partly transparent or tinted pixel throws
            // instead of being rounded to the nearest colour.
            if (qAlpha(colour) != 255 || found == kVgaPalette.end()) {
                throw std::logic_error("a 16-colour picture uses a colour off the VGA palette");
            }
            indexed.setPixel(column, row, static_cast<int>(found - kVgaPalette.begin()));
        }
    }
    // When no pixel refers to the transparent entry it can be dropped; being last, it shifts no
    // other index.
    if (!usesTransparency) {
        table.removeLast();
        indexed.setColorTable(table);
    }
    return indexed;
}

}  // namespace dd::art
