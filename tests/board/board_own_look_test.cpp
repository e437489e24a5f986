// SPDX-License-Identifier: MIT
// The board, its menus and its dialogs under another style than the toolkit's Fusion, as a
// desktop's dark theme sets it: every picture is the one they show under Fusion, so no colour
// of the theme reaches in and no text is clipped by its wider indicators.

#include "about_box.h"
#include "board_program.h"
#include "call_turn_dialog.h"
#include "house_rules_dialog.h"
#include "option_dlg.h"
#include "own_look.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <sys/resource.h>

namespace dd::test {
namespace {

// A dark theme as desktops ship them: a dark palette, larger indicators set further from
// their labels, and those labels drawn in the colour of a field's text.
class DarkThemeStyle : public QProxyStyle {
public:
    DarkThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    QPalette standardPalette() const override {
        QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
        dark.setColor(QPalette::Text, QColor(0xcc, 0xcc, 0xcc));
        dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
        dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        return dark;
    }
    void polish(QPalette& palette) override { palette = standardPalette(); }
    using QProxyStyle::polish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return 22;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return 10;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button != nullptr && (element == CE_CheckBoxLabel || element == CE_RadioButtonLabel)) {
            QStyleOptionButton asText = *button;
            asText.palette.setBrush(QPalette::WindowText, button->palette.text());
            QProxyStyle::drawControl(element, &asText, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

using Pictures = std::map<std::string, QImage>;

QImage pictureOf(QWidget& window) {
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

// Grabs the modal dialog that the call opens, then closes it.
QImage pictureOfModal(const std::function<void()>& open) {
    QImage picture;
    QTimer::singleShot(0, [&picture] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        picture = dialog->grab().toImage();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    open();
    return picture;
}

// Every window of the own look, built anew under the application's present style.
Pictures takePictures() {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    const auto program = startProgram(
        std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini", prompts, [](int) {},
        {}, [] { return 1859U; });
    FormBoard& board = *program->board;
    Pictures pictures;
    pictures["board"] = pictureOf(board);
    QMenu* fileMenu = board.menuBar()->actions().front()->menu();
    pictures["its File menu"] = fileMenu->grab().toImage();
    pictures["about box"] = pictureOf(board.aboutBox());
    board.aboutBox().hide();

    OptionDlg options(
        board.table().settings(), prompts, board.checkIcons(), [](int) {}, &board);
    pictures["options dialog"] = pictureOf(options);
    options.hide();

    HouseRulesDialog houseRules(&board);
    pictures["house rules dialog"] =
        pictureOfModal([&houseRules] { houseRules.askHouseRules(HouseRules{}); });
    CallTurnDialog callTurn(&board);
    const CallQuestion question{2, {{1, 5, 9}, {5, 1, 9}, {9, 5, 1}}, 5, 40, 4, std::nullopt};
    pictures["call the turn dialog"] =
        pictureOfModal([&callTurn, &question] { callTurn.askCall(question); });
    return pictures;
}

// Runs the program's windows under the given application style, then puts Fusion back.
Pictures picturesUnder(QStyle* style) {
    QApplication::setStyle(style);
    Pictures pictures = takePictures();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return pictures;
}

int differingPixels(const QImage& one, const QImage& other) {
    if (one.size() != other.size()) {
        return one.width() * one.height();
    }
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

struct ThemeCase {
    const char* name;
    std::function<QStyle*()> create;
};

// Names the theme in the test's listing rather than its bytes.
void PrintTo(const ThemeCase& theme, std::ostream* out) {
    *out << theme.name;
}

class OwnLookTest : public testing::TestWithParam<ThemeCase> {};

TEST_P(OwnLookTest, EveryWindowLooksAsUnderFusion) {
    QStyle* theme = GetParam().create();
    if (theme == nullptr) {
        GTEST_SKIP() << GetParam().name << " is not installed (Debian's adwaita-qt6)";
    }
    const Pictures underFusion = picturesUnder(QStyleFactory::create(QStringLiteral("Fusion")));
    const Pictures underTheme = picturesUnder(theme);
    for (const auto& [window, picture] : underFusion) {
        ASSERT_FALSE(picture.isNull()) << window;
        const QImage& themed = underTheme.at(window);
        EXPECT_EQ(themed.size(), picture.size()) << window;
        EXPECT_EQ(differingPixels(themed, picture), 0) << window << " under " << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Themes, OwnLookTest,
    testing::Values(ThemeCase{"a dark theme", [] { return new DarkThemeStyle; }},
                    ThemeCase{
                        "adwaita-dark",
                        [] { return QStyleFactory::create(QStringLiteral("adwaita-dark")); }}),
    [](const testing::TestParamInfo<ThemeCase>& theme) {
        return theme.index == 0 ? std::string("DarkTheme") : std::string("AdwaitaDark");
    });

// Drawn with its own style, the board still waits the application's pause before a tool-tip.
TEST(OwnLookStyle, AsksTheApplicationHowLongATooltipWaits) {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    const auto program = startProgram(
        std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini", prompts, [](int) {});
    FormBoard& board = *program->board;
    ASSERT_NE(board.style(), QApplication::style());
    EXPECT_EQ(board.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &board),
              QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
}

struct ScrollBarCase {
    Qt::Orientation orientation;
    QSize size;
    int value;
    bool drawnOnItsThread;  // a tall groove's fill still goes to the raster engine's pool
};

// The long scroll bars the board shows, at either end and between.
const ScrollBarCase kScrollBars[] = {
    {Qt::Horizontal, {498, 12}, 0, true},
    {Qt::Horizontal, {498, 12}, 100, true},
    {Qt::Vertical, {12, 388}, 40, false},
};

// The scroll bar drawn by the style into a picture of its own, as often as asked; with the
// waits this thread made for others meanwhile (voluntary context switches).
struct ScrollBarPaint {
    QImage picture;
    long waits = 0;
};

ScrollBarPaint paintScrollBar(QStyle& style, const ScrollBarCase& bar, int times = 1) {
    QScrollBar scrollBar(bar.orientation);
    scrollBar.setStyle(&style);
    scrollBar.setRange(0, 100);
    scrollBar.setValue(bar.value);
    scrollBar.resize(bar.size);
    QStyleOptionSlider option;
    option.initFrom(&scrollBar);
    option.orientation = bar.orientation;
    option.minimum = scrollBar.minimum();
    option.maximum = scrollBar.maximum();
    option.sliderPosition = option.sliderValue = bar.value;
    option.pageStep = scrollBar.pageStep();
    option.singleStep = scrollBar.singleStep();
    option.subControls = QStyle::SC_All;
    if (bar.orientation == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    ScrollBarPaint paint{QImage(bar.size, QImage::Format_ARGB32_Premultiplied), 0};
    rusage before{};
    getrusage(RUSAGE_THREAD, &before);
    for (int time = 0; time < times; ++time) {
        paint.picture.fill(Qt::magenta);
        QPainter painter(&paint.picture);
        style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &scrollBar);
    }
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    paint.waits = after.ru_nvcsw - before.ru_nvcsw;
    return paint;
}

// The board's scroll bars look as Fusion draws them, and the horizontal one is drawn on the
// painting thread: the raster engine would hand its long edges to its thread pool and wait for
// it every time.
TEST(OwnLookStyle, DrawsScrollBarsAsFusionDoesWithoutWaitingForOtherThreads) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    constexpr int kPaints = 20;
    for (const ScrollBarCase& bar : kScrollBars) {
        const ScrollBarPaint own = paintScrollBar(ownLookStyle(), bar, kPaints);
        const ScrollBarPaint plain = paintScrollBar(*fusion, bar, kPaints);
        EXPECT_EQ(own.picture, plain.picture) << bar.size.width() << "x" << bar.size.height();
        if (!bar.drawnOnItsThread) {
            continue;
        }
        if (plain.waits < kPaints) {
            GTEST_SKIP() << "this Qt draws a long scroll bar without its thread pool";
        }
        // A stray wait (a page brought in, a lock) may happen; one per paint does not.
        EXPECT_LT(own.waits, kPaints / 4) << bar.size.width() << "x" << bar.size.height();
    }
}

}  // namespace
}  // namespace dd::test
