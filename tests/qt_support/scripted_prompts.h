// SPDX-License-Identifier: MIT
// A Prompts that records every message box and answers Yes/No questions from a script.
#pragma once

#include "prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace dd {

class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Warning, Question, Error };
    struct Shown {
        Kind kind;
        QString text;
    };

    void warning(const QString& text) override { shown.push_back({Kind::Warning, text}); }
    bool askYesNo(const QString& text) override {
        shown.push_back({Kind::Question, text});
        if (answers.empty())
            return defaultAnswer;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void error(const QString& text) override { shown.push_back({Kind::Error, text}); }
    Answer askYesNoCancel(const QString& text) override {
        shown.push_back({Kind::Question, text});
        if (threeWayAnswers.empty())
            return Answer::Cancel;
        const Answer answer = threeWayAnswers.front();
        threeWayAnswers.pop_front();
        return answer;
    }

    QStringList texts() const {
        QStringList all;
        for (const Shown& s : shown) all << s.text;
        return all;
    }
    void clear() { shown.clear(); }

    std::deque<bool> answers;   // consumed in order by askYesNo
    bool defaultAnswer = true;  // once the script runs out
    // Consumed in order by askYesNoCancel, which answers Cancel once they run out.
    std::deque<Answer> threeWayAnswers;
    std::vector<Shown> shown;
};

}  // namespace dd
