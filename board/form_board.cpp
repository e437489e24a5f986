// SPDX-License-Identifier: MIT
// The board window's creation: its parts, controls, menus and wiring, up to the first deal.

#include "form_board.h"

#include "about_box.h"
#include "betting_commands.h"
#include "betting_controls.h"
#include "board_canvas.h"
#include "board_growth.h"
#include "board_layout.h"
#include "button_arrows.h"
#include "call_turn_dialog.h"
#include "card_display.h"
#include "case_keeper.h"
#include "close_question.h"
#include "command_dispatcher.h"
#include "cursor_table.h"
#include "game_log.h"
#include "help_viewer.h"
#include "image_library.h"
#include "key_router.h"
#include "key_stroke.h"
#include "look.h"
#include "menus.h"
#include "option_dlg.h"
#include "own_look.h"
#include "seats_and_keys.h"
#include "spot_display.h"
#include "spot_focus.h"
#include "stack_focus.h"
#include "tooltip_switch.h"
#include "turn_call_command.h"
#include "zoom_menu.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtGlobal>

#include <utility>

namespace dd {
namespace {

// FormCreate checks this name and programPicture decodes it; sharing the constant keeps both on
// the same picture.
const QString kProgramPicture = QStringLiteral("mainicon");

// Found at start-up; one that will not decode leaves the about box without it, with a warning.
QPixmap programPicture() {
    try {
        return ImageLibrary::pixmap(kProgramPicture);
    } catch (const ResourceError&) {
        qWarning("The program's picture cannot be decoded; the about box shows none.");
        return {};
    }
}

// Joins the stem and the zero-based seat number: seat 3 with "check" gives "check3".
QString resource(int seat, const char* stem) {
    return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(seat);
}

}  // namespace

// The table receives the board as its BoardRequests while the part pointers are still null, so the
// order of building in FormCreate matters. Prompts is held by reference and must outlive the
// board.
FormBoard::FormBoard(SharedGraphics graphics, Prompts& prompts, QWidget* parent,
                     SeedSource seedSource)
    : QMainWindow(parent),
      prompts_(prompts),
      table_(*this, std::move(seedSource)),
      graphics_(std::move(graphics)) {
    setObjectName(QStringLiteral("FormBoard"));
    FormCreate();
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
FormBoard::~FormBoard() = default;

// Each step uses what earlier ones made: the canvas is the parent of the display parts and the
// log, the cursors and spot display go to the betting controls, and the dispatcher takes the
// command objects. Moving a step up can dereference a null pointer.
void FormBoard::FormCreate() {
    keepOwnLook(*this);
    table_.SetCurrentSeat(0);
    buildClientArea();
    cursors_ = std::make_unique<CursorTable>();
    loadSeatIcons();
    buildDisplayParts();
    productTexts_ = loadProductTexts();
    buildBettingParts();
    buildLog();
    table_.SetPlacingMode(true);
    table_.SetClearLogOnBet(false);
    setWindowTitle(QString::fromStdString(textOf(productTexts_, ProductText::Title) + " " +
                                          textOf(productTexts_, ProductText::Version)));
    // Only the about box shows the program's picture: looked for now, decoded with the box.
    if (!ImageLibrary::exists(kProgramPicture)) {
        // A missing picture stops the board's creation, while one that is present but will not
        // decode only costs the about box its picture.
        throw ResourceError(kProgramPicture);
    }
    setWindowIcon(ImageLibrary::windowIcon());
    spotDisplay_->setRingVisible(false);
    buildTurnCall();
    buildDispatcher();
    wireParts();
    arrangeTabOrder();
    fixWindowSize();
    // Comes last because the command goes through the dispatcher, and by now its tableChanged
    // signal is connected to the views that follow it.
    commands_->dispatch({CommandKind::FirstDeal});
}

void FormBoard::buildClientArea() {
    clientArea_ = new QScrollArea(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setFocusPolicy(Qt::NoFocus);
    // The canvas keeps its own size instead of being stretched to the viewport, so a smaller
    // window scrolls over it.
    clientArea_->setWidgetResizable(false);
    canvas_ = new BoardCanvas;
    canvas_->setObjectName(QStringLiteral("Canvas"));
    setBackground(*canvas_, Qt::black);
    // The scroll area takes ownership of the canvas here, which is why it was made without a
    // parent.
    clientArea_->setWidget(canvas_);
    setBackground(*clientArea_->viewport(), Qt::black);
    setCentralWidget(clientArea_);
}

// The copper icons are looked for now, so that a missing one is reported before any window, and
// decoded when a coppered bet first shows one.
void FormBoard::loadSeatIcons() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The check icons, unlike the copper ones, are decoded at once, so a ResourceError from
        // any of them ends the board's creation.
        checkIcons_[seat] = ImageLibrary::pixmap(resource(seat, "check"));
        if (!ImageLibrary::exists(resource(seat, "copper"))) {
            throw ResourceError(resource(seat, "copper"));
        }
    }
    copperIcons_ = std::make_shared<const SeatPictures>(
        [](Seat seat) { return ImageLibrary::pixmap(resource(seat, "copper")); });
}

void FormBoard::buildDisplayParts() {
    const SpotDisplay::Icons icons{checkIcons_, copperIcons_, graphics_.emptySpot};
    // Must be built before both focus helpers, which are given its coins and stack images below.
    spotDisplay_ = new SpotDisplay(canvas_, table_, icons, *graphics_.cardFaces,
                                   ImageLibrary::pixmap(QStringLiteral("hicard")), this);
    SpotFocus::Coins coins{};
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        coins[spot] = spotDisplay_->coin(spot);
    }
    spotFocus_ = new SpotFocus(canvas_, coins, this);
    StackFocus::Stacks stacks{};
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        stacks[seat] = spotDisplay_->stackImage(seat);
    }
    // The lambda reads the current seat from the table whenever it is called, so the focus helper
    // keeps no copy that could fall behind.
    stackFocus_ = new StackFocus(
        canvas_, stacks, [this] { return table_.state().CurrentSeat; }, this);
    caseKeeper_ = new CaseKeeper(canvas_, ImageLibrary::image(QStringLiteral("case")), this);
    // CardDisplay gets these by position alone, so the order boxne, boxnw, boxse, boxsw must be
    // kept.
    const std::array<QPixmap, 4> boxIcons{ImageLibrary::pixmap(QStringLiteral("boxne")),
                                          ImageLibrary::pixmap(QStringLiteral("boxnw")),
                                          ImageLibrary::pixmap(QStringLiteral("boxse")),
                                          ImageLibrary::pixmap(QStringLiteral("boxsw"))};
    cardDisplay_ = new CardDisplay(canvas_, graphics_.cardFaces, boxIcons, this);
}

void FormBoard::buildBettingParts() {
    tooltips_ = new TooltipSwitch(this);
    const BoardMenus menus = buildMenus(menuBar(), this);
    // The zoom entries join the menu whose object name is View1, so buildMenus must run first and
    // must keep that name.
    buildZoomMenu(*menuBar()->findChild<QMenu*>(QStringLiteral("View1")), *canvas_);
    itemCallTurn_ = menus.itemCallTurn;
    itemOdds_ = menus.itemOdds;
    bettingControls_ = new BettingControls(
        {canvas_, clientArea_->viewport(), *cursors_, menus, *spotDisplay_, *tooltips_}, this);
    // Built before seats_, which takes a reference to it. Members are destroyed in reverse order
    // of declaration, so seats_ also goes first.
    betting_ = std::make_unique<BettingCommands>(table_, prompts_, *this, *bettingControls_);
    seats_ = std::make_unique<SeatsAndKeys>(table_, *betting_, *this, *bettingControls_);
    // The board starts in placing mode, shown as every later switch shows it.
    betting_->ShowBettingMode(true);
}

void FormBoard::buildLog() {
    gameLog_ = new GameLog(canvas_, layout::kMemoLog, this);
    gameLog_->memo()->setCursor(Qt::ArrowCursor);
}

// The night record is told first, so that the windows that show it read the turn just played.
// The Call the Turn dialog is built when first asked for: most evenings never open it.
void FormBoard::buildTurnCall() {
    // The asker is handed to the turn call by reference; it is declared before turnCall_ in the
    // class and so outlives it.
    callTurnAsker_ = std::make_unique<CallTurnDialogOnDemand>(this);
    turnCall_ = std::make_unique<TurnCallCommand>(table_, prompts_, *callTurnAsker_);
}

void FormBoard::buildDispatcher() {
    commands_ = new CommandDispatcher({table_, *betting_, *seats_, *turnCall_, *this}, this);
    // Qt runs slots in the order they were connected, so followTable hears each change before
    // stackFocus_, which wireParts connects later.
    connect(commands_, &CommandDispatcher::tableChanged, this, &FormBoard::followTable);
    buildAnnouncer();
}

// A spot or stack leads to the same handler whether it is clicked or activated through its focus
// helper, so both ways give the same command.
void FormBoard::wireParts() {
    connect(bettingControls_, &BettingControls::turnClicked, this, &FormBoard::ButtonTurnClick);
    connect(bettingControls_, &BettingControls::pullBetsClicked, this,
            &FormBoard::ItemPullBetsClick);
    connect(bettingControls_, &BettingControls::copperClicked, this, &FormBoard::ButtonCopperClick);
    connect(spotDisplay_, &SpotDisplay::spotClicked, this, &FormBoard::betareaClick);
    connect(spotDisplay_, &SpotDisplay::stackClicked, this, &FormBoard::LabelCheckClick);
    connect(spotFocus_, &SpotFocus::spotActivated, this, &FormBoard::betareaClick);
    connect(stackFocus_, &StackFocus::stackActivated, this, &FormBoard::LabelCheckClick);
    connect(commands_, &CommandDispatcher::tableChanged, stackFocus_, &StackFocus::follow);
    connect(canvas_, &BoardCanvas::zoomChanged, bettingControls_, &BettingControls::setZoom);
    // A control reached by the arrow keys is scrolled into view with its ring, as Tab does.
    const auto showRing = [this](QWidget* ring) { clientArea_->ensureWidgetVisible(ring, 0, 0); };
    connect(spotFocus_, &SpotFocus::focusShown, this, showRing);
    connect(stackFocus_, &StackFocus::focusShown, this, showRing);
    wireKeys();
}

// The key handler is watched last, so that it hears every key-down, arrows included, before
// the arrows move the focus.
void FormBoard::wireKeys() {
    const std::array<QPushButton*, 4>& buttons = bettingControls_->buttons();
    // The arrow order Copper, Pull, Place, Turn is not the Tab order, which arrangeTabOrder sets
    // as Turn, Pull, Place, Copper.
    buttonArrows_ = new ButtonArrows({buttons[layout::kButtonCopper], buttons[layout::kButtonPull],
                                      buttons[layout::kButtonPlace], buttons[layout::kButtonTurn]},
                                     this);
    // The lambda drops FormKeyDown's answer, so this router is not told whether the key ran a
    // command.
    keyRouter_ = new KeyRouter([this](const QKeyEvent& event) { FormKeyDown(event); }, this);
    // ButtonPull is left out because boardWideKeys_ watches it below; each control is given to one
    // router only.
    for (int button : {layout::kButtonTurn, layout::kButtonPlace, layout::kButtonCopper}) {
        keyRouter_->watch(buttons[button]);
    }
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        keyRouter_->watch(spotDisplay_->coin(spot));
    }
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        keyRouter_->watch(spotDisplay_->stackImage(seat));
    }
    // ButtonPull and the log pane keep the other keys to themselves.
    boardWideKeys_ = new KeyRouter(
        [this](const QKeyEvent& event) {
            // Modifiers are not passed on here, whereas FormKeyDown hands them to the dispatcher
            // with the key.
            const KeyStroke stroke = keyStrokeOf(event);
            commands_->boardWideKeyDown(stroke.key, stroke.isKeypad);
        },
        this);
    boardWideKeys_->watch(buttons[layout::kButtonPull]);
    boardWideKeys_->watch(gameLog_->memo());
    // Both routers report Backtab and key releases alike, so the dispatcher hears of them
    // whichever watched control has the focus. Releases that reach the window itself go through
    // keyReleaseEvent.
    for (KeyRouter* router : {keyRouter_, boardWideKeys_}) {
        router->setBacktabHandler([this] { commands_->focusMovedBack(); });
        router->setReleaseHandler(
            [this](const QKeyEvent& event) { commands_->keyUp(keyStrokeOf(event).key); });
    }
}

// Each call places one control after another, so the calls follow the chain: Turn, Pull, Place,
// Copper, the spots, the log, the stacks and round to Turn.
void FormBoard::arrangeTabOrder() {
    const std::array<QPushButton*, 4>& buttons = bettingControls_->buttons();
    QPushButton* turn = buttons[layout::kButtonTurn];
    setTabOrder(turn, buttons[layout::kButtonPull]);
    setTabOrder(buttons[layout::kButtonPull], buttons[layout::kButtonPlace]);
    setTabOrder(buttons[layout::kButtonPlace], buttons[layout::kButtonCopper]);
    spotFocus_->placeInTabOrder(buttons[layout::kButtonCopper], gameLog_->memo());
    stackFocus_->placeInTabOrder(gameLog_->memo(), turn);
    // The board opens with the focus on the Turn button, so the keyboard works without a click
    // first.
    turn->setFocus();
}

void FormBoard::fixWindowSize() {
    // Changing the flags hides a window already on screen, so this belongs to creation, before the
    // board is shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    new BoardGrowth(*this, *clientArea_, *canvas_, *gameLog_->memo());
    move(layout::kWindowPosition);
}

// Must run before the options dialog is asked for or the exit command is used: until then the
// builder is empty and closeQuestion_ is null. Call it once, since a second CloseQuestion would
// join the first as a child of the window. The store is held by reference and must outlive the
// board.
void FormBoard::attachWindows(OptionDlgBuilder buildOptionDlg, SettingsStore& store) {
    buildOptionDlg_ = std::move(buildOptionDlg);
    closeQuestion_ = new CloseQuestion(*this, prompts_, store);
}

// Mirrors restoreView: a new view setting has to be added to both, or it is saved and never
// restored.
ViewSettings FormBoard::viewSettings() const {
    return {canvas_->zoom()};
}

void FormBoard::restoreView(const ViewSettings& view) {
    // Goes through the canvas, whose zoomChanged signal is wired to the betting controls.
    canvas_->setZoom(view.zoom);
}

OptionDlg& FormBoard::optionDialog() {
    if (optionDlg_ == nullptr) {
        optionDlg_ = buildOptionDlg_();
        // Connected only when the dialog is built, so one seatLeaves signal gives one command
        // however often the dialog is opened.
        connect(optionDlg_, &OptionDlg::seatLeaves, commands_,
                [this](Seat seat) { commands_->dispatch(seatLeaves(seat)); });
    }
    return *optionDlg_;
}

// The viewer is kept once built, so later calls return the same window; the board, as its Qt
// parent, deletes it.
HelpViewer& FormBoard::helpViewer() {
    if (helpViewer_ == nullptr) {
        helpViewer_ = new HelpViewer(prompts_, HelpViewer::defaultFolders(), this);
    }
    return *helpViewer_;
}

AboutBox& FormBoard::aboutBox() {
    if (aboutBox_ == nullptr) {
        // The picture is decoded here, so a warning about it comes with the first call and is not
        // repeated.
        aboutBox_ = new AboutBox(productTexts_, programPicture(), this);
    }
    return *aboutBox_;
}

}  // namespace dd
