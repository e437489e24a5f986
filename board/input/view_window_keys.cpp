// SPDX-License-Identifier: MIT
// The keys every View window answers as the desktop's windows do: Escape closes it, F1 opens
// the help at its own topic.
#include "view_window_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace dd {

namespace {

QAction* windowKey(QWidget& window, const QKeySequence& key) {
    auto* action = new QAction(&window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

}  // namespace

void installViewWindowKeys(QWidget& window, std::function<void()> openHelpTopic) {
    QObject::connect(windowKey(window, QKeySequence(Qt::Key_Escape)), &QAction::triggered, &window,
                     &QWidget::close);
    QObject::connect(windowKey(window, QKeySequence::HelpContents), &QAction::triggered, &window,
                     std::move(openHelpTopic));
}

}  // namespace dd
