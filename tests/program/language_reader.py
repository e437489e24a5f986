# SPDX-License-Identifier: MIT
"""Reads the running board over AT-SPI in the language it was started in.

Arguments: the language (de, es or fr) and the program's process id. The menus and a deal's
log lines must speak the language; a failed check exits with status 1.
"""

import re
import sys

import board_reader
from board_reader import Atspi, Board, act, fail, pump_events, wait_for

SPEECH = {
    "de": {
        "menus": ("Datei", "Hilfe"), "play": "Spielen",
        "log": r"Spieler Zinn beginnt mit \d+", "log pane": "Protokoll",
    },
    "es": {
        "menus": ("Archivo", "Ayuda"), "play": "Jugar",
        "log": r"Jugador Estaño empieza con \d+", "log pane": "Registro",
    },
    "fr": {
        "menus": ("Fichier", "Aide"), "play": "Jouer",
        "log": r"Le joueur Étain commence avec \d+", "log pane": "Journal",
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
            self.inserted += str(event.any_data)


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



def main():
    speech = SPEECH[sys.argv[1]]
    board_reader.TIMEOUT = 30
    speaks(Board(int(sys.argv[2])), speech)


if __name__ == "__main__":
    main()
