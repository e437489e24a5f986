// SPDX-License-Identifier: MIT
// Finds and opens the library that holds the statistics window, on its first View, Statistics.
#pragma once

#include <QString>
#include <QStringList>

namespace dd {

class StatisticsViewFactory;

// Where the library is looked for, in order: beside the program (the build tree, a tree
// unpacked in one folder), the program's library folder beside its bin folder (an install moved
// to another prefix), the configured one, and Qt's library paths.
QStringList statisticsLibraryFolders();

// The window's factory from the first folder that holds the library; nullptr and a translated
// reason in error when none does or the library cannot be loaded. A library once opened stays
// open, and later calls return its factory at once.
StatisticsViewFactory* openStatisticsLibrary(const QStringList& folders, QString& error);

}  // namespace dd
