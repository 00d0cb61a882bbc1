"""The starter volume an author copies (`tadpole --new-volume DIR`): the
launcher, one lesson with its menu and whatever screens the demo's lesson 1
has, the six feedback movies and the shared sounds, with a chain of four games
that shows one of each common mechanic. Games the lesson's own set does not
have borrow another set's row (`params.borrow`), as an author's lesson would.
"""

import games

# game<k> of the starter's chain: (lesson of the demo volume, its game index,
# the row it plays when that is not the starter lesson's own).
CHAIN = [
    (1, 0, None),                              # linking pairs
    (1, 1, None),                              # painting with a palette
    (2, 0, {"set": 2, "kind": "game1"}),       # toggling pictures
    (2, 2, {"set": 2, "kind": "game3"}),       # linking behind a colour picker
]


def lessons(all_lessons):
    """Only the first lesson."""
    return all_lessons[:1]


def games_plan(folder):
    """The starter lesson's game movies and intro texts, replacing the demo's."""
    movies, texts = {}, {}
    for i, (lesson, index, borrow) in enumerate(CHAIN):
        task = games.GAMES[lesson][index]
        movie = games.game_movie(i, len(CHAIN), task)
        if borrow:
            movie.params = dict(movie.params, borrow=borrow)
        movies["%s/game%d.movie" % (folder, i + 1)] = movie
        texts["%s/Sounds/Game%d_Intro.mp3" % (folder, i + 1)] = task["intro"]
    return movies, texts
