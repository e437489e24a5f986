// SPDX-License-Identifier: MIT
// The board's geometry is fixed: in every language each caption fits its control, and the
// string table's texts fit the buffers they are read through.

#include "board_window_fixture.h"
#include "program_translators.h"
#include "spot_display.h"
#include "string_table.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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
    expectEveryCaptionFits(*program->aboutBox);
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

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFitTest, ::testing::Values("en", "de", "es", "fr"));

}  // namespace
}  // namespace dd::test
