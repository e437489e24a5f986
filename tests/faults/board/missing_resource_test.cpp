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

enum class Fault {
    Throws,   // the loader throws
    IsEmpty,  // the loader hands back an empty picture
    Missing,  // the resource is not there at all
};

// The name is matched without regard to case, while the message must hold it in capitals: "card0"
// here, "CARD0" in the error box.
struct BrokenResource {
    const char* name;  // as the program asks for it
    Fault fault;
    const char* message;
};

// Supplies the end of each test's name, so the texts may hold only letters, digits and
// underscores, as GoogleTest requires.
const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::Throws:
            return "Throws";
        case Fault::IsEmpty:
            return "IsEmpty";
        case Fault::Missing:
            return "IsMissing";
    }
    return "";
}

class MissingResourceTest : public ::testing::TestWithParam<BrokenResource> {
protected:
    // Ignoring case makes "card0" match a request for "CARD0" too, however the program spells it.
    bool isBroken(const QString& name) const {
        return name.compare(QLatin1String(GetParam().name), Qt::CaseInsensitive) == 0;
    }
    // The real pictures, except the broken one.
    PictureSource pictures() const {
        // Both functions below capture this, so the returned source must not be used after the
        // test object is gone.
        PictureSource source;
        source.exists = [this](const QString& name) {
            return !(isBroken(name) && GetParam().fault == Fault::Missing) &&
                   ImageLibrary::exists(name);
        };
        source.load = [this](const QString& name) {
            if (!isBroken(name)) {
                return ImageLibrary::pixmap(name);
            }
            if (GetParam().fault == Fault::IsEmpty) {
                return QPixmap();
            }
            // Throws and Missing both end here, so a resource that exists denies also fails when
            // it is loaded without asking first.
            throw ResourceError(name);
        };
        return source;
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
};

TEST_P(MissingResourceTest, IsNamedInAnErrorBoxAndTheProgramEndsWithoutShowingTheBoard) {
    const std::filesystem::path settingsFile =
        std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini";
    // Counts calls of the callback handed to the start. It must stay 0, since a failed start is
    // told by the null program and not by this callback.
    int programEnds = 0;

    auto program = startProgramOrReport(
        settingsFile, prompts, [&](int) { ++programEnds; }, pictures());

    EXPECT_EQ(program, nullptr);
    // An assertion that stops the test, because the next lines index the first prompt.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(prompts.shown[0].text, QString::fromLatin1(GetParam().message));
    // The pointer is null here, and running it must still give a failure status.
    EXPECT_NE(runProgram(program.get()), 0);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        // Catches a main window that was built but never shown, which the visibility check alone
        // would let pass.
        EXPECT_EQ(qobject_cast<const QMainWindow*>(window), nullptr) << "a board was left behind";
    }
    EXPECT_FALSE(std::filesystem::exists(settingsFile));
    EXPECT_EQ(programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SharedGraphics, MissingResourceTest,
    ::testing::Values(
        BrokenResource{"null", Fault::Throws, "Unable to load the resource NULL."},
        BrokenResource{"null", Fault::IsEmpty, "Unable to load the resource NULL."},
        BrokenResource{"card0", Fault::Missing, "Unable to load the resource CARD0."},
        BrokenResource{"card51", Fault::Missing, "Unable to load the resource CARD51."},
        BrokenResource{"card17", Fault::Missing, "Unable to load the resource CARD17."}),
    [](const ::testing::TestParamInfo<BrokenResource>& testInfo) {
        // "null" is listed twice, so the fault is added to keep the names unique: nullThrows and
        // nullIsEmpty.
        return std::string(testInfo.param.name) + faultName(testInfo.param.fault);
    });

}  // namespace
}  // namespace dd::test
