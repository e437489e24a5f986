// SPDX-License-Identifier: MIT
// The board's geometry is fixed: in every language each caption fits its control, the string
// table's texts fit the buffers they are read through, every window's title fits its frame and
// the odds' columns hold every text they may show.

#include "about_box.h"
#include "board_window_fixture.h"
#include "call_turn_dialog.h"
#include "odds_window.h"
#include "program_translators.h"
#include "spot_display.h"
#include "string_table.h"
#include "turn_call.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr char kAllSeats[] =
    "[Nevada]\nfowl=teal\nfritter=1\nfriend=2\nfirkin=0\n"
    "[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n[Kettle]\ndrunk=1\n[Lantern]\ndrunk=1\n"
    "[Mesquite]\ndrunk=1\n[Wagon]\ndrunk=1\n[Ridge]\ndrunk=1\n";

// "&Copper" shows as "Copper"; "&&" as one ampersand.
QString shown(QString caption) {
    caption.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    return caption;
}

// A check box or radio button draws its text in the room its style leaves beside the indicator.
QString textClipping(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    const int needed = QFontMetrics(button.font()).horizontalAdvance(shown(button.text()));
    return needed <= room ? QString()
                          : u"%1 needs %2 in %3"_s.arg(button.text()).arg(needed).arg(room);
}

// Why a control's caption would be clipped, or empty when it fits.
QString clipping(const QWidget& widget) {
    const QFontMetrics metrics(widget.font());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QString text = shown(label->text());
        if (text.isEmpty() || !label->pixmap().isNull()) {
            return {};
        }
        const QRect room = label->contentsRect();
        const QRect needed =
            label->wordWrap()
                ? metrics.boundingRect(QRect(0, 0, room.width(), 10'000), Qt::TextWordWrap, text)
                : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
        return needed.width() <= room.width() && needed.height() <= room.height() + 1
                   ? QString()
                   : u"%1 needs %2x%3 in %4x%5"_s.arg(text)
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(room.width())
                         .arg(room.height());
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
        return textClipping(*box, QStyle::SE_CheckBoxContents);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        return textClipping(*radio, QStyle::SE_RadioButtonContents);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const int needed = metrics.horizontalAdvance(shown(button->text())) + 8;
        return needed <= button->width() || button->text().isEmpty()
                   ? QString()
                   : u"%1 needs %2 in %3"_s.arg(button->text()).arg(needed).arg(button->width());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        const int needed = metrics.horizontalAdvance(group->title()) + 16;
        return needed <= group->width()
                   ? QString()
                   : u"%1 needs %2 in %3"_s.arg(group->title()).arg(needed).arg(group->width());
    }
    return {};
}

class LanguageFitTest : public BoardWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        translators =
            std::make_unique<ProgramTranslators>(QStringList{QString::fromLatin1(GetParam())});
        writeSettings(kAllSeats);
        start();
    }
    void TearDown() override {
        program.reset();
        translators.reset();
    }

    void expectEveryCaptionFits(const QWidget& window) {
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            // A layout sizes its controls to their texts; only fixed places can clip.
            if (widget->parentWidget()->layout() != nullptr) {
                continue;
            }
            const QString clipped = clipping(*widget);
            EXPECT_TRUE(clipped.isEmpty())
                << GetParam() << ": " << widget->objectName().toStdString() << ": "
                << clipped.toStdString();
        }
    }

    std::unique_ptr<ProgramTranslators> translators;
};

TEST_P(LanguageFitTest, EveryCaptionOfTheBoardAndTheDialogsFitsItsControl) {
    expectEveryCaptionFits(board());
    expectEveryCaptionFits(program->board->aboutBox());
    expectEveryCaptionFits(program->board->optionDialog());
}

// Some captions change with play: "Pull" under the mode button, "Player" under the card.
TEST_P(LanguageFitTest, TheCaptionsThatPlayChangesFitToo) {
    QTest::mouseClick(control("ButtonTurn"), Qt::LeftButton);
    QTest::mouseClick(board().spotDisplay().coin(0), Qt::LeftButton);
    QTest::mouseClick(control("ButtonPlace"), Qt::LeftButton);
    ASSERT_FALSE(board().table().state().PlacingMode);
    expectEveryCaptionFits(board());
}

// A text longer than its buffer would be cut without a word: spot and seat names are read
// through 30 bytes, product texts and about lines through 48.
TEST_P(LanguageFitTest, StringTableTextsAreNeverCut) {
    const struct {
        int first, last, buffer;
    } ranges[] = {{44000, 44053, 30}, {55550, 55556, 30}, {65, 73, 48}, {97, 102, 48}};
    for (const auto& range : ranges) {
        for (int number = range.first; number <= range.last; ++number) {
            EXPECT_EQ(LoadString(number, range.buffer), LoadString(number, 10'000))
                << GetParam() << ": entry " << number;
        }
    }
}

// A window manager draws a title in a bold face beside the frame's icon and three buttons.
QString titleClipping(const QWidget& window) {
    QFont font = QApplication::font();
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 100;
    return needed <= window.width()
               ? QString()
               : u"%1 needs %2 in %3"_s.arg(window.windowTitle()).arg(needed).arg(window.width());
}

TEST_P(LanguageFitTest, EveryWindowsTitleFitsItsFrame) {
    for (const char* item : {"ItemOdds", "ItemStatistics"}) {
        control<QAction>(item)->trigger();
    }
    const CallTurnDialog callTheTurn(&board());
    const QWidget* windows[] = {&board(),
                                &program->board->optionDialog(),
                                &program->board->aboutBox(),
                                board().findChild<OddsWindow*>(u"OddsWindow"_s),
                                board().findChild<QWidget*>(u"StatisticsWindow"_s),
                                &callTheTurn};
    for (const QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        const QString clipped = titleClipping(*window);
        EXPECT_TRUE(clipped.isEmpty()) << GetParam() << ": " << clipped.toStdString();
    }
}

// Why a table's cell or heading would be cut: its text, in its own font, and the margins the
// cell delegate and the header leave, against the column's width.
QString columnClipping(const QTableWidget& table, int column, const QString& text,
                       const QFont& font, int margins) {
    const int needed = QFontMetrics(font).horizontalAdvance(text) + margins;
    const int room = table.columnWidth(column);
    return needed <= room
               ? QString()
               : u"%1: %2 needs %3 in %4"_s.arg(table.objectName(), text).arg(needed).arg(room);
}

// The odds' columns hold every text they show: the headings, a marked (bold) coppered bet, and
// every order a call of the turn may name, though the calls show only before the last turn.
TEST_P(LanguageFitTest, TheOddsColumnsHoldEveryTextTheyMayShow) {
    QTest::mouseClick(board().spotDisplay().coin(0), Qt::LeftButton);
    QTest::mouseClick(control("ButtonCopper"), Qt::LeftButton);
    QTest::mouseClick(board().spotDisplay().coin(0), Qt::LeftButton);
    control<QAction>("ItemOdds")->trigger();
    auto* odds = board().findChild<OddsWindow*>(u"OddsWindow"_s);
    ASSERT_NE(odds, nullptr);
    std::vector<QString> clipped;
    const auto expectFits = [&clipped](const QString& why) {
        if (!why.isEmpty()) {
            clipped.push_back(why);
        }
    };
    for (const char* name : {"TableOdds", "TableCalls"}) {
        const auto* table = odds->findChild<QTableWidget*>(QString::fromLatin1(name));
        ASSERT_NE(table, nullptr);
        const QHeaderView& header = *table->horizontalHeader();
        const int headerMargins =
            2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const int cellMargins =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int column = 0; column < table->columnCount(); ++column) {
            expectFits(columnClipping(*table, column, table->horizontalHeaderItem(column)->text(),
                                      header.font(), headerMargins));
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem* cell = table->item(row, column);
                expectFits(columnClipping(*table, column, cell->text(), cell->font(), cellMargins));
            }
        }
        if (table->objectName() == u"TableCalls"_s) {
            for (Rank banker = 0; banker < kRankCount; ++banker) {
                for (Rank player = 0; player < kRankCount; ++player) {
                    for (Rank hock = 0; hock < kRankCount; ++hock) {
                        const QString order =
                            QString::fromStdString(callText({banker, player, hock}));
                        expectFits(columnClipping(*table, 0, order, table->font(), cellMargins));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(clipped.empty()) << GetParam() << ": " << clipped.size() << " texts cut, first "
                                 << (clipped.empty() ? std::string()
                                                     : clipped.front().toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFitTest, ::testing::Values("en", "de", "es", "fr"));

}  // namespace
}  // namespace dd::test
