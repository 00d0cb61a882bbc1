"""The practice family: each lesson's practice screen (baobao), one task on
one picture, as data: lesson number -> (title, backdrop, screen function,
spoken instruction). The screen functions live in the practice_*.py modules;
each places its elements and returns the movie's params.
"""

import art as A
import practice_bins as B
import practice_path as W
import practice_pen as P
import practice_shapes as H
import practice_shared as S
from frame import screen_title, standard_buttons

# Lesson sets whose practice screen has no check button. Set 13's drawing
# board has one, which the screen leaves without behaviour.
NO_CHECK = {15}

PRACTICE = {
    1: ("Sort by colour", "meadow", B.sort_by_colour,
         "Put each thing into the basket of its colour, then press the tick."),
    2: ("Find the same animal", "meadow", S.join_babies,
         "Join each animal to the same animal on the other side, then press the tick."),
    3: ("Fill the baskets", "garden", S.fill_baskets,
         "Put as many apples in each basket as it has dots, then press the tick."),
    4: ("Fish in the ponds", "beach", B.fish_in_ponds,
         "Put as many fish in each pond as it has dots, then press the tick."),
    5: ("Shapes in their holes", "sky", S.fill_shapes,
         "Drag each shape into the hole of its shape and leave the star out, then press the tick."),
    6: ("Two carrots, please", "garden", B.flowers_in_pot,
         "Put two carrots in the basket, then press the tick."),
    7: ("How many chicks?", "meadow", S.count_ducks,
         "Count the chicks and drag that number into the box, then press the tick."),
    8: ("Count them", "garden", S.count_two,
         "Count the apples and the fish and drag each number into the box below, then press the tick."),
    9: ("Find the fish", "beach", S.tap_fish,
         "Tap the magic wand, then tap every fish and press the tick."),
    10: ("Clouds in the sky", "sky", S.clouds_in_sky,
         "Drag the three clouds onto the places in the sky, then press the tick."),
    11: ("Colour me like the picture", "garden", P.dress_the_child,
         "Dip the pen in a pot, colour the clothes like the little picture, then press the tick."),
    12: ("Sort by colour", "meadow", S.sort_colours,
         "Put each picture in the circle of its colour, then press the tick."),
    13: ("Draw a picture", "sky", S.drawing_board,
         "Pick a colour and a pen, then draw anything you like on the board."),
    14: ("Help the frog home", "river", W.frog_path,
         "Tap the lily pads with the yellow flowers to help the frog home, then press the tick."),
    15: ("Colour the band", "sky", P.colour_the_band,
         "Dip the pen in a colour and paint the drum, the sticks and the trumpet."),
    16: ("Find the shadows", "meadow", H.season_things,
         "Drag each picture onto its grey shadow, then press the tick."),
    17: ("Find the shadows", "sky", H.rainbow_things,
         "Drag each animal onto its grey shadow, then press the tick."),
    18: ("Tidy the shelf", "garden", H.kitchen_shelf,
         "Put the cups on the cup shadows and the plates on the plate shadows, then press the tick."),
    19: ("Bugs on their shadows", "garden", S.bugs_home,
         "Drag each little animal onto its shadow, then press the tick."),
    20: ("Colour the balloons", "sky", S.colour_balloons,
         "Tap a paint pot, then tap each balloon to give it the colour of its ribbon."),
}


def practice_movie(lesson_set, title, backdrop, screen):
    m = S.Movie(cls="baobao")
    # The backdrop takes the pointer, so a click beside an element stops at the screen.
    m.root.place(1, art=m.art("backdrop", A.backdrop(backdrop)))
    m.params = screen(m)
    screen_title(m, title)
    buttons = ["btnReturn", "btnIntro", "btnRestart"]
    if lesson_set not in NO_CHECK:
        buttons.append("btnCheck")
    standard_buttons(m, buttons)
    return m


def plan(lesson, folder):
    """The lesson's practice movie and its intro text, by path."""
    entry = PRACTICE.get(lesson["number"])
    if not entry:
        return {}, {}
    title, backdrop, screen, intro = entry
    path = "%s/baobao.movie" % folder
    return ({path: practice_movie(lesson["set"], title, backdrop, screen)},
            {"%s/Sounds/Baobao_Intro.mp3" % folder: intro})
