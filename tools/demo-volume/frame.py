"""Pieces every activity screen shares, whatever its family: the standard
buttons, the chain buttons of a screen's place in its chain, the title."""

import art as A
from movie import text
from svg import INK

W, H = A.W, A.H
FPS = 24

# Standard buttons: name -> (colour, icon, x, y, size)
BUTTONS = {
    "btnReturn": ("#e67e22", "back", 20, 612, 92),
    "btnIntro": ("#3498db", "speaker", 124, 612, 92),
    "btnRestart": ("#9b59b6", "restart", 492, 612, 92),
    "btnCheck": ("#27ae60", "check", 596, 604, 104),
    "btnPrev": ("#16a085", "prev", 1064, 612, 92),
    "btnNext": ("#16a085", "next", 1168, 612, 92),
}


def standard_buttons(m, names, depth=90):
    for i, name in enumerate(names):
        colour, icon, x, y, size = BUTTONS[name]
        if name == "btnIntro":
            idle = m.art("intro_idle", A.round_button(colour, A.ICONS["speaker"] + A.ICONS["waves1"], size))
            active = m.art("intro_active", A.round_button("#f39c12", A.ICONS["speaker"] + A.ICONS["waves2"], size,
                                                          ring="#fff3b0"))
            sym = m.states("IntroButton", [idle, active])
        else:
            sym = m.states(name[3:] + "Button", [m.art(name, A.round_button(colour, A.ICONS[icon], size))])
        m.root.place(depth + i, symbol=sym, name=name, x=x, y=y)


def chain_buttons(index, count):
    names = ["btnReturn", "btnIntro", "btnRestart", "btnCheck"]
    if index > 0:
        names.append("btnPrev")
    if index < count - 1:
        names.append("btnNext")
    return names


def screen_title(m, words, depth=80):
    m.root.place(depth, text=text(words, 38, INK, "center", 620, 56), x=330, y=16, mouse=False)
