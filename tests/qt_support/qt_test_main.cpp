// SPDX-License-Identifier: MIT
// Runs a Qt test program inside a QApplication, on the offscreen platform unless told otherwise,
// with none of the machine's fonts: what the windows measure and draw is the embedded faces only,
// so a test that passes here passes on any machine.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs this program too, outside CTest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        qputenv("FONTCONFIG_FILE", DUSTDEAL_NO_SYSTEM_FONTS);
    }
    QApplication application(argc, argv);
    // The statistics window's library, found by the program beside itself, is built elsewhere.
    QCoreApplication::addLibraryPath(QStringLiteral(DUSTDEAL_BUILT_LIBRARIES));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
