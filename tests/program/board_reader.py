# SPDX-License-Identifier: MIT
"""Plays the running board as a screen reader user would, reading it over AT-SPI alone.

Scenarios (the first argument; the second is the program's process id):
  played_over_atspi   every action is an AT-SPI action on the board's controls;
  played_by_keyboard  every action is a key typed with xdotool; AT-SPI only reads the board;
  played_zoomed       the board at 2x: the mouse clicks each control where the reader says it
                      lies, and Ctrl+Minus and Ctrl+Plus move every control with the board;
  read_from_the_cache a reader that keeps what it read, as Orca's AT-SPI library does, and
                      learns of changes from the events alone: after each key it reads every
                      spot, stack and card as the board shows it.
A failed check prints what was expected and exits with status 1.
"""

import os
import re
import signal
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 20
RANKS = "Ace|Deuce|Trey|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King"
CARD = rf"({RANKS}) of (Spades|Clubs|Hearts|Diamonds)"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def as_heard(text):
    """The text as a reader speaks it: a no-break space, which keeps a line's closing number on
    its row, is a space."""
    return text.replace("\u00a0", " ").replace("\u202f", " ")


def pump_events(seconds=0.0):
    """Lets AT-SPI deliver what has arrived (and Qt learn of our listeners)."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.05)


def wait_for(what, predicate):
    deadline = time.monotonic() + TIMEOUT
    while True:
        pump_events()
        try:
            if predicate():
                return
        except GLib.Error:
            pass  # an object went away while being read; read again
        if time.monotonic() >= deadline:
            fail(f"timed out waiting for {what}")
        time.sleep(0.1)


def find_application(pid):
    found = []

    def application():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                found.append(app)
                return True
        return False

    wait_for(f"the program {pid} on the accessibility bus", application)
    return found[0]


def descendants(node):
    """The object and everything under it, depth first."""
    todo = [node]
    while todo:
        node = todo.pop()
        yield node
        children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
        todo.extend(reversed([child for child in children if child is not None]))


class Board:
    def __init__(self, pid):
        self.app = find_application(pid)

    def all(self):
        """Every object of the program, depth first."""
        return descendants(self.app)

    def find(self, name, role="push button"):
        found = []

        def present():
            for node in self.all():
                if node.get_name() == name and node.get_role_name() == role:
                    found.append(node)
                    return True
            return False

        wait_for(f"a {role} named {name!r}", present)
        return found[0]

    def find_named(self, pattern):
        """The one object whose name matches the pattern, now."""
        matches = [node for node in self.all() if re.fullmatch(pattern, node.get_name() or "")]
        if len(matches) != 1:
            fail(f"{len(matches)} objects named like {pattern!r}")
        return matches[0]


def has_state(node, state):
    return node.get_state_set().contains(state)


def action_names(node):
    """The object's actions, in lower case."""
    # Its replacement, atspi_action_get_name, is hidden behind Accessible.get_name in the bindings.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return [Atspi.Action.get_action_name(node, i).lower() for i in range(node.get_n_actions())]


def act(node, action="press"):
    """Runs the named action of the object: a button's press, a check box's toggle."""
    names = action_names(node)
    if action not in names:
        fail(f"{node.get_name()!r} has no {action} action")
    node.do_action(names.index(action))


def expect_description(node, text):
    wait_for(f"{node.get_name()!r} to read {text!r}, not {node.get_description()!r}",
             lambda: node.get_description() == text)


def expect_focus(node):
    wait_for(f"the focus on {node.get_name()!r}", lambda: has_state(node, Atspi.StateType.FOCUSED))


def expect_cards_and_case_keeper(board, cards_shown):
    case_keeper = board.find("Case keeper", "image")

    def counted():
        ranks = case_keeper.get_description().split("; ")
        counts = [re.fullmatch(rf"({RANKS}) (\d) shown, (\d) left", rank) for rank in ranks]
        if len(counts) != 13 or not all(counts):
            fail(f"the case keeper reads {case_keeper.get_description()!r}")
        if any(int(count[2]) + int(count[3]) != 4 for count in counts):
            fail(f"the case keeper's counts do not add up: {case_keeper.get_description()!r}")
        return sum(int(count[2]) for count in counts) == cards_shown

    wait_for(f"the case keeper to count {cards_shown} cards", counted)
    player = board.find_named(rf"Player's card: {CARD}")
    banker = board.find_named(rf"Banker's card: {CARD}")
    if not has_state(banker, Atspi.StateType.SHOWING):
        fail("the banker's card is named but not shown")
    return player.get_name(), banker.get_name()


def expect_current_seat(board, seat, other):
    current = board.find(f"{seat} Player checks")
    wait_for(f"{seat}'s stack selected", lambda: has_state(current, Atspi.StateType.SELECTED))
    if has_state(board.find(f"{other} Player checks"), Atspi.StateType.SELECTED):
        fail(f"{other}'s stack is still selected")
    return current


class LogListener:
    """The text that readers are told was added to the log pane."""

    def __init__(self):
        self.inserted = ""
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:text-changed:insert")
        pump_events(1.0)

    def heard(self, event):
        if event.source.get_name() == "Log":
            self.inserted += as_heard(str(event.any_data))


def played_over_atspi(board):
    ace = board.find("Ace bet")
    expect_description(ace, "no bets")
    act(ace)
    expect_description(ace, "Tin 2")

    log = LogListener()
    act(board.find("Play"))
    wait_for("the turn's lines announced on the log pane",
             lambda: "Tin player starts 98" in log.inserted and "Brass player" in log.inserted)
    log_pane = board.find("Log", "text")
    text = as_heard(log_pane.get_text(0, log_pane.get_character_count()))
    for line in text.splitlines():
        if line not in log.inserted:
            fail(f"the log line {line!r} was never announced")
    expect_cards_and_case_keeper(board, 3)

    brass = board.find("Brass Player checks")
    expect_description(brass, "100 checks")
    # Every action a stack offers does something: no Increase or Decrease of a value.
    if action_names(brass) != ["press", "setfocus"]:
        fail(f"Brass's stack offers the actions {action_names(brass)!r}")
    act(brass)
    expect_current_seat(board, "Brass", "Tin")
    act(ace)
    wait_for("Brass's bet on the Ace", lambda: "Brass 2" in ace.get_description())
    expect_description(brass, "98 checks, current")

    copper = board.find("Copper to bet to lose", "check box")
    act(copper, "toggle")
    wait_for("the copper button checked", lambda: has_state(copper, Atspi.StateType.CHECKED))
    act(ace)
    wait_for("Brass's bet coppered", lambda: "Brass 2, coppered" in ace.get_description())
    if has_state(copper, Atspi.StateType.CHECKED):
        fail("the copper button stays checked after the copper went on the bet")

    # Help, Contents opens a window whose page reads as a document.
    act(board.find("Contents...", "menu item"), "press")
    help_window = board.find("Dust Deal Help", "frame")
    document = next((help_window.get_child_at_index(i)
                     for i in range(help_window.get_child_count())
                     if help_window.get_child_at_index(i).get_role_name() == "document frame"),
                    None)
    if document is None:
        fail("the help window holds no document")
    page = document.get_text(0, document.get_character_count())
    if "Keys" not in page or "soda" not in page:
        fail(f"the help document reads {page[:80]!r}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def click(node):
    """A left click with the mouse in the middle of the object, where the reader says it lies.

    For a command that opens a modal box: an AT-SPI action waits for the program's reply, which
    comes only once the box is closed again.
    """
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    if extents.width <= 0 or extents.height <= 0:
        fail(f"{node.get_name()!r} has no place on the screen")
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def played_by_keyboard(board):
    expect_focus(board.find("Play"))
    keys("Tab", "Tab", "Tab")
    ace = board.find("Ace bet")
    expect_focus(ace)
    keys("space")
    expect_description(ace, "Tin 2")
    keys("Left")
    pair = board.find("Ace & Deuce bet")
    expect_focus(pair)
    keys("Return")
    expect_description(pair, "Tin 2")

    keys("d")
    expect_cards_and_case_keeper(board, 3)
    keys("n")
    expect_current_seat(board, "Brass", "Tin")
    keys("space")
    wait_for("Brass's bet on the pair", lambda: "Brass 2" in pair.get_description())
    keys("b")
    expect_current_seat(board, "Tin", "Brass")

    copper = board.find("Copper to bet to lose", "check box")
    keys("c")
    wait_for("the copper button checked", lambda: has_state(copper, Atspi.StateType.CHECKED))
    keys("shift")
    wait_for("the copper button unchecked", lambda: not has_state(copper, Atspi.StateType.CHECKED))

    # Tab reaches the log and Shift+Tab comes back to the spot; the arrow keys on the buttons
    # stay on the buttons.
    keys("Tab")
    expect_focus(board.find("Log", "text"))
    keys("Down", "Down", "shift+Tab")
    expect_focus(pair)
    keys("shift+Tab")
    expect_focus(copper)
    keys("Right")
    expect_focus(board.find("Placing bets"))
    keys("Right", "Right", "Down")
    play = board.find("Play")
    expect_focus(play)
    keys("d")
    expect_cards_and_case_keeper(board, 5)
    if not has_state(play, Atspi.StateType.FOCUSED):
        fail("the arrow keys took the focus off the buttons")


def expect_size(node, size):
    def sized():
        extents = node.get_extents(Atspi.CoordType.SCREEN)
        return (extents.width, extents.height) == (size, size)

    wait_for(f"{node.get_name()!r} read as {size} pixels square", sized)


def played_zoomed(board):
    ace = board.find("Ace bet")
    expect_size(ace, 64)
    click(ace)
    expect_description(ace, "Tin 2")
    pair = board.find("Ace & Deuce bet")
    click(pair)
    expect_description(pair, "Tin 2")
    click(board.find("Brass Player checks"))
    expect_current_seat(board, "Brass", "Tin")
    click(ace)
    expect_description(ace, "Tin 2; Brass 2")

    keys("ctrl+minus")
    expect_size(ace, 32)
    click(ace)
    expect_description(ace, "Tin 2; Brass 4")
    keys("ctrl+plus")
    expect_size(ace, 64)
    click(board.find("Tin Player checks"))
    expect_current_seat(board, "Tin", "Brass")
    click(pair)
    expect_description(pair, "Tin 4")


def read_from_the_cache(board):
    """AT-SPI keeps each name and description it has read while its event loop runs, and takes
    changes from the events: one the board held back or merged wrongly leaves it reading an old
    text. Read while the program is stopped, the texts must still come, or nothing was cached."""
    pid = board.app.get_process_id()
    buttons = ("Play", "Placing bets", "Pulling bets")
    watched = [node for node in board.all()
               if node.get_role_name() == "push button" and node.get_name() not in buttons
               or re.fullmatch(rf"Case keeper|Soda: {CARD}", node.get_name() or "")]
    listener = Atspi.EventListener.new(lambda event: None)
    for event_type in ("object:property-change", "object:state-changed", "object:text-changed"):
        listener.register(event_type)
    steps = [("Tab", "Tab", "Tab", "space", "Left", "space", "n", "space", "Right", "Return"),
             ("d",), ("space", "Left", "space", "b", "space"), ("d",), ("c", "Right", "space"),
             ("d",), ("n", "n", "space"), ("d",)]
    problems = []

    def texts():
        return [(node.get_name(), node.get_description()) for node in watched]

    def compare(step):
        kept = texts()
        os.kill(pid, signal.SIGSTOP)
        try:
            if texts() != kept:
                problems.append(f"after {step}: the cache changed while the program was stopped")
        except GLib.Error:
            problems.append("the reader's cache is not in use: a read asked the stopped program")
        finally:
            os.kill(pid, signal.SIGCONT)
        for node in watched:
            node.clear_cache()
        stale = [(old, new) for old, new in zip(kept, texts()) if old != new]
        if stale:
            problems.append(f"after {step}: kept {stale[0][0]!r}, the board shows {stale[0][1]!r}")

    def next_step(done=[]):
        if done:
            compare(" ".join(done[-1]))
        if len(done) == len(steps) or problems:
            Atspi.event_quit()
            return False
        texts()
        done.append(steps[len(done)])
        keys(*done[-1])
        return True

    GLib.timeout_add(1500, next_step)
    Atspi.event_main()
    if len(watched) != 54 + 7 + 2:
        fail(f"{len(watched)} spots, stacks, case keeper and soda found")
    if problems:
        fail(problems[0])


SCENARIOS = {"played_over_atspi": played_over_atspi, "played_by_keyboard": played_by_keyboard,
             "played_zoomed": played_zoomed, "read_from_the_cache": read_from_the_cache}

if __name__ == "__main__":
    SCENARIOS[sys.argv[1]](Board(int(sys.argv[2])))
    print(f"{sys.argv[1]}: all checks passed")
