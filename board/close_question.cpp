// SPDX-License-Identifier: MIT
// Closing the board by any way but File, Exit: the close box, Alt+F4, the window menu, or the
// desktop's end of session. No evening's play is lost without the player's word.
#include "close_question.h"

#include "prompts.h"
#include "settings_store.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

#include <exception>

namespace dd {

CloseQuestion::CloseQuestion(QWidget& window, Prompts& prompts, SettingsStore& store)
    : QObject(&window), window_(window), prompts_(prompts), store_(store) {
    window_.installEventFilter(this);
}

bool CloseQuestion::exitSaving() {
    if (!saveOrReport()) {
        return false;
    }
    closeWithoutAsking();
    return true;
}

bool CloseQuestion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close && !leaving_ && !mayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool CloseQuestion::mayClose() {
    if (!store_.saveWouldChangeFile()) {
        return true;
    }
    switch (prompts_.askYesNoCancel(
        QCoreApplication::translate("CloseQuestion", "Save the table before leaving?"))) {
        case Prompts::Answer::Yes:
            return saveOrReport();
        case Prompts::Answer::No:
            return true;
        case Prompts::Answer::Cancel:
            break;
    }
    return false;
}

bool CloseQuestion::saveOrReport() {
    const QString error = saveQuietly();
    if (!error.isEmpty()) {
        // The window stays open and the game goes on.
        prompts_.error(error);
    }
    return error.isEmpty();
}

QString CloseQuestion::saveQuietly() {
    try {
        store_.SaveSettings();
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

void CloseQuestion::closeWithoutAsking() {
    leaving_ = true;
    window_.close();
    leaving_ = false;
}

}  // namespace dd
