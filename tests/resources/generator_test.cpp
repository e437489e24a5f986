// SPDX-License-Identifier: MIT
// Runs the artwork generator and checks that the embedded and installed pictures are its output.
#include "pixels.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList pngFilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(folder).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

int runGenerator(const QStringList& arguments) {
    QProcess generator;
    generator.start(QStringLiteral(DUSTDEAL_ARTGEN), arguments);
    if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return generator.exitCode();
}

void expectSameFolders(const QString& generated, const QString& committed) {
    const QStringList files = pngFilesUnder(generated);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(pngFilesUnder(committed), files);
    for (const QString& file : files) {
        const QImage drawn(QDir(generated).filePath(file));
        const QImage stored(QDir(committed).filePath(file));
        EXPECT_TRUE(dd::test::samePixels(drawn, stored))
            << file.toStdString() << " differs at "
            << dd::test::firstDifference(drawn, stored).toStdString()
            << "; run dustdeal_artgen resources/images resources/icons/hicolor";
    }
}

class Generator : public testing::Test {
protected:
    QTemporaryDir output;
    QString images() const { return output.filePath(QStringLiteral("images")); }
    QString icons() const { return output.filePath(QStringLiteral("icons")); }
};

TEST_F(Generator, EmbeddedPicturesAreItsCurrentOutput) {
    ASSERT_EQ(runGenerator({images(), icons()}), 0);
    expectSameFolders(images(), QStringLiteral(":/images"));
}

TEST_F(Generator, InstalledIconsAreItsCurrentOutput) {
    ASSERT_EQ(runGenerator({images(), icons()}), 0);
    expectSameFolders(icons(), QStringLiteral(DUSTDEAL_ICON_SOURCE));
}

TEST_F(Generator, RefusesAMissingOrUnwritableFolder) {
    EXPECT_EQ(runGenerator({}), 2);
    QFile blocker(output.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(runGenerator({blocker.fileName()}), 1);
}

}  // namespace
