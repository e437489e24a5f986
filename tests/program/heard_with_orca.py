# SPDX-License-Identifier: MIT
"""Plays the running board by keys while Orca speaks, and checks each line Orca says.

Arguments: the scenario, the program's process id and the file speech-dispatcher writes Orca's
speech to, one message a line. Each step types keys with xdotool and then expects exactly the
given lines (a string, or a compiled pattern to match whole), in order and nothing more.
With DUSTDEAL_RECORD_SPEECH=1 in the environment each step prints what it heard instead.
"""

import os
import re
import subprocess
import sys
import time

from board_reader import CARD, RANKS, Board, fail

TIMEOUT = 30
# Orca has said all it will about a key once it has been silent this long.
QUIET = 1.5
RANK_ORDER = RANKS.split("|")
# Orca echoes a modifier key only when no focus change interrupts it: not a line to check.
MODIFIER_ECHOES = {"left shift", "right shift"}


class Ear:
    def __init__(self, path):
        self.path = path
        self.heard = 0

    def lines(self):
        with open(self.path, encoding="utf-8") as spoken:
            return [line.strip() for line in spoken if line.strip()]

    def after(self, keys, count):
        """What Orca says after the keys: at least `count` lines, then silence."""
        for key in keys:
            if key.startswith("alt+") and len(key) == 5:
                # A menu's key as a player types it, Alt held a moment: pressed and released at
                # once, the release can reach the menu bar after the menu opened and close it.
                for action in (["keydown", "alt"], ["key", key[-1]], ["keyup", "alt"]):
                    subprocess.run(["xdotool", *action], check=True)
                    time.sleep(0.2)
            else:
                subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        deadline = time.monotonic() + TIMEOUT
        seen, quiet_since = len(self.lines()), time.monotonic()
        while True:
            time.sleep(0.1)
            now = len(self.lines())
            if now != seen:
                seen, quiet_since = now, time.monotonic()
            enough = seen - self.heard >= count
            if enough and time.monotonic() - quiet_since >= QUIET:
                break
            if time.monotonic() >= deadline:
                break
        new = self.lines()[self.heard :]
        self.heard += len(new)
        return [line for line in new if line not in MODIFIER_ECHOES]

    # The match of each expected line (None for a plain string).
    def hear(self, keys, *expected):
        new = self.after(keys, len(expected))
        if os.environ.get("DUSTDEAL_RECORD_SPEECH"):
            print(f"{' '.join(keys)}: {new!r}")
            return [None] * len(expected)
        matches = []
        for line, wanted in zip(new, expected):
            match = wanted.fullmatch(line) if isinstance(wanted, re.Pattern) else None
            if (line != wanted) if isinstance(wanted, str) else match is None:
                fail(f"after {' '.join(keys)} Orca said {new!r}, expected {list(expected)!r}")
            matches.append(match)
        if len(new) != len(expected):
            fail(f"after {' '.join(keys)} Orca said {new!r}, expected {list(expected)!r}")
        return matches

    def wait_for(self, line):
        deadline = time.monotonic() + TIMEOUT
        while line not in self.lines():
            if time.monotonic() >= deadline:
                fail(f"Orca never said {line!r}; it said {self.lines()!r}")
            time.sleep(0.2)
        self.heard = self.lines().index(line) + 1


def high_card_result(seat, player, banker, bet):
    """What a plain High Card bet does to the seat's worth."""
    player_rank, banker_rank = RANK_ORDER.index(player), RANK_ORDER.index(banker)
    if player_rank == banker_rank:
        return -(bet // 2), f"{seat} loses {bet // 2}. "
    if player_rank > banker_rank:
        return bet, f"{seat} wins {bet}. "
    return -bet, f"{seat} loses {bet}. "


def turn_pattern(number, results=None):
    return re.compile(
        rf"Turn {number}: player's card {CARD}, banker's card {CARD}\. "
        + (re.escape(results) if results is not None else r"(.*?)")
        + r"(\d+) cards left\."
    )


def expect_turn_on_board(board, match):
    """The cards Orca named are the ones the board shows."""
    player = f"{match[1]} of {match[2]}"
    banker = f"{match[3]} of {match[4]}"
    board.find_named(rf"Player's card: {player}")
    board.find_named(rf"Banker's card: {banker}")
    return match[1], match[3]


def played_with_orca(board, ear):
    """A short game by keys alone, then the windows it opens."""
    ear.wait_for("Play push button.")
    ear.hear(["a"], "a", "Tin: 2 on the Ace bet, 98 in hand.")
    ear.hear(["c"], "c", "Copper armed.")
    ear.hear(["a"], "a", "Tin: 2 coppered on the Ace bet, 98 in hand. Copper off.")
    ear.hear(["p"], "p", "Pulling bets.")
    ear.hear(["a"], "a", "Tin: nothing on the Ace bet, 100 in hand.")
    ear.hear(["p"], "p", "Placing bets.")
    # Shift alone arms and disarms the copper, told once the key is up.
    ear.hear(["shift"], "Copper armed.")
    ear.hear(["shift"], "Copper off.")
    ear.hear(["n"], "n", "Brass is playing, 100 in hand.")
    ear.hear(["h"], "h", "Brass: 2 on the High Card bet, 98 in hand.")

    first = ear.hear(["d"], "d", turn_pattern(1))[-1]
    worth = 100
    if first is not None:
        player, banker = expect_turn_on_board(board, first)
        change, said = high_card_result("Brass", player, banker, 2)
        if first[5] != said or first[6] != "49":
            fail(f"turn 1 was told {first[0]!r}: expected {said!r} and 49 cards left")
        worth += change
    status = re.compile(
        r"Brass is playing: (\d+) in hand, (\d+) on the layout; placing bets, copper off; "
        r"bet mode Collect\. 49 cards left\."
    )
    standing = ear.hear(["s"], "s", status)[-1]
    if standing is not None and int(standing[1]) + int(standing[2]) != worth:
        fail(f"the status {standing[0]!r} does not add up to the {worth} checks Brass is worth")
    if standing is not None and int(standing[2]) > 0:
        ear.hear(["p"], "p", "Pulling bets.")
        ear.hear(["h"], "h", f"Brass: nothing on the High Card bet, {worth} in hand.")
        ear.hear(["p"], "p", "Placing bets.")
    else:
        # Nothing to pull: the pull command stays in placing mode and says so.
        ear.hear(["p"], "p", "Placing bets.")
    second = ear.hear(["d"], "d", turn_pattern(2, ""))[-1]
    if second is not None:
        expect_turn_on_board(board, second)
    ear.hear(
        ["s"],
        "s",
        f"Brass is playing: {worth} in hand, 0 on the layout; placing bets, copper off; "
        "bet mode Collect. 47 cards left.",
    )
    # Shift+Tab from Play to the stacks: the copper stays off and is not mentioned; the stack
    # says its seat, checks and "current"; Right and Space take the next seat.
    ear.hear(["shift+Tab"], "Brass Player checks push button.", f"{worth} checks, current.")
    ear.hear(["Right"], "Tin Player checks push button.", "100 checks.")
    ear.hear(["space"], "space", "Tin is playing, 100 in hand.")
    ear.hear(
        ["s"],
        "s",
        "Tin is playing: 100 in hand, 0 on the layout; placing bets, copper off; "
        "bet mode Collect. 47 cards left.",
    )
    counts = ear.hear(["r"], "r", re.compile(rf"Cards to come: ((({RANKS}) [0-4](, )?)+)\."))[-1]
    if counts is not None:
        left = [int(rank.split()[1]) for rank in counts[1].split(", ")]
        if len(left) != 13 or sum(left) != 47:
            fail(f"the case keeper was told as {counts[0]!r}")
    windows_with_orca(ear, ["Tin Player checks push button.", "100 checks, current."])


def board_again(ear, keys, echo, focused):
    """Closing a window gives the board back: Orca names it and the focused control."""
    ear.hear(keys, *echo, "Dust Deal 1.0 frame.", *focused)


def options_dialog(ear, focused):
    """Options opens on OK; each group's caption is heard as the focus enters it, once."""
    ear.hear(["alt+e"], "left alt", "Options dot dot dot")
    ear.hear(["o"], "o", "Dust Deal Options dialog.", "OK push button.")
    ear.hear(["Tab"], "tab", "Cancel push button.")
    ear.hear(["Tab"], "tab", "Display panel.", "Hints check box checked.")
    ear.hear(["Tab"], "tab", "Labels check box checked.")
    ear.hear(["Tab"], "tab", "Standard Bet 2 spin button.")
    ear.hear(["Tab"], "tab", "Bets panel.", "Collect", "selected radio button")
    ear.hear(["Down"], "Maintain.", "selected radio button")
    ear.hear(["Tab"], "tab", "Players panel.", "Tin check box checked.")
    ear.hear(["shift+Tab"], "Bets panel.", "Maintain.", "selected radio button")
    # Cancelled: the bet mode stays Collect.
    board_again(ear, ["Escape"], ["escape"], focused)


def about_box(ear, focused):
    """The about box reads as its sentence, the two-word lines that carry its sense included."""
    ear.hear(["alt+h"], "left alt", "Contents dot dot dot")
    ear.hear(
        ["a"],
        "a",
        re.compile(
            r"About Dust Deal dialog The Dry Wash Boys present dot dot dot +AN EDUCATIONAL "
            r"EXPOSITION DESIGNED TO INSTRUCT THE YOUTH TO AVOID ALL FORMS OF GAMBLING "
            r"Frontier Edition, Dust Deal, Version .*"
        ),
        "Ok push button.",
    )
    board_again(ear, ["Escape"], ["escape"], focused)


def first_line_of(paragraph):
    """A line of the paragraph as the window shows it: its start, some words long."""
    return re.compile(re.escape(paragraph[:20]) + r".{20,}")


def help_read(ear, focused):
    """The help opens on its Contents with the focus in the page; the arrows read it line by
    line. Tab gives the focus to a link, which Orca names as a link, also when asked where it is;
    an arrow gives the page back, read from the caret. Enter follows the link, and Back and
    Forward tell the topic shown, without the caret's steps to it."""
    in_page = "Dust Deal Help read only document frame "
    ear.hear(["F1"], "Dust Deal Help frame.", in_page + "Dust Deal.")
    ear.hear(["Down"], first_line_of("Dust Deal is a table of faro, the banking card game"))
    ear.hear(["Tab"], "tab", "New to faro? Start here link.")
    # Keypad Enter is Orca's "where am I".
    ear.hear(["KP_Enter"], "return", "link New to faro? Start here.")
    ear.hear(["Down"], re.compile(re.escape(in_page) + r".{20,}"))
    ear.hear(["Tab"], "tab", "New to faro? Start here link.")
    ear.hear(["Return"], "return", in_page + "New to faro? Start here.")
    ear.hear(["Down"], first_line_of("The goal. Faro is played against the bank"))
    ear.hear(["alt+Left"], "left alt", "Dust Deal.")
    ear.hear(["alt+Right"], "left alt", "New to faro? Start here.")
    board_again(ear, ["Escape"], [], focused)


def view_windows(ear, focused):
    """The Odds and Statistics windows open from the View menu and Escape closes each."""
    ear.hear(["alt+v"], "left alt", "Odds.")
    ear.hear(["o"], "o", "Odds.", "Exact fractions check box not checked.")
    board_again(ear, ["Escape"], [], focused)
    ear.hear(["alt+v"], "left alt", "Odds.")
    ear.hear(["s"], "s", "Statistics.", "Plot of each player's worth after every turn.")
    board_again(ear, ["Escape"], [], focused)


def windows_with_orca(ear, focused):
    """Options, the about box, the help and the View windows, each opened and closed by keys
    alone; each time the board comes back with the focus where it was."""
    options_dialog(ear, focused)
    about_box(ear, focused)
    help_read(ear, focused)
    view_windows(ear, focused)


SCENARIOS = {"played_with_orca": played_with_orca}

if __name__ == "__main__":
    SCENARIOS[sys.argv[1]](Board(int(sys.argv[2])), Ear(sys.argv[3]))
    print(f"{sys.argv[1]}: every line Orca spoke was the expected one")
