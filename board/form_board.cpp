// SPDX-License-Identifier: MIT
// The board window's creation: its parts, controls, menus and wiring, up to the first deal.

#include "form_board.h"

#include "board_label.h"
#include "board_layout.h"
#include "button_arrows.h"
#include "card_display.h"
#include "case_keeper.h"
#include "cursor_table.h"
#include "game_log.h"
#include "help_viewer.h"
#include "image_library.h"
#include "key_router.h"
#include "key_stroke.h"
#include "mnemonic_label.h"
#include "spot_display.h"
#include "spot_focus.h"
#include "tooltip_switch.h"

#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <utility>

namespace dd {
namespace {

QString Resource(int seat, const char* stem) {
    return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(seat);
}

void PaintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

FormBoard::FormBoard(SharedGraphics graphics, GameSettings& settings, Prompts& prompts,
                     QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      prompts_(prompts),
      table_(*this, settings),
      graphics_(std::move(graphics)) {
    setObjectName(QStringLiteral("FormBoard"));
    FormCreate();
}

FormBoard::~FormBoard() = default;

void FormBoard::FormCreate() {
    table_.state.CurrentSeat = 0;
    BuildClientArea();
    cursors_ = std::make_unique<CursorTable>();
    SetCursorNumber(BoardCursor::Placing);
    LoadSeatIcons();
    BuildDisplayParts();
    productTexts_ = LoadProductTexts();
    BuildButtons();
    BuildLabels();
    BuildLog();
    tooltips_ = new TooltipSwitch(this);
    QCoreApplication::setApplicationName(QString::fromStdString(productTexts_[0]));
    helpViewer_ = new HelpViewer(prompts_, HelpViewer::DefaultFolders(), this);
    table_.state.PlacingMode = true;
    table_.state.ClearLogOnBet = false;
    setWindowTitle(QString::fromStdString(productTexts_[0] + " " + productTexts_[1]));
    programIcon_ = ImageLibrary::pixmap(QStringLiteral("mainicon"));
    setWindowIcon(programIcon_);
    menus_ = BuildMenus(menuBar(), this);
    SetPullBetsCaption(QStringLiteral("&Pull Bets"));
    SetPullLabelText(QStringLiteral("&Place"));
    SetCopperMode(false);
    SetRingVisible(false);
    WireParts();
    SetTabOrder();
    FixWindowSize();
    table_.ClearAllBets();
    table_.StartDeal();
}

void FormBoard::BuildClientArea() {
    clientArea_ = new QScrollArea(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setFocusPolicy(Qt::NoFocus);
    clientArea_->setWidgetResizable(false);
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("Canvas"));
    canvas_->setFixedSize(layout::kCanvasSize);
    PaintBlack(canvas_);
    clientArea_->setWidget(canvas_);
    PaintBlack(clientArea_->viewport());
    setCentralWidget(clientArea_);
}

void FormBoard::LoadSeatIcons() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        checkIcons_[seat] = ImageLibrary::pixmap(Resource(seat, "check"));
        copperIcons_[seat] = ImageLibrary::pixmap(Resource(seat, "copper"));
    }
}

void FormBoard::BuildDisplayParts() {
    const SpotDisplay::Icons icons{checkIcons_, copperIcons_, graphics_.emptySpot};
    spotDisplay_ = new SpotDisplay(canvas_, table_, icons, graphics_.cardPictures,
                                   ImageLibrary::pixmap(QStringLiteral("hicard")), this);
    SpotFocus::Coins coins{};
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        coins[spot] = spotDisplay_->coin(spot);
    }
    spotFocus_ = new SpotFocus(canvas_, coins, this);
    caseKeeper_ = new CaseKeeper(canvas_, ImageLibrary::image(QStringLiteral("case")), this);
    const std::array<QPixmap, 4> boxIcons{ImageLibrary::pixmap(QStringLiteral("boxne")),
                                          ImageLibrary::pixmap(QStringLiteral("boxnw")),
                                          ImageLibrary::pixmap(QStringLiteral("boxse")),
                                          ImageLibrary::pixmap(QStringLiteral("boxsw"))};
    cardDisplay_ = new CardDisplay(canvas_, graphics_.cardPictures, boxIcons, this);
}

void FormBoard::BuildButtons() {
    for (std::size_t i = 0; i < layout::kButtons.size(); ++i) {
        const layout::ButtonPlace& place = layout::kButtons[i];
        const QPixmap glyph = ImageLibrary::pixmap(QString::fromLatin1(place.glyph));
        auto* button = new QPushButton(canvas_);
        button->setObjectName(QString::fromLatin1(place.objectName));
        button->setGeometry(place.rect);
        button->setIcon(glyph);
        button->setIconSize(glyph.size());
        button->setToolTip(HintText(place.hint));
        button->setAccessibleName(QString::fromLatin1(place.hint));
        // Buttons keep the standard cursor while the board shows its own.
        button->setCursor(Qt::ArrowCursor);
        buttons_[i] = button;
    }
    buttons_[layout::kButtonPull]->hide();
}

void FormBoard::BuildLabels() {
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const layout::LabelPlace& place = layout::kLabels[i];
        auto* label = new MnemonicLabel(canvas_);
        label->setObjectName(QString::fromLatin1(place.objectName));
        label->setGeometry(place.rect);
        StyleBoardLabel(*label, Qt::white);
        label->setText(QString::fromLatin1(place.caption));
        labels_[i] = label;
    }
}

void FormBoard::BuildLog() {
    gameLog_ = std::make_unique<GameLog>(canvas_, layout::kMemoLog);
    gameLog_->memo()->setCursor(Qt::ArrowCursor);
}

void FormBoard::WireParts() {
    connect(buttons_[layout::kButtonTurn], &QPushButton::clicked, this,
            &FormBoard::ButtonTurnClick);
    connect(buttons_[layout::kButtonPlace], &QPushButton::clicked, this,
            &FormBoard::ItemPullBetsClick);
    connect(buttons_[layout::kButtonPull], &QPushButton::clicked, this,
            &FormBoard::ItemPullBetsClick);
    connect(buttons_[layout::kButtonCopper], &QPushButton::clicked, this,
            &FormBoard::ButtonCopperClick);
    connect(spotDisplay_, &SpotDisplay::spotClicked, this, &FormBoard::betareaClick);
    connect(spotDisplay_, &SpotDisplay::stackClicked, this, &FormBoard::LabelCheckClick);
    connect(spotFocus_, &SpotFocus::spotActivated, this, &FormBoard::betareaClick);
    WireKeys();
}

// The key handler is watched last, so that it hears every key-down, arrows included, before
// the arrows move the focus.
void FormBoard::WireKeys() {
    buttonArrows_ = new ButtonArrows({buttons_[layout::kButtonCopper], buttons_[layout::kButtonPull],
                                      buttons_[layout::kButtonPlace], buttons_[layout::kButtonTurn]},
                                     this);
    keyRouter_ =
        new KeyRouter([this](QWidget*, const QKeyEvent& event) { FormKeyDown(event); }, this);
    for (int button : {layout::kButtonTurn, layout::kButtonPlace, layout::kButtonCopper}) {
        keyRouter_->Watch(buttons_[button]);
    }
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        keyRouter_->Watch(spotDisplay_->coin(spot));
    }
    // ButtonPull and the log pane keep the other keys to themselves.
    boardWideKeys_ = new KeyRouter(
        [this](QWidget*, const QKeyEvent& event) {
            const KeyStroke stroke = KeyStrokeOf(event);
            seats_.BoardWideKeyDown(stroke.key, stroke.isKeypad);
        },
        this);
    boardWideKeys_->Watch(buttons_[layout::kButtonPull]);
    boardWideKeys_->Watch(gameLog_->memo());
}

void FormBoard::SetTabOrder() {
    QPushButton* turn = buttons_[layout::kButtonTurn];
    setTabOrder(turn, buttons_[layout::kButtonPull]);
    setTabOrder(buttons_[layout::kButtonPull], buttons_[layout::kButtonPlace]);
    setTabOrder(buttons_[layout::kButtonPlace], buttons_[layout::kButtonCopper]);
    spotFocus_->PlaceInTabOrder(buttons_[layout::kButtonCopper], gameLog_->memo());
    turn->setFocus();
}

void FormBoard::FixWindowSize() {
    // The client area shows 498 x 396 of the canvas above the horizontal scroll bar that
    // reaches the log pane.
    const int scrollBar = clientArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int menuHeight = menuBar()->sizeHint().height();
    normalSize_ = QSize(layout::kViewportSize.width(),
                        menuHeight + layout::kViewportSize.height() + scrollBar);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(normalSize_);
    move(layout::kWindowPosition);
}

void FormBoard::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        FitBorderToState();
    }
}

void FormBoard::FitBorderToState() {
    // Fixed while normal; a maximised window fills the screen and shows the log pane.
    if (isMaximized() || isFullScreen()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!normalSize_.isEmpty()) {
        setFixedSize(normalSize_);
    }
}

void FormBoard::AttachWindows(AboutBox& aboutBox, OptionDlg& optionDlg, SettingsStore& store) {
    aboutBox_ = &aboutBox;
    optionDlg_ = &optionDlg;
    store_ = &store;
}

}  // namespace dd
