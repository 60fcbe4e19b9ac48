#!/usr/bin/python3
"""Draws the README's picture of bubble_trace --play: the demonstration's six values at
step 9, in an 80 by 24 terminal, as the terminal emulator of the player's test (pyte)
shows it, rendered to SVG; block characters are drawn as the rectangles they stand for.

Usage: tools/player_picture.py path/to/bubble_trace out.svg
"""
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(
    0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "player")
)
from player_test import Terminal  # noqa: E402  (the same terminal as the test's)

COLUMNS, ROWS, WIDTH, HEIGHT = 80, 24, 9, 18
COLOURS = {"default": "#1b1b1b", "red": "#c4122f", "yellow": "#a35f00"}
PAPER = "#fdfdfd"
LOWER = " ▁▂▃▄▅▆▇█"


def picture(screen):
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * WIDTH + 16}" '
        f'height="{ROWS * HEIGHT + 16}" '
        f'viewBox="-8 -8 {COLUMNS * WIDTH + 16} {ROWS * HEIGHT + 16}" '
        'font-family="DejaVu Sans Mono, monospace" font-size="14">',
        "<title>bubble_trace --play 7 2 3 8 9 1 at step 9, in an 80 by 24 terminal</title>",
        f'<rect x="-8" y="-8" width="{COLUMNS * WIDTH + 16}" '
        f'height="{ROWS * HEIGHT + 16}" fill="{PAPER}"/>',
    ]
    for y in range(ROWS):
        for x in range(COLUMNS):
            cell = screen.buffer[y][x]
            ink = COLOURS.get(cell.fg, COLOURS["default"])
            left, top = x * WIDTH, y * HEIGHT
            if cell.data in LOWER[1:]:
                eighths = LOWER.index(cell.data)
                if cell.reverse:  # the upper part of the cell
                    parts.append(
                        f'<rect x="{left}" y="{top}" width="{WIDTH}" '
                        f'height="{HEIGHT * (8 - eighths) / 8:g}" fill="{ink}"/>'
                    )
                else:
                    height = HEIGHT * eighths / 8
                    parts.append(
                        f'<rect x="{left}" y="{top + HEIGHT - height:g}" width="{WIDTH}" '
                        f'height="{height:g}" fill="{ink}"/>'
                    )
            elif cell.data == "─":
                parts.append(
                    f'<rect x="{left}" y="{top + HEIGHT / 2 - 0.5:g}" '
                    f'width="{WIDTH}" height="1" fill="{ink}"/>'
                )
            elif cell.data.strip():
                weight = ' font-weight="bold"' if cell.bold else ""
                parts.append(
                    f'<text x="{left}" y="{top + HEIGHT - 4}" '
                    f'fill="{ink}"{weight}>{escape(cell.data)}</text>'
                )
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    program, output = sys.argv[1], sys.argv[2]
    terminal = Terminal(
        [program, "--play", "7", "2", "3", "8", "9", "1"], columns=COLUMNS, rows=ROWS
    )
    try:
        terminal.wait_for("q quit")
        terminal.press(*["right"] * 9)
        drawn = picture(terminal.screen)
        terminal.press("q")
        terminal.finish()
    finally:
        terminal.close()
    with open(output, "w", encoding="utf-8") as file:
        file.write(drawn)
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
