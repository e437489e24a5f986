// SPDX-License-Identifier: MIT
// Every modal message box goes through here, so tests can read and answer them.
#pragma once

#include <QString>

namespace dd {

class Prompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;
    virtual void warning(const QString& text) = 0;   // warning box, OK
    virtual bool askYesNo(const QString& text) = 0;  // warning box, Yes and No; true for Yes
    virtual void error(const QString& text) = 0;     // error box, OK
    // Question box, Yes, No and Cancel; Escape and the close box answer Cancel.
    virtual Answer askYesNoCancel(const QString& text) = 0;
};

}  // namespace dd
