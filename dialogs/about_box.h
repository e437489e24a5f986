// SPDX-License-Identifier: MIT
// The about box: product name, version, date, owner and contact lines, and the motto.
#pragma once

#include "string_table.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QShowEvent;
class QWidget;

namespace dd {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(const ProductTexts& texts, const QPixmap& programIcon, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const ProductTexts& texts, const QPixmap& programIcon);
    void buildMotto();
    void buildPanel(const ProductTexts& texts, const QPixmap& programIcon);

    QPushButton* buttonClose_ = nullptr;
};

}  // namespace dd
