// SPDX-License-Identifier: MIT
// Runs the resource tests inside a QGuiApplication, which pixmaps and cursors need.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
