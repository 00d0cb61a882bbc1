"""Screens that play another lesson set's row: any kind of screen, with
params.borrow naming the row (`{"set": 3, "kind": "game2"}`)."""


def borrowed(row_set, row_kind, task):
    return dict(task, kind="borrowed", inner=task["kind"], borrow={"set": row_set, "kind": row_kind})


def borrowed_screen(m, task):
    import games as G  # the screen kinds; imported late, games imports this module

    params = G.GAME_KINDS[task["inner"]](m, task)
    params["borrow"] = task["borrow"]
    return params


KINDS = {"borrowed": borrowed_screen}
