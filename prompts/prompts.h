// SPDX-License-Identifier: MIT
// Every modal message box goes through here, so tests can read and answer them.
#pragma once

#include <QString>

namespace dd {

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void warning(const QString& text) = 0;   // warning box, OK
    virtual bool askYesNo(const QString& text) = 0;  // warning box, Yes and No; true for Yes
    virtual void error(const QString& text) = 0;     // error box, OK
};

}  // namespace dd
