// SPDX-License-Identifier: MIT
// The board's labels paint their text from a kept layout: the pixels must be QLabel's own, for
// a text seen for the first time and again, in every alignment, font and state.
#include "label_look.h"
#include "look.h"
#include "pixel_art_label.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dd::test {
namespace {

// Paints only through the kept layout, so that a label it declines shows nothing at all.
class KeptTextLabel : public QLabel {
public:
    using QLabel::QLabel;
    bool kept = false;

protected:
    void paintEvent(QPaintEvent*) override { kept = paintKeptLabelText(*this); }
};

struct LabelCase {
    QString text;
    Qt::Alignment alignment;
    QFont font;
    bool enabled;
};

QImage picture(QLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 0));
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void dress(QLabel& label, const LabelCase& shown, QStyle* style) {
    label.setStyle(style);
    label.resize(72, 19);
    label.setFont(shown.font);
    label.setAlignment(shown.alignment);
    label.setEnabled(shown.enabled);
    setTextColour(label, Qt::white);
    label.setText(shown.text);
}

std::vector<LabelCase> labelCases() {
    const QFont bold = pixelFont(QStringLiteral("Arial"), 15, FontWeight::Bold);
    std::vector<LabelCase> cases;
    for (const QString& text : {QStringLiteral("98"), QStringLiteral("Coppered"),
                                QStringLiteral("Ödön fährt 1,234 Würfel"), QStringLiteral("i")}) {
        for (const Qt::Alignment alignment :
             {Qt::Alignment(Qt::AlignCenter), Qt::AlignLeft | Qt::AlignTop,
              Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignVCenter}) {
            for (const QFont& font : {smallArial(), bold}) {
                for (const bool enabled : {true, false}) {
                    cases.push_back({text, alignment, font, enabled});
                }
            }
        }
    }
    return cases;
}

// The long text overflows the label: the kept path clips it where QLabel does. A disabled label
// is left to QLabel, and the board's label shows it the same.
TEST(LabelTextTest, KeptLayoutPaintsQLabelsOwnPixels) {
    for (const QString& styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        ASSERT_NE(style, nullptr) << styleName.toStdString();
        for (const LabelCase& shown : labelCases()) {
            QLabel reference;
            KeptTextLabel kept;
            PixelArtLabel board;
            dress(reference, shown, style.get());
            dress(kept, shown, style.get());
            dress(board, shown, style.get());
            const QImage expected = picture(reference);
            const auto context = [&] {
                return styleName.toStdString() + " '" + shown.text.toStdString() + "' alignment " +
                       std::to_string(shown.alignment.toInt()) + " font " +
                       shown.font.key().toStdString() + (shown.enabled ? "" : " disabled");
            };
            EXPECT_EQ(picture(board), expected) << context() << " (first paint)";
            EXPECT_EQ(picture(board), expected) << context() << " (layout kept)";
            if (shown.enabled) {
                EXPECT_EQ(picture(kept), expected) << context();
                EXPECT_TRUE(kept.kept) << context();
            }
        }
    }
}

// Texts the kept layout cannot show as QLabel does are left to QLabel.
TEST(LabelTextTest, LabelsItCannotMatchAreLeftToQLabel) {
    const auto declined = [](const std::function<void(QLabel&)>& setUp) {
        KeptTextLabel label;
        label.resize(72, 19);
        label.setText(QStringLiteral("98"));
        setUp(label);
        picture(label);
        return !label.kept;
    };
    EXPECT_FALSE(declined([](QLabel&) {}));
    EXPECT_TRUE(declined([](QLabel& l) { l.setText(QStringLiteral("&Copper")); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setText(QStringLiteral("two\nlines")); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setText(QStringLiteral("<b>98</b>")); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setText(QStringLiteral(" 98")); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setWordWrap(true); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setMargin(2); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setEnabled(false); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setFrameStyle(QFrame::Box); }));
    EXPECT_TRUE(declined([](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }));
}

}  // namespace
}  // namespace dd::test
