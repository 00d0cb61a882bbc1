"""The other half: a late import closes the ring all the same."""


def late():
    import a  # noqa: F401
