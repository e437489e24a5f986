// SPDX-License-Identifier: MIT
// A resource that cannot be loaded: named in an error box, a failure status, no board shown.

#include "board_program.h"
#include "image_library.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace dd::test {
namespace {

struct BrokenResource {
    const char* name;  // as the program asks for it
    bool throws;       // or hands back an empty picture
    const char* message;
};

class MissingResourceTest : public ::testing::TestWithParam<BrokenResource> {
protected:
    // The real pictures, except the broken one.
    QPixmap load(const QString& name) const {
        const BrokenResource& broken = GetParam();
        if (name.compare(QLatin1String(broken.name), Qt::CaseInsensitive) != 0) {
            return ImageLibrary::pixmap(name);
        }
        if (broken.throws) {
            throw ResourceError(name);
        }
        return {};
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
};

TEST_P(MissingResourceTest, IsNamedInAnErrorBoxAndTheProgramEndsWithoutShowingTheBoard) {
    const std::filesystem::path settingsFile =
        std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini";
    int programEnds = 0;

    auto program = startProgramOrReport(
        settingsFile, prompts, [&](int) { ++programEnds; },
        [this](const QString& name) { return load(name); });

    EXPECT_EQ(program, nullptr);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(prompts.shown[0].text, QString::fromLatin1(GetParam().message));
    EXPECT_NE(runProgram(program.get()), 0);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_EQ(qobject_cast<const QMainWindow*>(window), nullptr) << "a board was left behind";
    }
    EXPECT_FALSE(std::filesystem::exists(settingsFile));
    EXPECT_EQ(programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SharedGraphics, MissingResourceTest,
    ::testing::Values(BrokenResource{"null", true, "Unable to load the resource NULL."},
                      BrokenResource{"card0", true, "Unable to load the resource CARD0."},
                      BrokenResource{"card51", true, "Unable to load the resource CARD51."},
                      BrokenResource{"card17", false, "Unable to load the resource CARD17."}),
    [](const ::testing::TestParamInfo<BrokenResource>& testInfo) {
        return std::string(testInfo.param.name) + (testInfo.param.throws ? "Throws" : "IsEmpty");
    });

}  // namespace
}  // namespace dd::test
