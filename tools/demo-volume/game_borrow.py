"""A game screen that plays another lesson set's row: any task of a known
kind, with `params.borrow` naming the row."""


def borrowed(row_set, row_kind, task):
    return dict(task, kind="borrowed", inner=task["kind"], borrow={"set": row_set, "kind": row_kind})


def borrowed_screen(m, task):
    import games  # the kinds table, complete once the generator runs
    params = games.GAME_KINDS[task["inner"]](m, task)
    params["borrow"] = task["borrow"]
    return params


KINDS = {"borrowed": borrowed_screen}
