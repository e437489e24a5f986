// SPDX-License-Identifier: MIT
// Options dialog: window and control places, loading at each showing, keys, the standard-bet field.
#include "bet_spin_box.h"
#include "dialog_look.h"
#include "embedded_fonts.h"
#include "frame_group_box.h"
#include "option_dlg_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace dd::test {
namespace {

// Drives a real options dialog through the fixture and compares control places, painted pixels,
// accessible names and confirmed settings with fixed expectations. Where stored settings matter, a
// test changes the fixture's record, shows the dialog so that the controls load it, then sends
// clicks or keys and reads the result. Controls are looked up by object name, the bet modes by
// caption. The parameterised tests type the same texts and finish the entry in three ways; the
// last test calls the text conversion without a dialog.
TEST_F(OptionDlgTest, WindowHasItsCaptionSizeAndFocusedDefaultOK) {
    open();
    EXPECT_EQ(dialog.windowTitle(), u"Dust Deal Options"_s);
    EXPECT_EQ(dialog.size(), QSize(282, 240));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(Qt::black));
    // QFontInfo names the family the font really resolved to, while font() only repeats the one
    // asked for, so a face that did not load is noticed here.
    EXPECT_EQ(QFontInfo(dialog.font()).family(), QString::fromLatin1(kMsSansSerifFace));
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_TRUE(dialog.font().bold());
    EXPECT_TRUE(button("ButtonOK")->isDefault());
    // The application has no focus widget until one of its windows is active, which is why open()
    // waits for activation first.
    EXPECT_EQ(QApplication::focusWidget(), button("ButtonOK"));
}

// Places are relative to the parent, as geometry() gives them, so each case checks the parent as
// well as the numbers. Of the seats only the first and last are listed, 24 pixels a row apart:
// CheckBox6 lies at 16 + 6 * 24 = 160 and ImageCheck6 at 9 + 6 * 24 = 153.
TEST_F(OptionDlgTest, ControlsSitAtTheirPlacesInsideTheirGroups) {
    const struct {
        const char* name;
        const char* parent;
        QRect place;
    } cases[] = {
        {"GroupDisplay", "OptionDlg", {8, 0, 121, 65}},
        {"CheckHints", "GroupDisplay", {16, 16, 73, 17}},
        {"CheckLabels", "GroupDisplay", {16, 40, 65, 17}},
        {"GroupStandard", "OptionDlg", {8, 68, 121, 49}},
        {"EditBet", "GroupStandard", {32, 16, 57, 22}},
        {"GroupParlee", "OptionDlg", {8, 120, 121, 73}},
        {"GroupPlayers", "OptionDlg", {136, 0, 137, 193}},
        {"CheckBox0", "GroupPlayers", {8, 16, 57, 17}},
        {"CheckBox6", "GroupPlayers", {8, 160, 57, 17}},
        {"ImageCheck0", "GroupPlayers", {73, 9, 32, 32}},
        {"ImageCheck6", "GroupPlayers", {73, 153, 32, 32}},
        {"ButtonOK", "OptionDlg", {136, 204, 65, 27}},
        {"ButtonCancel", "OptionDlg", {204, 204, 69, 27}},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = find<QWidget>(QString::fromLatin1(c.name));
        // A missing control has to end the test here, as the next lines dereference it; find()
        // only records the failure.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.parent));
        EXPECT_EQ(control->geometry(), c.place);
    }
    EXPECT_EQ(find<QGroupBox>(u"GroupParlee"_s)->title(), u"Bets"_s);
    EXPECT_EQ(find<QGroupBox>(u"GroupStandard"_s)->title(), u"Standard Bet"_s);
    auto* group = find<QGroupBox>(u"GroupParlee"_s);
    const char* modes[] = {"Collect ", "Maintain", "Parlee"};
    for (int row = 0; row < 3; ++row) {
        QRadioButton* item = betModeItem(modes[row]);
        // The buttons sit in a holder inside the group, so their own positions are relative to
        // that holder; mapTo() turns them into the group's coordinates. The rows start at 14, 32
        // and 50.
        EXPECT_EQ(QRect(item->mapTo(group, QPoint()), item->size()),
                  QRect(8, 14 + 18 * row, 111, 18));
    }
}

// Readers say a group's caption once, as the panel the focus enters, not again before every bet
// mode ("Bets panel. Bets. Collect"); the standard bet's field has no name but its group's.
TEST_F(OptionDlgTest, TheBetsCaptionIsSaidOnceAndTheStandardBetNamesItsField) {
    // Collects the names of the elements that accessibility gives as labels of the control. An
    // empty list means that a reader finds no separate label to say before the control's own text.
    const auto labels = [](QWidget* control) {
        QStringList names;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        for (const auto& [label, relation] : reader->relations(QAccessible::Label)) {
            names << label->text(QAccessible::Name);
        }
        return names;
    };
    for (const char* mode : {"Collect ", "Maintain", "Parlee"}) {
        QRadioButton* item = betModeItem(mode);
        EXPECT_EQ(labels(item), QStringList()) << mode;
        EXPECT_TRUE(find<QGroupBox>(u"GroupParlee"_s)->isAncestorOf(item));
    }
    EXPECT_EQ(labels(EditBet()), QStringList{u"Standard Bet"_s});
    // The panel keeps its name, and its one child, the buttons' holder, has none of its own:
    // Orca takes a panel whose one child bears its name for layout and would not say "Bets".
    QAccessibleInterface* group =
        QAccessible::queryAccessibleInterface(find<QGroupBox>(u"GroupParlee"_s));
    EXPECT_EQ(group->text(QAccessible::Name), u"Bets"_s);
    ASSERT_EQ(group->childCount(), 1);
    EXPECT_EQ(group->child(0)->text(QAccessible::Name), QString());
}

// On the dialog's black a group's frame must be a visible line, through the middle of its
// caption as a frame's is, with every control of the group inside it.
TEST_F(OptionDlgTest, GroupFramesAreSilverLinesThroughTheCaptionsThatNoControlCrosses) {
    open();
    for (const char* name : {"GroupDisplay", "GroupStandard", "GroupParlee", "GroupPlayers"}) {
        SCOPED_TRACE(name);
        auto* group = find<FrameGroupBox>(QString::fromLatin1(name));
        ASSERT_NE(group, nullptr);
        const int top = group->frameTop();
        const QRect caption = group->captionRect();
        EXPECT_NEAR(top, caption.center().y(), 1);
        // The area within the frame: one column off each side, and the rows from just below the
        // top line to just above the bottom one. For the 121 by 65 GroupDisplay that is columns 1
        // to 119 and rows top + 1 to 63.
        const QRect inside(1, top + 1, group->width() - 2, group->height() - top - 2);
        // Direct children only, since the geometry of a deeper control is relative to its own
        // parent and cannot be compared with this rectangle.
        for (const QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(inside.contains(control->geometry()));
            EXPECT_FALSE(control->geometry().intersects(caption));
        }
        const QImage picture = group->grab().toImage();
        EXPECT_EQ(picture.pixelColor(group->width() - 4, top), kSilver);
        EXPECT_EQ(picture.pixelColor(0, group->height() / 2), kSilver);
        EXPECT_EQ(picture.pixelColor(group->width() - 1, group->height() / 2), kSilver);
        EXPECT_EQ(picture.pixelColor(group->width() / 2, group->height() - 1), kSilver);
        // The line is broken where the caption stands, so a pixel on the line's own row but inside
        // the caption must differ.
        EXPECT_NE(picture.pixelColor(caption.left() + 1, top), kSilver);
    }
}

// Whether the column band of the picture between `left` and its right edge, from `top` to
// `bottom`, holds a pixel of the colour.
bool bandHolds(const QImage& picture, int left, int top, int bottom, const QColor& colour) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(OptionDlgTest, TheStandardBetFieldShowsItsFrameAndLegibleArrows) {
    open();
    QSpinBox* field = EditBet();
    const int w = field->width();
    const int h = field->height();
    // right() is the last column of the line edit itself, so the arrow buttons begin one column
    // further on.
    const int buttons = field->findChild<QLineEdit*>()->geometry().right() + 1;
    const struct {
        int value;
        QColor up;
        QColor down;
    } cases[] = {
        {50, Qt::black, Qt::black},
        {100, QColor(128, 128, 128), Qt::black},  // no step up from the maximum
        {1, Qt::black, QColor(128, 128, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        field->setValue(c.value);
        const QImage picture = field->grab().toImage();
        for (const QPoint edge :
             {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 4, 0), QPoint(w / 4, h - 1)}) {
            EXPECT_EQ(picture.pixelColor(edge), kSilver) << edge.x() << "," << edge.y();
        }
        // The end row is left out of each search: at a height of 22 the upper band is rows 1 to 10
        // and the lower one 11 to 20, without the frame's rows 0 and 21.
        EXPECT_TRUE(bandHolds(picture, buttons, 1, h / 2, c.up));
        EXPECT_TRUE(bandHolds(picture, buttons, h / 2, h - 1, c.down));
        EXPECT_TRUE(bandHolds(picture, buttons, 1, h - 1, kSilver));
    }
}

TEST_F(OptionDlgTest, SeatBoxesShowSeatNamesInSeatColoursBesideCopiesOfTheCheckIcons) {
    const struct {
        const char* name;
        QColor colour;
    } seats[kSeatCount] = {{"Tin", {192, 192, 192}}, {"Brass", {255, 255, 0}},
                           {"Grape", {255, 0, 255}}, {"Cherry", {255, 0, 0}},
                           {"Sky", {0, 255, 255}},   {"Lime", {0, 255, 0}},
                           {"Ocean", {0, 0, 255}}};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        QCheckBox* box = seatBox(seat);
        EXPECT_EQ(box->text(), QLatin1String(seats[seat].name));
        EXPECT_EQ(box->palette().color(QPalette::WindowText), seats[seat].colour);
        EXPECT_EQ(QFontInfo(box->font()).family(), QString::fromLatin1(kArialFace));
        EXPECT_EQ(box->font().pixelSize(), 11);
        EXPECT_TRUE(box->font().bold());
        auto* image = find<QLabel>(QStringLiteral("ImageCheck%1").arg(seat));
        // QPixmap has no comparison of its own, so the images are compared. The sample icons
        // differ in hue from seat to seat, so an icon shown beside the wrong seat fails.
        EXPECT_EQ(image->pixmap().toImage(), icons[seat].toImage());
    }
    EXPECT_EQ(find<QCheckBox>(u"CheckHints"_s)->palette().color(QPalette::WindowText),
              QColor(0, 255, 0));
}

TEST_F(OptionDlgTest, EveryShowingLoadsTheControlsFromTheSettings) {
    open();
    // The dialog has to be hidden before the next open(), because show() on a visible window is no
    // new showing.
    dialog.reject();
    settings.hints = false;
    settings.labels = true;
    settings.standardBet = 17;
    settings.betMode = BetMode::Parlee;
    settings.seatOccupied = {false, false, true, false, false, false, true};
    open();

    EXPECT_FALSE(find<QCheckBox>(u"CheckHints"_s)->isChecked());
    EXPECT_TRUE(find<QCheckBox>(u"CheckLabels"_s)->isChecked());
    EXPECT_EQ(EditBet()->value(), 17);
    EXPECT_TRUE(betModeItem("Parlee")->isChecked());
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(seatBox(seat)->isChecked(), settings.seatOccupied[seat]) << seat;
    }
}

TEST_F(OptionDlgTest, EnterConfirmsAndStoresTheControls) {
    open();
    click(betModeItem("Maintain"));
    button("ButtonOK")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(confirmed().betMode, BetMode::Maintain);
}

// The dialog answers with the settings confirmed, and changes none of those it was shown.
TEST_F(OptionDlgTest, AskingAnswersWithTheConfirmedSettingsOrNone) {
    // askOptions() does not return until the dialog is closed, so the clicks are queued beforehand
    // and run inside its event loop. Placed after the call, they would never be reached.
    QTimer::singleShot(0, &dialog, [this] {
        click(betModeItem("Parlee"));
        clickOK();
    });
    const std::optional<GameSettings> confirmed = dialog.askOptions();
    ASSERT_TRUE(confirmed.has_value());
    EXPECT_EQ(confirmed->betMode, BetMode::Parlee);
    EXPECT_EQ(confirmed->standardBet, settings.standardBet);
    EXPECT_EQ(settings.betMode, BetMode::Collect);

    QTimer::singleShot(0, &dialog, [this] {
        click(betModeItem("Maintain"));
        click(button("ButtonCancel"));
    });
    EXPECT_EQ(dialog.askOptions(), std::nullopt);
}

TEST_F(OptionDlgTest, ModalShowingEndsWithTheButtonPressed) {
    QTimer::singleShot(0, &dialog, [this] { click(button("ButtonCancel")); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &dialog, [this] { clickOK(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

struct TypedBet {
    const char* typed;
    int stored;
};

// GoogleTest finds this function through the argument's namespace and prints a failing case as
// "250" -> 100 instead of its raw bytes.
void PrintTo(const TypedBet& bet, std::ostream* out) {
    *out << '"' << bet.typed << "\" -> " << bet.stored;
}

class StandardBetFieldTest : public OptionDlgTest, public testing::WithParamInterface<TypedBet> {
protected:
    // Empties the field before typing, so that the bet loaded at the showing does not mix with the
    // typed text. For the empty text no key follows Delete and the field stays empty.
    void type() {
        open();
        QSpinBox* field = EditBet();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromLatin1(GetParam().typed));
    }
};

TEST_P(StandardBetFieldTest, LeavingTheFieldCorrectsIt) {
    type();
    find<QCheckBox>(u"CheckHints"_s)->setFocus();
    EXPECT_EQ(EditBet()->text(), QString::number(GetParam().stored));
    EXPECT_EQ(EditBet()->value(), GetParam().stored);
}

// The focus stays in the field, so the correction cannot depend on the field losing it: confirming
// has to settle the typed text by itself.
TEST_P(StandardBetFieldTest, OKStoresTheCorrectedValueWhileTheFieldHasFocus) {
    type();
    button("ButtonOK")->click();  // a programmatic click leaves the focus where it is
    EXPECT_EQ(confirmed().standardBet, GetParam().stored);
}

TEST_P(StandardBetFieldTest, EnterInTheFieldConfirmsTheCorrectedValue) {
    type();
    QTest::keyClick(EditBet(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(confirmed().standardBet, GetParam().stored);
}

// Each text runs through the three tests above. "250" comes down to 100, "0" and "-7" go up to 1,
// and "12x" gives 1, not 12, because text that is no whole number counts as 1. The long run of
// nines exceeds an int and still gives the maximum, not 1.
INSTANTIATE_TEST_SUITE_P(Texts, StandardBetFieldTest,
                         testing::Values(TypedBet{"0", 1}, TypedBet{"250", 100}, TypedBet{"abc", 1},
                                         TypedBet{"", 1}, TypedBet{"-7", 1}, TypedBet{"42", 42},
                                         TypedBet{"100", 100}, TypedBet{"12x", 1},
                                         TypedBet{"99999999999999999999", 100}));

// Blanks around the number and a leading plus are accepted, and a negative number too long for an
// int still ends at the lower bound. "4.5" is not cut to 4 but read as 1.
TEST(StandardBetFromText, ClampsWholeNumbersAndReadsOtherTextAsOne) {
    EXPECT_EQ(standardBetFromText(u" 7 "_s), 7);
    EXPECT_EQ(standardBetFromText(u"+30"_s), 30);
    EXPECT_EQ(standardBetFromText(u"-99999999999999999999"_s), 1);
    EXPECT_EQ(standardBetFromText(u"4.5"_s), 1);
    // A sign alone, two signs, a sign after the digits and digits of another script are no
    // whole numbers; leading zeros are.
    for (const char* text : {"", "+", "-", "+-3", "3+", "1 2", "\xd9\xa3"}) {
        EXPECT_EQ(standardBetFromText(QString::fromUtf8(text)), 1) << text;
    }
    EXPECT_EQ(standardBetFromText(u"007"_s), 7);
}

}  // namespace
}  // namespace dd::test
