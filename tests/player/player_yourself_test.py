#!/usr/bin/python3
"""Sorting it yourself in bubble_trace --play, under a pseudo-terminal read by pyte: each way
a sort made by hand ends (a right s, a wrong s with the fix, giving up in a test, q, Ctrl-D and
Ctrl-C amid the sort), and for each the teacher's line that the player writes out once it is
left, on one line, run by sh: it replays to the count the screen said. What each key does to
the mode is tested in C++ (player_yourself_test.cpp); here, what needs a terminal. Every
wait is for the screen to show something, never a sleep.

Usage: tests/player/player_yourself_test.py path/to/bubble_trace
Exits with 77 (skipped) without pyte (python3-pyte), except in CI.
"""
import os
import re
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from player_test import KEYS, PROGRAM, QUIT, Terminal, say, say_count  # noqa: E402

KEYS.update({"m": b"m", "g": b"g"})  # the mode's keys that watching has no use for

VALUES = [2, 1]


class SortItYourselfTest(unittest.TestCase):
    def start(self, choice="with the fix"):
        """The player on VALUES at 80 by 24, in the mode, with choice made by m."""
        terminal = Terminal([PROGRAM, "--play", "--", *map(str, VALUES)], columns=80, rows=24)
        self.addCleanup(terminal.close)
        terminal.wait_for(QUIT)
        terminal.tap("y")
        presses = {"with the fix": 0, "with undo": 1, "as a test": 2}[choice]
        for _ in range(presses):
            terminal.tap("m")
        terminal.wait_for(self.title(choice, 1))
        return terminal

    def title(self, choice, passes):
        name = {"with the fix": "fix", "with undo": "undo", "as a test": "test"}[choice]
        return say("yourself.title", "both", say(f"yourself.choice.{name}"), str(passes))

    def moves(self, terminal, *steps):
        """Each step a key and what the screen shows once the key is taken."""
        for key, shown in steps:
            terminal.tap(key)
            terminal.wait_for(shown)

    def count_on(self, terminal):
        """The count of right moves that the screen shows, under the answer."""
        return next(line for line in terminal.lines() if re.match(r"^right \d+ of \d+", line))

    def written_line(self, terminal):
        """The teacher's line written out on leaving: whole on one line of its own, after the
        player's screen is gone."""
        after = terminal.raw[terminal.raw.rfind(b"\x1b[?1049l") :].decode()
        after = re.sub(r"\x1b(\[[0-9;?]*[A-Za-z]|[=>])", "", after)  # the terminal restored
        lines = [line for line in re.split("[\r\n]", after) if line.startswith("bubble_trace ")]
        self.assertEqual(len(lines), 1, repr(after))
        self.assertIn(f"{lines[0]}\r\n", after, "a line of its own")
        return lines[0]

    def replayed_count(self, line):
        """The count that the line says when sh runs it."""
        replayed = subprocess.run(
            ["sh", "-c", line],
            env={**os.environ, "PATH": f"{os.path.dirname(PROGRAM)}:/usr/bin:/bin"},
            capture_output=True,
            text=True,
            check=True,
        ).stdout.splitlines()
        return next(line for line in replayed if re.match(r"^right \d+ of \d+", line))

    def leave(self, terminal, key="q"):
        terminal.tap("y")
        terminal.wait_for(QUIT)
        terminal.tap(key)
        self.assertEqual(terminal.finish(), 0)

    def test_a_right_s_ends_the_sort_and_its_line_replays(self):
        terminal = self.start()
        self.moves(
            terminal,
            ("x", say("moves.right", "1", "x0")),
            ("e", say("moves.right", "1", "e")),
            ("s", say("moves.right", "2", "s")),
        )
        line = "bubble_trace --fix --form both --moves 'x0 e s' 2 1"
        terminal.wait_for(line)
        count = self.count_on(terminal)
        self.assertEqual(count, say("moves.count", "3", "3"))
        self.leave(terminal)
        self.assertEqual(self.written_line(terminal), line)
        self.assertEqual(self.replayed_count(line), count)

    def test_a_wrong_s_with_the_fix_ends_nothing(self):
        terminal = self.start()
        wrong = say("moves.wrong", "1", "s", "").rstrip()
        self.moves(terminal, ("x", say("moves.right", "1", "x0")), ("s", wrong))
        terminal.wait_for(self.title("with the fix", 2))
        self.assertNotIn(say("yourself.replay").split(",")[0], terminal.text())
        self.moves(terminal, ("s", say("moves.right", "2", "s")))
        line = "bubble_trace --fix --form both --moves 'x0 s s' 2 1"
        terminal.wait_for(line)
        count = self.count_on(terminal)
        self.assertEqual(count, say("moves.count", "2", "3"))
        self.leave(terminal)
        self.assertEqual(self.written_line(terminal), line)
        self.assertEqual(self.replayed_count(line), count)

    def test_giving_up_a_test_judges_every_move_and_marks_the_wrong(self):
        """Nothing says right or wrong until g: then the moves, the wrong one marked, its
        answer, the count with the move taken back, and the line without --fix."""
        terminal = self.start("as a test")
        self.moves(
            terminal,
            ("k", say("yourself.move", "1", "k0")),
            ("u", say("yourself.takenBack", "k0")),
            ("x", say("yourself.move", "1", "x0")),
        )
        self.assertNotIn(say("moves.right", "1", "x0"), terminal.text())
        self.assertIn(say_count("yourself.movesSoFar", 1), terminal.text())
        terminal.tap("g")
        marked = say("yourself.marked", "✗", "✗k0 u x0")
        terminal.wait_for(marked)
        line = "bubble_trace --form both --moves 'k0 u x0' 2 1"
        terminal.wait_for(line)
        count = self.count_on(terminal)
        self.assertEqual(self.replayed_count(line), count)
        # The mark's cells are painted as an exchanged pair is: in colour as well.
        row = next(i for i, text in enumerate(terminal.lines()) if text.startswith(marked[:10]))
        column = terminal.lines()[row].index("✗k0")
        self.assertEqual(terminal.screen.buffer[row][column + 1].bold, True)
        self.leave(terminal)
        self.assertEqual(self.written_line(terminal), line)

    def test_every_way_out_amid_a_sort_keeps_its_line(self):
        """q with undo chosen, Ctrl-D with the fix, Ctrl-C in a test: the line of the moves
        made so far is written out, and replays to the count the screen said (in a test,
        which says no count, to as many moves)."""
        wrong = say("moves.wrong", "1", "k0", "").rstrip()
        ways = [
            (
                "q",
                "with undo",
                [("k", wrong), ("u", say("yourself.takenBack", "k0")), ("x", "x0 — ")],
                "bubble_trace --form both --moves 'k0 u x0' 2 1",
            ),
            (
                "ctrl-d",
                "with the fix",
                [("k", wrong)],
                "bubble_trace --fix --form both --moves 'k0' 2 1",
            ),
            (
                "ctrl-c",
                "as a test",
                [("x", say_count("yourself.movesSoFar", 1))],
                "bubble_trace --form both --moves 'x0' 2 1",
            ),
        ]
        for way, choice, steps, line in ways:
            with self.subTest(way=way):
                terminal = self.start(choice)
                self.moves(terminal, *steps)
                told = None if choice == "as a test" else self.count_on(terminal)
                terminal.tap(way)
                self.assertEqual(terminal.finish(), -signal.SIGINT if way == "ctrl-c" else 0)
                self.assertEqual(self.written_line(terminal), line)
                count = self.replayed_count(line)
                if told is None:
                    self.assertRegex(count, r"^right \d+ of 1$")
                else:
                    self.assertEqual(count, told)


if __name__ == "__main__":
    if PROGRAM is None:
        print("usage: tests/player/player_yourself_test.py path/to/bubble_trace")
        sys.exit(2)
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
