"""Named colours the lesson data shares."""

RED = "#e74c3c"
YELLOW = "#f1c40f"
GREEN = "#2ecc71"
BLUE = "#3498db"
SKY = "#85c1e9"
BROWN = "#a0522d"
WHITE = "#ffffff"
