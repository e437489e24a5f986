// SPDX-License-Identifier: MIT
// Reads the X server's cursor back, as the player sees it, and holds it against its art:
//
//   read_cursor ART.png FACTOR HOT_X HOT_Y
//
// passes (exit 0) when the cursor on the screen is the art blown up FACTOR times, every art
// pixel a FACTOR-square block, with its hot spot at HOT_X,HOT_Y in the cursor's own pixels;
// otherwise it says what it found and exits 1 (2 for a wrong call or no display).
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {

struct CursorOnScreen {
    QImage image;
    QPoint hotSpot;
};

// XFixes hands back premultiplied ARGB, one pixel in each unsigned long.
CursorOnScreen readCursor(Display* display) {
    const std::unique_ptr<XFixesCursorImage, int (*)(void*)> cursor(XFixesGetCursorImage(display),
                                                                    XFree);
    if (!cursor) {
        return {};
    }
    QImage image(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cursor->height; ++y) {
        for (int x = 0; x < cursor->width; ++x) {
            image.setPixel(x, y,
                           static_cast<QRgb>(cursor->pixels[y * cursor->width + x] & 0xffffffffU));
        }
    }
    return {image, QPoint(cursor->xhot, cursor->yhot)};
}

// Transparent pixels compare as transparent, whatever colour they would have had.
bool samePixels(const QImage& shown, const QImage& expected) {
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (a != b && (qAlpha(a) != 0 || qAlpha(b) != 0)) {
                std::fprintf(stderr, "pixel %d,%d is %08x, the art's %08x\n", x, y, a, b);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: read_cursor ART.png FACTOR HOT_X HOT_Y\n");
        return 2;
    }
    const QImage art(QString::fromLocal8Bit(argv[1]));
    const int factor = std::atoi(argv[2]);
    const QPoint hotSpot(std::atoi(argv[3]), std::atoi(argv[4]));
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    if (art.isNull() || factor < 1 || display == nullptr ||
        !XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "read_cursor: no art, no factor, no display or no XFixes\n");
        return 2;
    }
    const CursorOnScreen cursor = readCursor(display);
    XCloseDisplay(display);
    const QImage expected =
        art.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(art.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    std::printf("cursor %dx%d, hot spot %d,%d\n", cursor.image.width(), cursor.image.height(),
                cursor.hotSpot.x(), cursor.hotSpot.y());
    if (cursor.image.size() != expected.size()) {
        std::fprintf(stderr, "expected %dx%d\n", expected.width(), expected.height());
        return 1;
    }
    if (cursor.hotSpot != hotSpot) {
        std::fprintf(stderr, "expected the hot spot at %d,%d\n", hotSpot.x(), hotSpot.y());
        return 1;
    }
    return samePixels(cursor.image, expected) ? 0 : 1;
}
