// SPDX-License-Identifier: MIT
// One user event of the soak run: what is clicked or pressed, or how the options are changed.

#include "soak_event.h"

#include <QKeySequence>

namespace dd::soak {
namespace {

// The names stand in the order of KeyTarget and are picked by its number: ButtonCopper is 3 and
// gives the fourth name. A new target needs its name at the same place.
const char* targetName(KeyTarget target) {
    constexpr std::array<const char*, 6> kNames = {"window",       "ButtonTurn", "ButtonPlace",
                                                   "ButtonCopper", "ButtonPull", "MemoLog"};
    return kNames[static_cast<int>(target)];
}

// Joins the modifiers and the key into Qt's portable text, so Control with P reads "Ctrl+P"
// whatever the language.
std::string keyName(const SoakEvent& event) {
    const QKeyCombination combination(event.modifiers, static_cast<Qt::Key>(event.key));
    return QKeySequence(combination).toString().toStdString();
}

// One digit per seat and one letter per leave question, both in seat order: "101" has the first
// and third seats checked, "YN" is yes, then no. With no questions the answers stay empty.
std::string describeOptions(const OptionsChoice& options) {
    std::string seats;
    for (bool seated : options.seats) {
        seats += seated ? '1' : '0';
    }
    std::string answers;
    for (bool yes : options.answers) {
        answers += yes ? 'Y' : 'N';
    }
    return "options hints=" + std::to_string(options.hints) +
           " labels=" + std::to_string(options.labels) +
           " bet=" + std::to_string(options.standardBet) +
           " mode=" + std::to_string(static_cast<int>(options.betMode)) + " seats=" + seats +
           " answers=" + answers + (options.ok ? " OK" : " Cancel");
}

}  // namespace

// The text goes into the list of recent events and into the failure message, so it carries what
// tells similar events apart, such as the index.
std::string describe(const SoakEvent& event) {
    switch (event.kind) {
        case EventKind::SpotClick:
            // The index follows the prefix directly: spot 4 gives "click coin4" for the image and
            // "click amount4" for the label.
            return (event.onLabel ? "click amount" : "click coin") + std::to_string(event.index);
        case EventKind::StackClick:
            return (event.onLabel ? "click LabelCheck" : "click ImageCheck") +
                   std::to_string(event.index);
        case EventKind::Key:
            return "key " + keyName(event) + " on " + targetName(event.target);
        case EventKind::PlayButton:
            return "click ButtonTurn";
        case EventKind::ItemNew:
            return "File, New";
        case EventKind::ItemPullBets:
            return "Edit, Pull/Place Bets";
        case EventKind::ModeButton:
            return "click the mode button";
        case EventKind::ItemPullAll:
            return "Edit, Pull All Bets";
        case EventKind::CopperButton:
            return "click ButtonCopper";
        case EventKind::Options:
            return describeOptions(event.options);
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new kind is not handled.
    return "?";
}

}  // namespace dd::soak
