// SPDX-License-Identifier: MIT
// The case keeper: bead wires drawn pixel for pixel into a copy of the CASE picture.
#pragma once

#include "types.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QWidget;

namespace dd {

class CaseKeeper : public QObject {
    Q_OBJECT
public:
    CaseKeeper(QWidget* canvas, const QImage& casePicture, QObject* parent = nullptr);

    // Repaints both bead panels from the counts; a count outside 0..4 draws no bead.
    void DrawCaseKeeper(const RankCounts& counts);
    // One bead of the rank at slot 0 (next to the cards) .. 5 (the far end).
    void DrawBead(Rank rank, int slot);

    const QImage& picture() const { return picture_; }
    QLabel* image() const { return image_; }

private:
    void drawBeadPixels(Rank rank, int slot);
    void clearColumn(Rank rank);
    void showPicture();
    void describeCounts(const RankCounts& counts);

    QImage picture_;
    QLabel* image_;
    // The counts the picture shows, while it shows nothing else.
    std::optional<RankCounts> drawn_;
    struct RankText {
        int count = -1;
        QString text;
    };
    std::array<RankText, kRankCount> rankTexts_;
};

}  // namespace dd
