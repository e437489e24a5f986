// SPDX-License-Identifier: MIT
// About box: caption and texts, places and looks, showing it twice, Enter closing it.
#include "about_box.h"

#include "embedded_fonts.h"
#include "string_table.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dd::test {
namespace {

// Builds the dialog from short, distinct sample texts, so a label showing the wrong field stands
// out, and looks its controls up by object name. One test loads the program's own texts instead,
// to see that they fit. Tests of focus, keys and layout first show the box and wait until it is
// active; the others read it unshown. The last test runs it modally, twice on the same object.
ProductTexts sampleTexts() {
    return {"Title", "2.5",         "Dated", "1999", "Owner", "mail@example.org",
            "Box 7", "Some Street", "Quip"};
}

QPixmap sampleIcon() {
    // Half the size of the 32 by 32 icon label, so the label has to scale it. The fill is needed
    // because a new pixmap's contents are undefined.
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    return icon;
}

class AboutBoxTest : public testing::Test {
protected:
    QString text(const char* name) {
        auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        // A missing label fails the test but gives an empty text, so the remaining checks still
        // run instead of following a null pointer.
        return label != nullptr ? label->text() : QString();
    }
    QPushButton* close() { return box.findChild<QPushButton*>(u"ButtonClose"_s); }
    void open() {
        box.show();
        // Qt reports a focus widget only while one of the program's windows is active, so key
        // tests depend on this and the wait below.
        QApplication::setActiveWindow(&box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }

    AboutBox box{sampleTexts(), sampleIcon()};
};

TEST_F(AboutBoxTest, ShowsTheProductTextsAndTheAboutLines) {
    EXPECT_EQ(box.windowTitle(), u"About Title"_s);
    EXPECT_EQ(text("LabelProduct"), u"Title"_s);
    EXPECT_EQ(text("LabelVersion"), u"Version 2.5"_s);
    EXPECT_EQ(text("LabelDate"), u"Dated"_s);
    // The label joins the fixed word, the year and the owner from separate fields.
    EXPECT_EQ(text("LabelCopyright"), u"Copyright 1999 Owner"_s);
    EXPECT_EQ(text("LabelEmail"), u"mail@example.org"_s);
    EXPECT_EQ(text("LabelAddress1"), u"Box 7"_s);
    EXPECT_EQ(text("LabelAddress2"), u"Some Street"_s);
    EXPECT_EQ(text("LabelPart"), u"Frontier Edition"_s);
    EXPECT_EQ(text("LabelPresents"),
              u"The Dry Wash Boys present..."_s);  // a plural label: "present"
    EXPECT_EQ(text("LabelSub1"), u"AN EDUCATIONAL EXPOSITION"_s);
    EXPECT_EQ(text("LabelSub2"), u"DESIGNED TO"_s);
    EXPECT_EQ(text("LabelSub3"), u"INSTRUCT THE YOUTH"_s);
    EXPECT_EQ(text("LabelSub4"), u"TO AVOID"_s);
    EXPECT_EQ(text("LabelSub5"), u"ALL FORMS OF GAMBLING"_s);
    EXPECT_EQ(close()->text(), u"Ok"_s);
}

TEST_F(AboutBoxTest, TheProgramsOwnTextsFitTheirLabels) {
    AboutBox real(loadProductTexts(), sampleIcon());
    EXPECT_EQ(real.windowTitle(), u"About Dust Deal"_s);
    for (QLabel* label : real.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;  // the icon
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        // A wrapping label is measured inside its own rectangle, so it is too wide only if a piece
        // that cannot be broken sticks out. Other labels are measured as one line.
        const QSize needed = label->wordWrap() ? metrics
                                                     .boundingRect(QRect(QPoint(), label->size()),
                                                                   Qt::TextWordWrap, label->text())
                                                     .size()
                                               : metrics.size(Qt::TextSingleLine, label->text());
        EXPECT_LE(needed.width(), label->width());
    }
}

TEST_F(AboutBoxTest, ControlsSitAtTheirPlacesWithTheirLooks) {
    // Places are relative to the parent: LabelProduct at 32, 24 inside Panel1 at 8, 128 sits at
    // 40, 152 in the box. A control moved to another parent therefore needs new numbers.
    const struct {
        const char* name;
        const char* parent;
        QRect place;
    } cases[] = {
        {"Motto", "AboutBox", {0, 0, 314, 128}},
        {"LabelPresents", "Motto", {8, 8, 300, 26}},
        {"LabelSub5", "Motto", {6, 104, 300, 17}},
        {"Panel1", "AboutBox", {8, 128, 297, 145}},
        {"LabelProduct", "Panel1", {32, 24, 233, 37}},
        {"IconProgram", "Panel1", {16, 24, 32, 32}},
        {"LabelCopyright", "Panel1", {8, 80, 281, 14}},
        {"LabelAddress2", "Panel1", {8, 128, 281, 13}},
        {"ButtonClose", "AboutBox", {8, 328, 137, 33}},
    };
    open();
    EXPECT_EQ(box.size(), QSize(314, 365));
    // Equal limits mean that the user cannot resize the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = box.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.parent));
        EXPECT_EQ(control->geometry(), c.place);
    }
    auto* product = box.findChild<QLabel*>(u"LabelProduct"_s);
    // QFontInfo names the face actually in use, not the one asked for, so this fails if the
    // embedded font was not loaded and another took its place.
    EXPECT_EQ(QFontInfo(product->font()).family(), QString::fromLatin1(kArialFace));
    EXPECT_EQ(product->font().pixelSize(), 32);
    EXPECT_EQ(product->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Alignment is a set of flags; only the horizontal one is tested, so a vertical flag may be
    // present too.
    EXPECT_TRUE(product->alignment() & Qt::AlignRight);
    auto* presents = box.findChild<QLabel*>(u"LabelPresents"_s);
    const QFontInfo presentsFace(presents->font());
    EXPECT_EQ(presentsFace.family(), QString::fromLatin1(kTimesFace));
    EXPECT_TRUE(presentsFace.italic() && presentsFace.bold());
    EXPECT_EQ(presents->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(box.findChild<QWidget*>(u"Panel1"_s)->palette().color(QPalette::Window),
              QColor(0, 128, 0));
    EXPECT_TRUE(box.findChild<QLabel*>(u"IconProgram"_s)->hasScaledContents());
    EXPECT_EQ(QFontInfo(box.font()).family(), QString::fromLatin1(kSystemFace));
    EXPECT_TRUE(QFontInfo(box.font()).bold());
    EXPECT_EQ(box.font().pixelSize(), 13);
}

// Orca reads a dialog's labels of three words or more: the motto and the panel are one label
// each, so that "DESIGNED TO" and "TO AVOID" keep the sentence's sense.
TEST_F(AboutBoxTest, ReadersHearTheMottoAndThePanelWholeAndInOrder) {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&box);
    QStringList heard;
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        // The labels inside the motto and the panel must not appear as children, or a reader could
        // come upon their texts a second time.
        EXPECT_EQ(child->childCount(), 0) << child->text(QAccessible::Name).toStdString();
        heard << child->text(QAccessible::Name);
    }
    // The order of the children is part of the check: motto, panel, button. The motto's lines are
    // joined by spaces to read as a sentence, the panel's by commas as a list.
    EXPECT_EQ(heard,
              (QStringList{u"The Dry Wash Boys present... AN EDUCATIONAL EXPOSITION "
                           u"DESIGNED TO INSTRUCT THE YOUTH TO AVOID ALL FORMS OF GAMBLING"_s,
                           u"Frontier Edition, Title, Version 2.5, Dated, Copyright 1999 "
                           u"Owner, mail@example.org, Box 7, Some Street"_s,
                           u"Ok"_s}));
    EXPECT_EQ(dialog->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(dialog->child(1)->role(), QAccessible::StaticText);
}

TEST_F(AboutBoxTest, EnterClosesItWithTheFocusedOkButton) {
    open();
    EXPECT_TRUE(close()->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), close());
    // The key goes to whatever has the focus, not to the button by name, so the test also covers
    // where the focus starts. Return is the main keyboard's key; the next test uses Enter, the
    // keypad's.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, ShowingItTwiceShowsTheSameTexts) {
    QStringList texts[2];
    for (QStringList& shown : texts) {
        // exec blocks in its own event loop, so the reading and the closing key are queued
        // beforehand and run inside it. Without them exec would wait for a user.
        QTimer::singleShot(0, &box, [&] {
            for (const QLabel* label : box.findChildren<QLabel*>()) shown << label->text();
            QApplication::setActiveWindow(&box);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        });
        EXPECT_EQ(box.exec(), QDialog::Accepted);
    }
    EXPECT_EQ(texts[0], texts[1]);
    // Two empty lists would also be equal; this makes sure that labels were really read.
    EXPECT_GT(texts[0].size(), 10);
}

}  // namespace
}  // namespace dd::test
