// SPDX-License-Identifier: MIT
// The entry of the library that holds the statistics window and its plot.

#include "statistics_view.h"
#include "statistics_window.h"

#include <QObject>

#include <utility>

namespace dd {

class StatisticsWindowPlugin : public QObject, public StatisticsViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DD_STATISTICS_VIEW_FACTORY_IID)
    Q_INTERFACES(dd::StatisticsViewFactory)
public:
    StatisticsView* createStatisticsView(const NightRecord& night, const Table& table,
                                         QWidget* board, TextTranslator programTexts) override {
        setTextTranslator(std::move(programTexts));
        return new StatisticsWindow(night, table, board);
    }
};

}  // namespace dd

#include "statistics_window_plugin.moc"
