// SPDX-License-Identifier: MIT
// Message boxes that show nothing and answer Yes, so a benchmark never waits on a player.
#pragma once

#include "prompts.h"

namespace dd::bench {

class QuietPrompts : public Prompts {
public:
    void warning(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
    void error(const QString&) override {}
    Answer askYesNoCancel(const QString&) override { return Answer::Yes; }
};

}  // namespace dd::bench
