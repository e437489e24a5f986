// SPDX-License-Identifier: MIT
// The statistics window as the board reaches it. The window and its plot live in a library of
// their own that the program opens on the first View, Statistics, so that no start-up pays for
// loading their code.
#pragma once

#include "translatable.h"

#include <QtPlugin>

class QWidget;

namespace dd {

class NightRecord;
class Table;

class StatisticsView {
public:
    virtual ~StatisticsView() = default;
    // The window itself, a Qt child of the board that owns it.
    virtual QWidget* widget() = 0;
    // Brings the plot and the table up to date; nothing while the window is hidden.
    virtual void follow() = 0;
};

class StatisticsViewFactory {
public:
    virtual ~StatisticsViewFactory() = default;
    // programTexts looks up the plain C++ texts (the seats' names) as the program does: the
    // library holds its own copy of that code, which must read the program's language.
    virtual StatisticsView* createStatisticsView(const NightRecord& night, const Table& table,
                                                 QWidget* board, TextTranslator programTexts) = 0;
};

}  // namespace dd

#define DD_STATISTICS_VIEW_FACTORY_IID "org.example.dustdeal.StatisticsViewFactory/1"
Q_DECLARE_INTERFACE(dd::StatisticsViewFactory, DD_STATISTICS_VIEW_FACTORY_IID)
