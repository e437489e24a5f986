// SPDX-License-Identifier: MIT
// dustdeal_help_picture: the help's picture of the board. The real board, started offscreen on
// a settings file of its own, seats three players, takes a few bets and deals one turn; the
// whole canvas, log pane included, is saved with numbered markers that the help's legend names.
#include "board_program.h"
#include "game_log.h"
#include "look.h"
#include "prompts.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <filesystem>

namespace {

// The program's message boxes would wait for a click that never comes.
class SilentPrompts : public dd::Prompts {
public:
    void warning(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
    void error(const QString& text) override {
        std::fprintf(stderr, "dustdeal_help_picture: %s\n", qPrintable(text));
    }
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
};

struct Marker {
    int number;
    QPoint centre;  // on the canvas
};

// In the order of the help's legend.
constexpr std::array kMarkers{
    Marker{1, {318, 30}},    // the dealing box with the player's card
    Marker{2, {188, 30}},    // the banker's card
    Marker{3, {488, 24}},    // the case keeper
    Marker{4, {206, 108}},   // the High Card spot
    Marker{5, {408, 130}},   // Even, and Odd beside High Card
    Marker{6, {476, 160}},   // a rank card with its spot
    Marker{7, {402, 166}},   // a pair spot between two cards
    Marker{8, {14, 200}},    // a bet: the seat's check with its amount
    Marker{9, {8, 376}},     // the players' stacks, the current one ringed
    Marker{10, {344, 326}},  // the Copper button
    Marker{11, {392, 326}},  // the Place / Pull button
    Marker{12, {440, 326}},  // the Play button
    Marker{13, {628, 376}},  // the log pane
};
constexpr int kMarkerRadius = 8;

void drawMarker(QPainter& painter, const Marker& marker) {
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(QPointF(marker.centre), kMarkerRadius, kMarkerRadius);
    const QRect box(marker.centre - QPoint(kMarkerRadius, kMarkerRadius),
                    QSize(2 * kMarkerRadius, 2 * kMarkerRadius));
    painter.drawText(box, Qt::AlignCenter, QString::number(marker.number));
}

// Tin, Brass and Grape sit; each bets, Grape coppers, and one turn is dealt and settled, its
// lines left in the log.
void playAFewBets(dd::FormBoard& board) {
    dd::SavedTable seating{board.table().settings(), board.table().purses()};
    seating.settings.seatOccupied = {true, true, true, false, false, false, false};
    board.restoreSaved(seating);
    const std::array<std::pair<dd::Seat, std::array<dd::SpotIndex, 3>>, 3> bets{{
        {0, {0, 13, 6}},
        {1, {12, 20, 52}},
        {2, {11, 31, 4}},
    }};
    for (const auto& [seat, spots] : bets) {
        board.LabelCheckClick(seat);
        for (const dd::SpotIndex spot : spots) {
            board.betareaClick(spot);
        }
    }
    board.ButtonCopperClick();
    board.betareaClick(11);
    board.ButtonTurnClick();
}

QImage labelledBoard(dd::FormBoard& board) {
    QWidget* canvas = board.clientArea()->widget();
    QImage picture = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(dd::smallArial(dd::FontWeight::Bold));
    for (const Marker& marker : kMarkers) {
        drawMarker(painter, marker);
    }
    return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The picture is the same on every desktop: no window, no scaling.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dustdeal_help_picture <picture.png>\n");
        return 2;
    }
    QTemporaryDir folder;
    SilentPrompts prompts;
    const dd::SettingsLocation settingsFile(
        std::filesystem::path(folder.filePath(QStringLiteral("dustdeal.ini")).toStdString()));
    auto program = dd::startProgramOrReport(settingsFile, prompts, [](int) {});
    if (!folder.isValid() || !program) {
        return 1;
    }
    program->board->show();
    QApplication::processEvents();
    playAFewBets(*program->board);
    QApplication::processEvents();
    if (!labelledBoard(*program->board).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "dustdeal_help_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
