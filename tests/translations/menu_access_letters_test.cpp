// SPDX-License-Identifier: MIT
// In every language, Alt and a letter reaches one menu, and a letter in an open menu one item:
// no two menu titles share an access letter, nor two items of one menu, in either betting mode.

#include "board_play_fixture.h"
#include "program_translators.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace dd::test {
namespace {

// The letter after the access mark, in lower case; none when the text has no mark.
QChar accessLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

class MenuAccessLettersTest : public BoardPlayTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        translators =
            std::make_unique<ProgramTranslators>(QStringList{QString::fromLatin1(GetParam())});
        startWith("[Anvil]\ndrunk=1\n");
    }
    void TearDown() override {
        program.reset();
        translators.reset();
    }

    // Every access letter among these actions marks one of them only.
    void expectDistinctLetters(const QList<QAction*>& actions, const QString& where) {
        std::map<QChar, QString> taken;
        for (const QAction* action : actions) {
            const QChar letter = accessLetter(action->text());
            if (letter.isNull()) {
                continue;
            }
            const auto [first, added] = taken.emplace(letter, action->text());
            EXPECT_TRUE(added) << GetParam() << ", " << where.toStdString() << ": "
                               << first->second.toStdString() << " and "
                               << action->text().toStdString();
        }
    }

    // A submenu's items are a menu of their own.
    void expectDistinctLettersInMenu(const QAction& title) {
        expectDistinctLetters(title.menu()->actions(), title.text());
        for (const QAction* item : title.menu()->actions()) {
            if (item->menu() != nullptr) {
                expectDistinctLettersInMenu(*item);
            }
        }
    }

    void expectDistinctLettersInEveryMenu() {
        expectDistinctLetters(board().menuBar()->actions(), QStringLiteral("menu bar"));
        for (const QAction* title : board().menuBar()->actions()) {
            expectDistinctLettersInMenu(*title);
        }
    }

    std::unique_ptr<ProgramTranslators> translators;
};

TEST_P(MenuAccessLettersTest, NoTwoMenusAndNoTwoItemsOfAMenuShareALetter) {
    expectDistinctLettersInEveryMenu();
    // Pulling mode renames Edit's first item.
    clickCoin(0);
    click("ButtonPlace");
    ASSERT_FALSE(board().table().state().PlacingMode);
    expectDistinctLettersInEveryMenu();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuAccessLettersTest,
                         ::testing::Values("en", "de", "es", "fr"));

}  // namespace
}  // namespace dd::test
