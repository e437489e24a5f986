// SPDX-License-Identifier: MIT
// A board caption whose ampersand marks the underlined access letter, with no buddy.

#include "mnemonic_label.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

#include <mutex>

namespace dd {
namespace {

// "&Copper" reads "Copper"; "&&" stands for one ampersand.
QString withoutAccessMarks(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

// Screen readers read the caption as it shows, without the access mark.
class MnemonicLabelAccessible : public QAccessibleWidget {
public:
    explicit MnemonicLabelAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return withoutAccessMarks(static_cast<const QLabel*>(widget())->text());
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* mnemonicLabelAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(MnemonicLabel::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new MnemonicLabelAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

MnemonicLabel::MnemonicLabel(QWidget* parent) : QLabel(parent) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled,
                   [] { QAccessible::installFactory(mnemonicLabelAccessibleFactory); });
    setTextFormat(Qt::PlainText);
}

void MnemonicLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int flags = static_cast<int>(alignment()) | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

}  // namespace dd
