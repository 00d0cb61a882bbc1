"""Half of a ring that check-demo-imports must find."""
import b  # noqa: F401
