"""The exploration family: the exploration screen (tanmi) of each lesson.

None are written yet; a lesson's menu entry that finds no movie leaves the menu
as it is. Screens of this family go here, with their data, in the form of
games.py: plan() returns the lesson's movies and intro texts by path.
"""


def plan(lesson, folder):
    """The lesson's exploration movies and their intro texts, by path."""
    return {}, {}
