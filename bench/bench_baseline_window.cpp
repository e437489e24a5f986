// SPDX-License-Identifier: MIT
// The yardstick for the start-up figures: an empty main window with the board's four menus,
// shown. It reports its first paint and ends, or with --stay keeps the window open for
// first_paint_on_x, which watches it from the X server and ends it.

#include "first_paint.h"
#include "process_figures.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdint>

namespace {

// The size the board window takes at its normal state, so both paint as many pixels.
constexpr QSize kBoardWindowSize{498, 429};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&View", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title));
    }
    window.resize(kBoardWindowSize);
    if (QApplication::arguments().contains(QStringLiteral("--stay"))) {
        window.show();
        return QApplication::exec();
    }
    dd::bench::afterFirstPaint(window, [] {
        const std::int64_t painted = dd::bench::monotonicNanoseconds();
        dd::bench::printStartupReport(painted, dd::bench::peakResidentKib());
        QApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
