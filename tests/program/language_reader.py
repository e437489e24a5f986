# SPDX-License-Identifier: MIT
"""Reads the running board over AT-SPI in the language it was started in.

Arguments: the language (de, es or fr) and the program's process id. The menus, a deal's log
lines (each closing number on the row of its words), the warning of a pull from an empty spot
and the question when a seat leaves must speak the language, their buttons in Qt's own words;
then File, Exit ends the program. A failed check exits with status 1.
"""

import re
import sys

import board_reader
from board_reader import (Atspi, Board, act, as_heard, click, descendants, fail, has_state,
                          pump_events, wait_for)

SPEECH = {
    "de": {
        "menus": ("Datei", "Hilfe"), "play": "Spielen",
        "log": r"Spieler Zinn beginnt mit \d+", "log pane": "Protokoll",
        "ace": "Einsatz Ass", "deuce": "Einsatz Zwei",
        "placing": "Einsätze setzen", "pulling": "Einsätze zurücknehmen",
        "warning": ("Warnung", "Hier liegen keine Jetons von Ihnen, die Sie zurücknehmen könnten.",
                    ["OK"]),
        "pulled nothing": "Einsatz Zwei: 0 zurückgenommen",
        "edit": "Bearbeiten", "options": "Optionen...", "options caption": "Dust-Deal-Optionen",
        "leaving seat": "Messing", "confirm options": "OK",
        "question": ("Bestätigen", "Will Spieler Messing die Partie wirklich verlassen?",
                     ["Ja", "Nein"]),
        "file": "Datei", "exit": "Beenden",
    },
    "es": {
        "menus": ("Archivo", "Ayuda"), "play": "Jugar",
        "log": r"El jugador Estaño empieza con \d+", "log pane": "Registro",
        "ace": "Apuesta al As", "deuce": "Apuesta al Dos",
        "placing": "Apostando", "pulling": "Retirando apuestas",
        "warning": ("Advertencia", "No tiene aquí fichas que retirar.", ["Aceptar"]),
        "pulled nothing": "Apuesta al Dos baja 0",
        "edit": "Edición", "options": "Opciones...", "options caption": "Opciones de Dust Deal",
        "leaving seat": "Latón", "confirm options": "Aceptar",
        "question": ("Confirmar", "¿De verdad quiere el jugador Latón dejar la partida?",
                     ["Sí", "No"]),
        "file": "Archivo", "exit": "Salir",
    },
    "fr": {
        "menus": ("Fichier", "Aide"), "play": "Jouer",
        "log": r"Le joueur Étain commence avec \d+", "log pane": "Journal",
        "ace": "Mise sur l’As", "deuce": "Mise sur le Deux",
        "placing": "Placement des mises", "pulling": "Reprise des mises",
        "warning": ("Avertissement", "Vous n’avez ici aucun jeton à reprendre.", ["OK"]),
        "pulled nothing": "Mise sur le Deux : reprise de 0",
        "edit": "Édition", "options": "Options...", "options caption": "Options de Dust Deal",
        "leaving seat": "Laiton", "confirm options": "OK",
        "question": ("Confirmer", "Le joueur Laiton veut-il vraiment quitter la partie\u202f?",
                     ["Oui", "Non"]),
        "file": "Fichier", "exit": "Quitter",
    },
}


class LogListener:
    """The text that readers are told was added to the log pane, named in the language."""

    def __init__(self, name):
        self.name = name
        self.inserted = ""
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:text-changed:insert")
        pump_events(1.0)

    def heard(self, event):
        if event.source.get_name() == self.name:
            self.inserted += as_heard(str(event.any_data))


def showing(node):
    return has_state(node, Atspi.StateType.SHOWING)


def window(board, role, caption):
    """The program's window of that role and caption, once it shows."""
    found = []

    def shown():
        found[:] = [node for node in board.all()
                    if node.get_role_name() == role and node.get_name() == caption
                    and showing(node)]
        return bool(found)

    wait_for(f"a {role} captioned {caption!r}", shown)
    return found[0]


def child(parent, name, role):
    found = [node for node in descendants(parent)
             if node.get_name() == name and node.get_role_name() == role]
    if not found:
        fail(f"no {role} named {name!r} in {parent.get_name()!r}")
    return found[0]


def choose_menu_item(board, menu, item):
    """Clicks the menu's title, then the item once its menu shows."""
    click(board.find(menu, "menu item"))
    entry = board.find(item, "menu item")
    wait_for(f"the menu item {item!r} shown", lambda: showing(entry))
    click(entry)


def read_box(board, box):
    """Checks the message box's caption, text and buttons, and returns its buttons by name."""
    caption, text, buttons = box
    alert = window(board, "alert", caption)
    texts = [node.get_name() for node in descendants(alert)
             if node.get_role_name() == "label" and node.get_name()]
    if texts != [text]:
        fail(f"the box {caption!r} reads {texts}, expected {[text]}")
    found = {node.get_name(): node for node in descendants(alert)
             if node.get_role_name() == "push button"}
    if sorted(found) != sorted(buttons):
        fail(f"the box {caption!r} has the buttons {sorted(found)}, expected {sorted(buttons)}")
    return alert, found


def close_box(alert, button):
    act(button)
    wait_for(f"the box {alert.get_name()!r} closed", lambda: not showing(alert))


def menu_titles(board):
    bars = [node for node in board.all() if node.get_role_name() == "menu bar"]
    if not bars:
        fail("no menu bar")
    bar = bars[0]
    return [bar.get_child_at_index(i).get_name() for i in range(bar.get_child_count())]


def speaks(board, speech):
    titles = menu_titles(board)
    if not titles or (titles[0], titles[-1]) != speech["menus"]:
        fail(f"the menus read {titles}")

    log = LogListener(speech["log pane"])
    act(board.find(speech["play"]))
    wait_for(f"a line like {speech['log']!r} on the log",
             lambda: re.search(speech["log"], log.inserted) is not None)
    if "player" in log.inserted or " bet " in log.inserted:
        fail(f"English on the log: {log.inserted!r}")


def keeps_numbers_on_their_rows(board, speech):
    """Each line of the turn's log that ends in a number shows that number on the row of the
    word before it: a wrapped line never leaves its number alone."""
    pane = board.find(speech["log pane"], "text")
    text = pane.get_text(0, pane.get_character_count())
    offset, numbers = 0, 0
    for line in re.split("\n|\u2029", text):
        closing = re.search(r"(\S)[ \u00a0\u202f](-?\d+)$", line)
        if closing:
            numbers += 1
            word, number = (pane.get_character_extents(offset + closing.start(group),
                                                       Atspi.CoordType.WINDOW)
                            for group in (1, 2))
            if word.y != number.y:
                fail(f"the log line {as_heard(line)!r} leaves its number alone on a row")
        offset += len(line) + 1
    if numbers == 0:
        fail(f"no log line ends in a number: {as_heard(text)!r}")


def warns_of_an_empty_pull(board, speech):
    """A bet on the Ace lets Tin switch to pulling; a pull from the empty Deuce is warned of."""
    act(board.find(speech["ace"]))
    act(board.find(speech["placing"]))
    pulling = board.find(speech["pulling"])
    wait_for("the board in pulling mode", lambda: showing(pulling))
    log = LogListener(speech["log pane"])
    click(board.find(speech["deuce"]))
    alert, buttons = read_box(board, speech["warning"])
    close_box(alert, buttons[speech["warning"][2][0]])
    wait_for(f"the line {speech['pulled nothing']!r} on the log",
             lambda: speech["pulled nothing"] in log.inserted)


def asks_the_leaving_seat(board, speech):
    """Brass unchecked in the options and the dialog confirmed: Brass is asked, and stays."""
    choose_menu_item(board, speech["edit"], speech["options"])
    dialog = window(board, "dialog", speech["options caption"])
    seat = child(dialog, speech["leaving seat"], "check box")
    act(seat, "toggle")
    wait_for("the seat's box unchecked", lambda: not has_state(seat, Atspi.StateType.CHECKED))
    click(child(dialog, speech["confirm options"], "push button"))
    alert, buttons = read_box(board, speech["question"])
    close_box(alert, buttons[speech["question"][2][1]])
    wait_for("the options dialog closed", lambda: not showing(dialog))


def main():
    speech = SPEECH[sys.argv[1]]
    board_reader.TIMEOUT = 30
    board = Board(int(sys.argv[2]))
    speaks(board, speech)
    keeps_numbers_on_their_rows(board, speech)
    warns_of_an_empty_pull(board, speech)
    asks_the_leaving_seat(board, speech)
    choose_menu_item(board, speech["file"], speech["exit"])


if __name__ == "__main__":
    main()
