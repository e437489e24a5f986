// SPDX-License-Identifier: MIT
// Runs the artwork generator and checks that the embedded and installed pictures are its output.
#include "pixels.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Runs the artwork tools into temporary folders and holds what they write against the pictures the
// program embeds or installs. A test first runs the generator and requires exit code 0, then
// compares the PNG files by name and pixel, or the SVG by its bytes and by painting it. Paths are
// listed relative to their folder and sorted, so two folders with the same files give equal lists
// whatever order the iterator finds them in. The help picture has a tool of its own and is
// compared by size alone.
QStringList pngFilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(folder).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

// Gives -1 when the program does not start, crashes or is still running after 60 seconds, so none
// of these can pass for the exit codes 0, 1 and 2 that the tests expect.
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
    // Two empty lists would be equal, so a generator that wrote nothing must fail here. In a
    // helper, ASSERT leaves only the helper and the calling test goes on.
    ASSERT_FALSE(files.isEmpty());
    // Also catches a committed picture that the generator no longer draws, which the loop below
    // would not visit.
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

// A file that cannot be opened reads as empty, so a caller must rule out empty contents before it
// compares two files.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paints the SVG's rectangles into a picture of its declared size: the scalable icon is
// pixel art, so that is all it may contain.
QImage paintedSvg(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    QImage image;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes a = reader.attributes();
        const auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toInt(); };
        if (reader.name() == QLatin1String("svg")) {
            image = QImage(number("width"), number("height"), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        } else if (reader.name() == QLatin1String("rect") && !image.isNull()) {
            QColor colour(a.value(QLatin1String("fill")));
            if (a.hasAttribute(QLatin1String("fill-opacity"))) {
                // SVG opacity runs from 0 to 1 and Qt's alpha from 0 to 255: 0.5 gives 127.5,
                // rounded to 128.
                colour.setAlpha(qRound(a.value(QLatin1String("fill-opacity")).toDouble() * 255));
            }
            // Paints one row, from x up to but not including x + width: x 3 and width 2 fill
            // columns 3 and 4. The rect's height is not read. A pixel is replaced, not blended, so
            // its alpha stays as the SVG gives it.
            for (int x = number("x"); x < number("x") + number("width"); ++x) {
                image.setPixel(x, number("y"), colour.rgba());
            }
        }
    }
    return reader.hasError() ? QImage() : image;
}

class Generator : public testing::Test {
protected:
    // Each test has its own folder, removed with the fixture, so no test sees another's output.
    QTemporaryDir output;
    QString images() const { return output.filePath(QStringLiteral("images")); }
    QString icons() const { return output.filePath(QStringLiteral("icons")); }
};

TEST_F(Generator, EmbeddedPicturesAreItsCurrentOutput) {
    ASSERT_EQ(runGenerator({images(), icons()}), 0);
    // This path is in the Qt resources built into the program, so newly drawn pictures count only
    // after a rebuild.
    expectSameFolders(images(), QStringLiteral(":/images"));
}

TEST_F(Generator, InstalledIconsAreItsCurrentOutput) {
    ASSERT_EQ(runGenerator({images(), icons()}), 0);
    expectSameFolders(icons(), QStringLiteral(DUSTDEAL_ICON_SOURCE));
}

TEST_F(Generator, ScalableIconIsItsCurrentOutputAndTheSmallIconSquareForSquare) {
    ASSERT_EQ(runGenerator({images(), icons()}), 0);
    const QString svg = QStringLiteral("scalable/apps/dustdeal.svg");
    const QByteArray drawn = contentsOf(QDir(icons()).filePath(svg));
    // Otherwise two unreadable files would compare as equal.
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn, contentsOf(QDir(QStringLiteral(DUSTDEAL_ICON_SOURCE)).filePath(svg)))
        << "run dustdeal_artgen resources/images resources/icons/hicolor";
    const QImage painted = paintedSvg(drawn);
    // The SVG's declared size must therefore be 32 by 32, with one unit to each pixel of this
    // icon.
    const QImage small(QDir(icons()).filePath(QStringLiteral("32x32/apps/dustdeal.png")));
    EXPECT_TRUE(dd::test::samePixels(painted, small))
        << dd::test::firstDifference(painted, small).toStdString();
}

// The help's picture is drawn from the real board, whose fonts and deal vary from machine to
// machine: the committed one must show the whole canvas, as the tool draws it.
TEST(HelpPicture, TheToolDrawsTheWholeCanvasAsTheCommittedPictureShowsIt) {
    QTemporaryDir output;
    const QString drawn = output.filePath(QStringLiteral("help_board.png"));
    QProcess tool;
    tool.start(QStringLiteral(DUSTDEAL_HELP_PICTURE_TOOL), {drawn});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QImage picture(drawn);
    EXPECT_EQ(picture.size(), QSize(640, 396));
    // A picture that cannot be loaded has size 0 by 0 and fails here too.
    EXPECT_EQ(QImage(QStringLiteral(DUSTDEAL_HELP_PICTURE)).size(), picture.size())
        << "run dustdeal_help_picture resources/help_board.png";
}

TEST_F(Generator, RefusesAMissingOrUnwritableFolder) {
    EXPECT_EQ(runGenerator({}), 2);
    // An ordinary file stands where the output folder should be, so no folder can be made there.
    // That must give 1, apart from the 2 for missing arguments.
    QFile blocker(output.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(runGenerator({blocker.fileName()}), 1);
}

}  // namespace
