// SPDX-License-Identifier: MIT
// The whole program as it starts, built on a settings file in a folder of its own.
#pragma once

#include "betting_controls.h"
#include "board_program.h"
#include "scripted_prompts.h"
#include "table_set_up.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dd::test {

class BoardWindowTest : public ::testing::Test {
protected:
    std::filesystem::path settingsPath() const {
        return std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini";
    }

    // Writes the settings file the program will start from.
    void writeSettings(const std::string& text) {
        QFile file(QString::fromStdString(settingsPath().string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }

    std::string readSettings() const {
        QFile file(QString::fromStdString(settingsPath().string()));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll().toStdString();
    }

    void start() {
        program = startProgram(settingsPath(), prompts,
                               [this](int exitCode) { programEnds.push_back(exitCode); });
        board().show();
        QApplication::processEvents();
    }

    FormBoard& board() { return *program->board; }
    // The record the table keeps, laid out directly as a position.
    GameSettings& settings() { return TableSetUp(board().table()).settings(); }

    template <typename T = QWidget>
    T* control(const char* name) {
        auto* found = board().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::vector<int> programEnds;
    std::unique_ptr<BoardProgram> program;
};

}  // namespace dd::test
