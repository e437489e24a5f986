// SPDX-License-Identifier: MIT
// What follows the table beside the board: the board's own labels and call item, the View
// windows, built when first asked for, and what screen readers are told.

#include "announcer.h"
#include "betting_controls.h"
#include "board_canvas.h"
#include "card_display.h"
#include "command_dispatcher.h"
#include "form_board.h"
#include "help_viewer.h"
#include "odds_window.h"
#include "prompts.h"
#include "statistics_library.h"
#include "statistics_view.h"
#include "translatable.h"
#include "turn_call_command.h"
#include "view_window_keys.h"

#include <QAction>

namespace dd {

void FormBoard::followTable() {
    night_.follow(table_);
    ApplyLabels();
    itemCallTurn_->setEnabled(turnCall_->itemEnabled());
}

void FormBoard::ApplyLabels() {
    cardDisplay_->applyLabelsSetting(table_.settings().labels);
    bettingControls_->applyLabels(table_.settings().labels);
}

// Screen readers hear what each command changed, and the answers of the question keys.
void FormBoard::buildAnnouncer() {
    announcer_ = new Announcer(
        canvas_,
        [this] { return snapshotOf(table_, table_.settings(), bettingControls_->CopperMode()); },
        this);
    connect(commands_, &CommandDispatcher::commandRun, announcer_, &Announcer::commandRun);
}

void FormBoard::ItemOddsClick() {
    if (oddsWindow_ == nullptr) {
        oddsWindow_ = new OddsWindow(table_, this);
        connect(oddsWindow_, &OddsWindow::shownChanged, itemOdds_, &QAction::setChecked);
        connect(commands_, &CommandDispatcher::tableChanged, oddsWindow_, &OddsWindow::follow);
        installViewWindowKeys(*oddsWindow_, [this] { helpViewer().showContext(kOddsContext); });
    }
    oddsWindow_->setVisible(itemOdds_->isChecked());
}

void FormBoard::ItemStatisticsClick() {
    if (statisticsView_ == nullptr) {
        QString error;
        StatisticsViewFactory* factory = openStatisticsLibrary(statisticsLibraryFolders(), error);
        if (factory == nullptr) {
            prompts_.error(tr("The statistics window cannot open: %1").arg(error));
            return;
        }
        // The library's copy of the plain C++ texts reads them through the program's.
        statisticsView_ = factory->createStatisticsView(
            night_, table_, this, [](const char* context, const char* english) {
                return TranslateText(context, english);
            });
        StatisticsView* view = statisticsView_;
        connect(commands_, &CommandDispatcher::tableChanged, view->widget(),
                [view] { view->follow(); });
        installViewWindowKeys(*view->widget(),
                              [this] { helpViewer().showContext(kStatisticsContext); });
    }
    QWidget* window = statisticsView_->widget();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace dd
