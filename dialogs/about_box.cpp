// SPDX-License-Identifier: MIT
// The about box: the motto above a green panel with the product's name, version and contacts.
#include "about_box.h"

#include "bevel_panel.h"
#include "dialog_look.h"
#include "look.h"
#include "own_look.h"
#include "pixel_art_label.h"
#include "read_as_one_text.h"
#include "vga_palette.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace dd {

namespace {

// Builds a fixed-size dialog from tables of label positions and looks, with all coordinates in
// pixels and no layout managers. The constructor does all the building through FormCreate: the
// motto from string-table entries, the panel from the product texts, then the Ok button. Both
// groups of labels go through placeLabel, and each group's holder is read out as one text. Showing
// the dialog only centres it and sets the focus.
constexpr QSize kClientSize{314, 365};
// The top edge, 128, is also the height of the motto's holder, so moving the panel resizes that
// holder.
constexpr QRect kPanel1{8, 128, 297, 145};
// Relative to the panel, not the dialog: the icon's left edge is at 8 + 16 = 24 in the dialog.
constexpr QRect kIconProgram{16, 24, 32, 32};
constexpr QRect kButtonClose{8, 328, 137, 33};
constexpr int kFirstAboutLine = 97;
constexpr int kAboutLineBuffer = 48;

// One row of the label tables. The place is relative to the parent widget, and the name becomes
// the label's object name.
struct LabelLook {
    const char* name;
    QRect place;
    const char* family;
    int pixelHeight;
    FontWeight weight;
    FontSlant slant;
    QColor colour;
    Qt::Alignment alignment;
    bool wordWrap;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr auto kNormal = FontWeight::Normal;
constexpr auto kBold = FontWeight::Bold;
constexpr auto kUpright = FontSlant::Upright;
constexpr QColor kBlack = palette::colour(palette::kBlack);
constexpr QColor kWhite = palette::colour(palette::kWhite);

// One label a row reads as the table it is.
// clang-format off
// About lines 97..102, top to bottom, in the motto's holder at the dialog's top left.
constexpr std::array<LabelLook, 6> kMottoLabels = {{
    {"LabelPresents", {8, 8, 300, 26}, kTimesFace, 21, kBold, FontSlant::Italic, kAqua, kLeft, false},
    {"LabelSub1", {8, 40, 300, 20}, kTimesFace, 13, kNormal, kUpright, kYellow, kCentred, true},
    {"LabelSub2", {8, 56, 297, 15}, kTimesFace, 13, kNormal, kUpright, kYellow, kCentred, false},
    {"LabelSub3", {8, 72, 300, 17}, kTimesFace, 13, kNormal, kUpright, kYellow, kCentred, true},
    {"LabelSub4", {8, 88, 300, 17}, kTimesFace, 13, kNormal, kUpright, kYellow, kCentred, true},
    {"LabelSub5", {6, 104, 300, 17}, kTimesFace, 13, kNormal, kUpright, kYellow, kCentred, true},
}};

// Inside Panel1; the texts come from panelTextsOf in the same order.
constexpr std::array<LabelLook, 8> kPanelLabels = {{
    {"LabelPart", {8, 6, 281, 24}, kTimesFace, 16, kBold, kUpright, kBlack, kCentred, false},
    {"LabelProduct", {32, 24, 233, 37}, kArialFace, 32, kBold, kUpright, kWhite, kRight, false},
    {"LabelVersion", {8, 54, 281, 14}, kArialFace, 11, kNormal, kUpright, kBlack, kCentred, false},
    {"LabelDate", {8, 66, 281, 14}, kArialFace, 11, kNormal, kUpright, kBlack, kCentred, false},
    {"LabelCopyright", {8, 80, 281, 14}, kArialFace, 11, kNormal, kUpright, kBlack, kCentred, false},
    {"LabelEmail", {8, 96, 281, 13}, kMsSansSerifFace, 11, kBold, kUpright, kWhite, kCentred, false},
    {"LabelAddress1", {8, 112, 281, 17}, kMsSansSerifFace, 11, kBold, kUpright, kBlack, kCentred, true},
    {"LabelAddress2", {8, 128, 281, 13}, kMsSansSerifFace, 11, kBold, kUpright, kBlack, kCentred, true},
}};
// clang-format on

QString text(const ProductTexts& texts, ProductText which) {
    return QString::fromStdString(textOf(texts, which));
}

std::array<QString, kPanelLabels.size()> panelTextsOf(const ProductTexts& texts) {
    return {
        AboutBox::tr("Frontier Edition"),
        text(texts, ProductText::Title),
        AboutBox::tr("Version %1").arg(text(texts, ProductText::Version)),
        text(texts, ProductText::ReleaseDate),
        AboutBox::tr("Copyright %1 %2")
            .arg(text(texts, ProductText::Year), text(texts, ProductText::Owner)),
        text(texts, ProductText::Email),
        text(texts, ProductText::PostalBox),
        text(texts, ProductText::PostalAddress),
    };
}

// The parent owns the label and deletes it. Geometry is set by hand, so a longer text does not
// widen its label; only rows with wordWrap break onto a second line, within the same height.
void placeLabel(QWidget* parent, const LabelLook& look, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(look.name));
    label->setGeometry(look.place);
    label->setFixedSize(look.place.size());
    label->setFont(
        pixelFont(QString::fromLatin1(look.family), look.pixelHeight, look.weight, look.slant));
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    setTextColour(*label, look.colour);
}

}  // namespace

// Everything is built here, before the dialog can be shown, so showEvent can rely on buttonClose_
// being set.
AboutBox::AboutBox(const ProductTexts& texts, const QPixmap& programIcon, QWidget* parent)
    : QDialog(parent) {
    FormCreate(texts, programIcon);
}

void AboutBox::FormCreate(const ProductTexts& texts, const QPixmap& programIcon) {
    setObjectName(QStringLiteral("AboutBox"));
    setFixedDialogFrame(*this, kClientSize);
    keepOwnLook(*this);
    // Child widgets inherit this font unless they set their own. The labels do, so it serves the
    // Ok button.
    setFont(pixelFont(QString::fromLatin1(kSystemFace), 13, FontWeight::Bold));
    setBackground(*this, Qt::black);
    setWindowTitle(tr("About %1").arg(text(texts, ProductText::Title)));

    buildMotto();
    buildPanel(texts, programIcon);

    buttonClose_ = new QPushButton(tr("Ok"), this);
    buttonClose_->setObjectName(QStringLiteral("ButtonClose"));
    buttonClose_->setGeometry(kButtonClose);
    // Enter presses the default button, which closes the dialog through accept.
    buttonClose_->setDefault(true);
    connect(buttonClose_, &QPushButton::clicked, this, &AboutBox::accept);
}

// The motto is one sentence over short lines ("DESIGNED TO", "TO AVOID"): readers hear it whole.
void AboutBox::buildMotto() {
    auto* motto = new QWidget(this);
    motto->setObjectName(QStringLiteral("Motto"));
    readAsOneText(*motto, QStringLiteral(" "));
    // The holder starts at the dialog's corner, so the motto's label positions are dialog
    // positions too. It is 314 by 128, and the lowest line ends at 104 + 17 = 121, inside it.
    motto->setGeometry(0, 0, kClientSize.width(), kPanel1.top());
    for (std::size_t line = 0; line < kMottoLabels.size(); ++line) {
        // Row 0 loads entry 97 and row 5 entry 102, so the order of kMottoLabels must follow the
        // string table.
        const int entry = kFirstAboutLine + static_cast<int>(line);
        placeLabel(motto, kMottoLabels[line],
                   QString::fromStdString(LoadString(entry, kAboutLineBuffer)));
    }
}

void AboutBox::buildPanel(const ProductTexts& texts, const QPixmap& programIcon) {
    auto* panel = new BevelPanel(kGreen, this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // Read as one, so that the short lines ("Frontier Edition", "Version 1.0") are heard too.
    readAsOneText(*panel, QStringLiteral(", "));
    panel->setGeometry(kPanel1);

    const auto panelTexts = panelTextsOf(texts);
    for (std::size_t i = 0; i < kPanelLabels.size(); ++i) {
        placeLabel(panel, kPanelLabels[i], panelTexts[i]);
    }

    // Created after the labels, so it is stacked above them. The icon covers x from 16 to 47 and
    // LabelProduct begins at 32; the title is aligned right, away from the overlap.
    auto* icon = new PixelArtLabel(panel);
    icon->setObjectName(QStringLiteral("IconProgram"));
    icon->setGeometry(kIconProgram);
    // The picture is stretched to the 32 by 32 place, whatever size the pixmap has.
    icon->setScaledContents(true);
    icon->setPixmap(programIcon);
}

void AboutBox::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them leaves the dialog where the user moved it.
    if (!event->spontaneous()) {
        centreOnScreen(*this);
        buttonClose_->setFocus();
    }
    QDialog::showEvent(event);
}

}  // namespace dd
