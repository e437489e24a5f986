// SPDX-License-Identifier: MIT
// The board window: builds the table's parts, wires them, and answers the engine's requests.
#pragma once

#include "board_requests.h"
#include "night_record.h"
#include "seat_pictures.h"
#include "shared_graphics.h"
#include "string_table.h"
#include "table.h"
#include "view_settings.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QScrollArea;

namespace dd {

class AboutBox;
class Announcer;
class BettingCommands;
class BoardCanvas;
class BettingControls;
class ButtonArrows;
class CallTurnDialogOnDemand;
class CommandDispatcher;
class OddsWindow;
class StatisticsView;
class CardDisplay;
class CaseKeeper;
class CloseQuestion;
class CursorTable;
class GameLog;
class HelpViewer;
class KeyRouter;
class HouseRulesDialog;
class OptionDlg;
class Prompts;
class SettingsStore;
class SeatsAndKeys;
class SpotDisplay;
class SpotFocus;
class StackFocus;
class TooltipSwitch;
class TurnCallCommand;

class FormBoard : public QMainWindow, public BoardRequests {
    Q_OBJECT
public:
    // Runs the window's creation to the first deal. Throws ResourceError when a picture,
    // icon or cursor cannot be loaded; no window is left behind then. The table's shuffles
    // are seeded from seedSource.
    FormBoard(SharedGraphics graphics, Prompts& prompts, QWidget* parent = nullptr,
              SeedSource seedSource = entropySeed);
    ~FormBoard() override;

    // Builds the options dialog, a Qt child of the board, when the player first asks for it.
    using OptionDlgBuilder = std::function<OptionDlg*()>;

    // The windows created after the board, which its commands show and save through.
    void attachWindows(OptionDlgBuilder buildOptionDlg, SettingsStore& store);

    // Engine requests.
    void ShowSodaCard(Card soda) override;
    void ShowTurnCards(Card player, Card banker) override;
    void DrawCaseKeeper(const RankCounts& counts) override;
    void ClearLog() override;
    void AppendLogLine(const std::string& line) override;
    void RedrawSpot(SpotIndex spot) override;
    void RedrawAllSpots() override;
    void HideAmountLabel(SpotIndex spot) override;
    void UpdatePullItems() override;
    void SetChecksLabel(Seat seat, const std::string& text) override;
    void ShowBrokeWarning(const std::string& message) override;

    // The settings file's table at start-up: its settings, purses and seating.
    void restoreSaved(const SavedTable& saved);
    // How the board is shown, as the settings file keeps it.
    ViewSettings viewSettings() const;
    void restoreView(const ViewSettings& view);

    // Command handlers, as the menus, buttons, spots, stacks and keys are bound to them.
    void ItemNewClick();
    void Exit1Click();
    void ItemPullBetsClick();
    void ItemPullAllClick();
    void ItemCallTurnClick();
    void ItemOddsClick();
    void ItemStatisticsClick();
    void ItemOptionsClick();
    void ItemHouseRulesClick();
    void ItemContentsClick();
    void AboutClick();
    void ButtonTurnClick();
    void ButtonCopperClick();
    void betareaClick(SpotIndex spot);
    void LabelCheckClick(Seat seat);
    // True when the key ran a command; other keys are the focused control's or the window's.
    bool FormKeyDown(const QKeyEvent& event);

    void ApplyLabels();

    // The one way every command goes; its tableChanged signal is what the views follow.
    CommandDispatcher& commands() { return *commands_; }
    Announcer& announcer() { return *announcer_; }

    Table& table() { return table_; }
    const ProductTexts& productTexts() const { return productTexts_; }
    const std::array<QPixmap, kSeatCount>& checkIcons() const { return checkIcons_; }
    const SeatPictures& copperIcons() const { return *copperIcons_; }

    GameLog& gameLog() { return *gameLog_; }
    SpotDisplay& spotDisplay() { return *spotDisplay_; }
    SpotFocus& spotFocus() { return *spotFocus_; }
    BettingControls& bettingControls() const { return *bettingControls_; }
    TooltipSwitch& tooltips() { return *tooltips_; }
    // What every way of closing the window saves or asks; there once the windows are attached.
    CloseQuestion& closeQuestion() { return *closeQuestion_; }
    // The options dialog, built by the first call.
    OptionDlg& optionDialog();
    // The about box, built by the first call: its serif faces and pictures wait for Help, About.
    AboutBox& aboutBox();
    // The help viewer's window, built by the first call: no start shows it.
    HelpViewer& helpViewer();
    QScrollArea* clientArea() const { return clientArea_; }
    // The board's controls lie on it; it keeps the zoom.
    BoardCanvas& canvas() const { return *canvas_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void buildClientArea();
    void loadSeatIcons();
    void buildDisplayParts();
    void buildBettingParts();
    void buildLog();
    void wireParts();
    void wireKeys();
    void arrangeTabOrder();
    void fixWindowSize();
    void buildTurnCall();
    void buildAnnouncer();
    void buildDispatcher();
    // The board's own views of the table, following every change: the night record, the
    // labels and the call item.
    void followTable();

    Prompts& prompts_;
    Table table_;
    SharedGraphics graphics_;
    std::array<QPixmap, kSeatCount> checkIcons_{};
    std::shared_ptr<const SeatPictures> copperIcons_;
    ProductTexts productTexts_{};

    QScrollArea* clientArea_ = nullptr;
    BoardCanvas* canvas_ = nullptr;
    std::unique_ptr<CursorTable> cursors_;
    TooltipSwitch* tooltips_ = nullptr;
    SpotDisplay* spotDisplay_ = nullptr;
    SpotFocus* spotFocus_ = nullptr;
    StackFocus* stackFocus_ = nullptr;
    CaseKeeper* caseKeeper_ = nullptr;
    CardDisplay* cardDisplay_ = nullptr;
    GameLog* gameLog_ = nullptr;
    HelpViewer* helpViewer_ = nullptr;
    KeyRouter* keyRouter_ = nullptr;
    KeyRouter* boardWideKeys_ = nullptr;
    ButtonArrows* buttonArrows_ = nullptr;
    BettingControls* bettingControls_ = nullptr;
    QAction* itemCallTurn_ = nullptr;
    std::unique_ptr<CallTurnDialogOnDemand> callTurnAsker_;
    std::unique_ptr<TurnCallCommand> turnCall_;
    QAction* itemOdds_ = nullptr;
    NightRecord night_;
    OddsWindow* oddsWindow_ = nullptr;          // built on the first View, Odds
    StatisticsView* statisticsView_ = nullptr;  // built on the first View, Statistics

    AboutBox* aboutBox_ = nullptr;  // built on the first Help, About
    OptionDlgBuilder buildOptionDlg_;
    OptionDlg* optionDlg_ = nullptr;             // built on the first Edit, Options
    HouseRulesDialog* houseRulesDlg_ = nullptr;  // built on the first Edit, House Rules
    CloseQuestion* closeQuestion_ = nullptr;

    // Built with the betting controls they change.
    std::unique_ptr<BettingCommands> betting_;
    std::unique_ptr<SeatsAndKeys> seats_;
    CommandDispatcher* commands_ = nullptr;
    Announcer* announcer_ = nullptr;
};

}  // namespace dd
