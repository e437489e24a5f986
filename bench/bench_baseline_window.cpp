// SPDX-License-Identifier: MIT
// The yardstick for the start-up figures: an empty main window with three menus, shown.

#include "first_paint.h"
#include "process_figures.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdint>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title));
    }
    // The board's window size: the same number of pixels to paint.
    window.resize(498, 428);
    dd::bench::AfterFirstPaint(window, [] {
        const std::int64_t painted = dd::bench::MonotonicNanoseconds();
        dd::bench::PrintStartupReport(painted, dd::bench::PeakResidentKib());
        QApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
