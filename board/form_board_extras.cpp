// SPDX-License-Identifier: MIT
// The board's additions to the old table: calling the turn, the odds, the statistics and what
// screen readers are told.

#include "announcer.h"
#include "betting_controls.h"
#include "call_turn_dialog.h"
#include "command_dispatcher.h"
#include "form_board.h"
#include "help_viewer.h"
#include "house_rules_dialog.h"
#include "odds_window.h"
#include "prompts.h"
#include "statistics_library.h"
#include "statistics_view.h"
#include "translatable.h"
#include "turn_call_command.h"
#include "view_window_keys.h"

#include <QAction>

namespace dd {

// The dialog and the View windows are built when first asked for: most evenings never open
// them, and a start-up that built them all would pay for their tables, plot and icons.
void FormBoard::buildExtras() {
    callTurnAsker_ = std::make_unique<CallTurnDialogOnDemand>(this);
    turnCall_ = std::make_unique<TurnCallCommand>(table_, prompts_, *callTurnAsker_);
}

// Screen readers hear what each command changed, and the answers of the question keys.
void FormBoard::buildAnnouncer() {
    announcer_ = new Announcer(
        canvas_,
        [this] { return snapshotOf(table_, table_.settings(), bettingControls_->CopperMode()); },
        this);
    connect(commands_, &CommandDispatcher::commandRun, announcer_, &Announcer::commandRun);
}

void FormBoard::ItemCallTurnClick() {
    commands_->dispatch({CommandKind::CallTurn});
}

// Confirmed house rules are options like the others: they reach the table by the same command.
void FormBoard::ItemHouseRulesClick() {
    if (houseRulesDlg_ == nullptr) {
        houseRulesDlg_ = new HouseRulesDialog(this);
    }
    if (const auto rules = houseRulesDlg_->askHouseRules(table_.settings().houseRules)) {
        GameSettings options = table_.settings();
        options.houseRules = *rules;
        commands_->dispatch(optionsApplied(options));
    }
}

void FormBoard::ItemOddsClick() {
    if (oddsWindow_ == nullptr) {
        oddsWindow_ = new OddsWindow(table_, this);
        connect(oddsWindow_, &OddsWindow::shownChanged, itemOdds_, &QAction::setChecked);
        connect(commands_, &CommandDispatcher::tableChanged, oddsWindow_, &OddsWindow::follow);
        installViewWindowKeys(*oddsWindow_, [this] { helpViewer_->showContext(kOddsContext); });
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
                              [this] { helpViewer_->showContext(kStatisticsContext); });
    }
    QWidget* window = statisticsView_->widget();
    window->show();
    window->raise();
    window->activateWindow();
}

void FormBoard::followTable() {
    night_.follow(table_);
    ApplyLabels();
    itemCallTurn_->setEnabled(turnCall_->itemEnabled());
}

}  // namespace dd
