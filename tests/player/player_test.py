#!/usr/bin/python3
"""bubble_trace --play under a pseudo-terminal, with keys written into it and the screen
read as a terminal emulator (pyte) shows it: after each key the step, its pass, the
counters and the marks are those of bubble_trace --steps for the same values; a resize
redraws; and every way out (q, the end of input, Ctrl-C, Ctrl-\\, SIGTERM, SIGHUP) leaves
the terminal as it found it: its modes, the main screen, the cursor shown. Ctrl-Z suspends
it under a shell with the terminal restored, and fg brings it back. What each key does to
the playback is tested in C++ (player_playback_test.cpp); here, what needs a terminal.

Usage: tests/player/player_test.py path/to/bubble_trace [--part=K/N | tests...]
Exits with 77 (skipped) without pyte (python3-pyte), except in CI.
"""
import fcntl
import gettext
import json
import os
import pty
import random
import re
import resource
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

try:
    import pyte
except ImportError:
    print("pyte is missing: apt-get install python3-pyte")
    sys.exit(1 if os.environ.get("CI") else 77)

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else None
KEYS = {
    "right": b"\x1bOC",
    "left": b"\x1bOD",
    "home": b"\x1bOH",
    "end": b"\x1bOF",
    "pagedown": b"\x1b[6~",
    "pageup": b"\x1b[5~",
    "space": b" ",
    "q": b"q",
    "esc": b"\x1b",
    "plus": b"+",
    "minus": b"-",
    "ctrl-c": b"\x03",
    "ctrl-d": b"\x04",
    "ctrl-z": b"\x1a",
    "ctrl-backslash": b"\x1c",
    "ctrl-l": b"\x0c",
    "help": b"?",
    "colon": b":",
    "enter": b"\r",
    "c": b"c",
    "y": b"y",
    "x": b"x",
    "k": b"k",
    "e": b"e",
    "s": b"s",
    "u": b"u",
}
ENVIRONMENT = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "core")


class Sentences:
    """The program's sentences in a language, each asked for by the name of its case in the
    English table of sentences (tests/core/catalog_en.json), so that a sentence changed
    there is changed here too; said in English as the table has it, in another language
    through the catalog that the build made, whose own table must hold it as well."""

    def __init__(self, language="en", folder=None):
        with open(os.path.join(TABLES, "catalog_en.json"), encoding="utf-8") as table:
            self.cases = {c["name"]: c for c in json.load(table)["cases"] if "name" in c}
        self.translation = gettext.NullTranslations()
        if language != "en":
            self.translation = gettext.translation("bubble_trace", folder, languages=[language])
            with open(os.path.join(TABLES, f"catalog_{language}.json"), encoding="utf-8") as t:
                held = {(c.get("context"), c["sentence"]) for c in json.load(t)["cases"]}
            for case in self.cases.values():
                assert (case.get("context"), case["sentence"]) in held, case["sentence"]

    def template(self, name, count=None):
        case = self.cases[name]
        context, sentence = case.get("context"), case["sentence"]
        if count is not None:
            return self.translation.ngettext(sentence, case["plural"], count)
        return (
            self.translation.pgettext(context, sentence)
            if context
            else self.translation.gettext(sentence)
        )

    def say(self, name, *parameters):
        return fill(self.template(name), parameters)

    def say_count(self, name, count, *parameters):
        return fill(self.template(name, count), (str(count), *parameters))

    def parts(self, name):
        """The words of the sentence between its parameters: its start, ..., its end."""
        return re.split(r"%[1-9]\$s", self.template(name))


ENGLISH = Sentences()
say = ENGLISH.say
say_count = ENGLISH.say_count


def keys_line(playing=False, rate=2):
    """The player's keys line while watching, paused or playing at rate steps a second."""
    return say(
        "player.keys.playing" if playing else "player.keys.paused",
        "← →",
        "PgUp PgDn",
        "Space",
        str(rate),
    )


# The end of every keys line while watching, whatever the speed: "q quit".
QUIT = ENGLISH.parts("player.keys.paused")[-1].strip()


REPORTS = {}


def steps_report(values):
    """The comparisons of bubble_trace --steps, each (pass, words), and the passes."""
    key = tuple(values)
    if key not in REPORTS:
        REPORTS[key] = read_steps_report(values)
    return REPORTS[key]


def read_steps_report(values):
    output = subprocess.run(
        [PROGRAM, "--steps", "--", *map(str, values)], check=True, capture_output=True, text=True
    ).stdout
    comparisons, waiting, rows = [], [], 0
    for line in output.splitlines():
        step = re.match(
            r"^ +(compares \[(\d+)\] -?\d+ [<>=] \[\d+\] -?\d+: (exchanged|kept))$", line
        )
        row = re.match(r"^ *(\d+) +(-?\d+) +(\d+)", line)
        if step:
            waiting.append((step.group(1), int(step.group(2)), step.group(3) == "exchanged"))
        elif row and int(row.group(1)) == rows + 1:
            rows += 1
            comparisons += [(rows, *made) for made in waiting]
            waiting = []
    totals = {
        name: int(re.search(rf"^{name}: (\d+)$", output, re.M).group(1))
        for name in ("passes", "comparisons", "exchanges")
    }
    return comparisons, totals


class ScrollingScreen(pyte.Screen):
    """pyte's screen with the scrolls that xterm and tmux make and pyte lacks: SU (CSI n S)
    and SD (CSI n T), which ncurses sends when rows move up or down within the margins."""

    def scroll_up(self, count=None):
        self._scroll(count, self.delete_lines)

    def scroll_down(self, count=None):
        self._scroll(count, self.insert_lines)

    def _scroll(self, count, change):
        top = self.margins.top if self.margins else 0
        saved = (self.cursor.x, self.cursor.y)
        self.cursor.y = top
        change(count or 1)
        self.cursor.x, self.cursor.y = saved


class ScrollingStream(pyte.ByteStream):
    csi = {**pyte.ByteStream.csi, "S": "scroll_up", "T": "scroll_down"}


class Terminal:
    """A pseudo-terminal of columns by rows, a process on it, and an emulator reading it."""

    def __init__(self, command, columns=100, rows=30, environment=None, stdin=None, shell=False):
        self.master, self.slave = pty.openpty()
        self.resize(columns, rows, emulator=False)
        self.modes = termios.tcgetattr(self.slave)
        self.screen = ScrollingScreen(columns, rows)
        self.stream = ScrollingStream(self.screen)
        self.raw = b""
        slave = self.slave

        def controlling_terminal():
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))  # Ctrl-\ would dump one

        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            command,
            stdin=slave if stdin is None else subprocess.PIPE,
            stdout=slave,
            stderr=slave if shell else self.errors,
            preexec_fn=controlling_terminal,
            # The pseudo-terminal's size is the terminal's: ncurses would take the COLUMNS
            # and LINES of the test's own environment over it.
            env={
                **{k: v for k, v in os.environ.items() if k not in ("COLUMNS", "LINES")},
                **ENVIRONMENT,
                **(environment or {}),
            },
        )
        if stdin is not None:
            self.process.stdin.write(stdin.encode())
            self.process.stdin.close()

    def resize(self, columns, rows, emulator=True):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        if emulator:
            self.screen.resize(rows, columns)

    def read(self, quiet=0.15, limit=5.0):
        """Reads until nothing has come for quiet seconds, or limit seconds have passed."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            ready, _, _ = select.select([self.master], [], [], quiet)
            if not ready:
                return
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            self.raw += data
            self.stream.feed(data)

    def wait_for(self, text, limit=10.0):
        end = time.monotonic() + limit
        while text not in self.text():
            if time.monotonic() > end:
                raise AssertionError(f"no {text!r} on the screen:\n{self.text()}")
            self.read(quiet=0.05, limit=0.5)

    def press(self, *names):
        for name in names:
            os.write(self.master, KEYS[name])
            self.read(quiet=0.08)
        self.read()

    def tap(self, name):
        """Presses a key and reads what has come at once; for a walk whose checks wait for
        the step they expect."""
        os.write(self.master, KEYS[name])
        self.read(quiet=0.01, limit=0.2)

    def send(self, data, apart=0.0, quiet=0.1):
        """Writes the bytes of a key at once, or each apart seconds after the one before,
        then reads until nothing has come for quiet seconds."""
        if apart == 0:
            os.write(self.master, data)
        else:
            for byte in data:
                os.write(self.master, bytes([byte]))
                time.sleep(apart)
        self.read(quiet=quiet)

    def type(self, text):
        os.write(self.master, text.encode())
        self.read()

    def text(self):
        return "\n".join(line.rstrip() for line in self.screen.display)

    def lines(self):
        return [line.rstrip() for line in self.screen.display]

    def finish(self, limit=5.0):
        """Waits for the process to end; its status, as subprocess gives it."""
        status = self.process.wait(timeout=limit)
        self.read(quiet=0.05)
        return status

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.master)
        os.close(self.slave)
        self.errors.close()


class PlayerTest(unittest.TestCase):
    def start(self, values, *options, **settings):
        terminal = Terminal([PROGRAM, "--play", *options, "--", *map(str, values)], **settings)
        self.addCleanup(terminal.close)
        terminal.wait_for(QUIT)
        return terminal

    def check_step(self, terminal, values, k, limit=10.0):
        """The screen at step k against --steps for the same values, once the player has
        drawn it: on a loaded machine a key can take a while to show."""
        end = time.monotonic() + limit
        while True:
            try:
                self.check_shown_step(terminal, values, k)
                return
            except AssertionError:
                if time.monotonic() > end:
                    raise
                terminal.read(quiet=0.1, limit=0.5)

    def check_shown_step(self, terminal, values, k):
        comparisons, totals = steps_report(values)
        # The pass line may take more than one row; the step's words come after it.
        shown = terminal.lines()
        top = next(
            i
            for i, line in enumerate(shown)
            if line.startswith("compares [") or line.startswith(say("step.input"))
        )
        lines = [" ".join(line.strip() for line in shown[:top]).strip(), *shown[top:]]
        last = len(comparisons)
        if k == 0:
            words, passes = (say("step.input"), say("pass.before", str(totals["passes"])))
        else:
            words, passes = (
                comparisons[k - 1][1],
                say("pass.of", str(comparisons[k - 1][0]), str(totals["passes"])),
            )
        # The last step is the last comparison, under the pass --steps lists it in; only an
        # input without comparisons ends at step 0, in a pass that compares nothing.
        if last == 0:
            passes = f"pass 1 of {totals['passes']}, which compares nothing, so the sort ends"
        exchanged = sum(1 for c in comparisons[:k] if c[3])
        self.assertTrue(lines[0].startswith(passes), f"step {k}: {lines[0]!r}, not {passes!r}")
        self.assertEqual(lines[1], words, f"step {k}")
        self.assertEqual(
            lines[2],
            say(
                "counts.made",
                str(k),
                str(totals["comparisons"]),
                str(exchanged),
                str(totals["exchanges"]),
            ),
        )
        self.assertEqual(
            lines[3], say("counts.left", str(totals["exchanges"] - exchanged), str(k), str(last))
        )
        # The totals and how the sort ended, at the last step only, on as many lines as the
        # width needs.
        sorted_line = sorted_words(values, totals)
        said = " ".join(line.strip() for line in lines[4:6])
        if k == last:
            self.assertTrue(
                said.startswith(sorted_line), f"step {k}: {said!r}, not {sorted_line!r}"
            )
        else:
            self.assertEqual(lines[4], "", f"step {k}")
        # The marks stand under the numbers of the pair compared: x for an exchange, ^ for
        # a pair kept, and nowhere else. Numbers too long for their bars are not shown,
        # and the pair is spelled out.
        array = list(map(str, sorted_at(values, comparisons, k)))
        rows = [i for i, line in enumerate(lines) if line.split() == array]
        if not rows:
            if k > 0:
                position = comparisons[k - 1][2]
                for i in (position, position + 1):
                    self.assertTrue(
                        any(line.startswith(f"[{i}] {array[i]}: ") for line in lines),
                        f"step {k}: [{i}] not spelled out",
                    )
            return
        numbers = rows[0]
        greater = ENGLISH.parts("player.greater")[0]
        marks = lines[numbers + 2] if greater in terminal.text() else lines[numbers + 1]
        columns = [m.start() for m in re.finditer(r"\S+", lines[numbers])]
        if k > 0:
            _, _, position, was_exchanged = comparisons[k - 1]
            for i in (position, position + 1):
                self.assertEqual(
                    marks[columns[i]] if columns[i] < len(marks) else " ",
                    "x" if was_exchanged else "^",
                    f"step {k}: the mark under [{i}]",
                )
            marks = marks[: columns[position] - 3] + marks[columns[position + 1] + 4 :]
        self.assertEqual(marks.strip(), "", f"step {k}: marks elsewhere")

    def test_keys_step_as_the_steps_report_does(self):
        values = [7, 2, 3, 8, 9, 1]
        terminal = self.start(values)
        self.check_step(terminal, values, 0)
        walk = [
            ("right", 1),
            ("right", 2),
            ("right", 3),
            ("left", 2),
            ("pagedown", 5),
            ("pagedown", 9),
            ("pageup", 5),
            ("end", 15),
            ("left", 14),
            ("home", 0),
            ("left", 0),
            ("end", 15),
            ("right", 15),
        ]
        for key, k in walk:
            terminal.tap(key)
            self.check_step(terminal, values, k)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_spanish_walk_reads_the_catalog_and_fits_80x24(self):
        """Under LANGUAGE=es the player says its step, counters, totals and help in the
        words of the Spanish catalog that the build made, read here from it, in 80x24."""
        folder = os.path.join(os.path.dirname(PROGRAM), "locale")
        if not os.path.exists(os.path.join(folder, "es", "LC_MESSAGES", "bubble_trace.mo")):
            self.skipTest("no Spanish catalog: the build had no gettext")
        spanish = Sentences("es", folder)
        say, say_count = spanish.say, spanish.say_count

        values = [7, 2, 3, 8, 9, 1]
        comparisons, totals = steps_report(values)
        terminal = Terminal(
            [PROGRAM, "--play", "--", *map(str, values)],
            columns=80,
            rows=24,
            environment={"LANGUAGE": "es"},
        )
        self.addCleanup(terminal.close)
        terminal.wait_for(say("player.keys.paused", "← →", "RePág AvPág", "Espacio", "2"))
        for key, k in (("right", 1), ("pagedown", 5), ("pagedown", 9), ("end", 15)):
            terminal.tap(key)
            _, words, position, exchanged = comparisons[k - 1]
            relation = re.search(r"\] -?\d+ ([<>=]) \[", words).group(1)
            at = [
                str(position),
                str(sorted_at(values, comparisons, k - 1)[position]),
                str(position + 1),
                str(sorted_at(values, comparisons, k - 1)[position + 1]),
            ]
            relation = {">": "step.exchanged", "<": "step.less", "=": "step.equal"}[relation]
            step = say(relation, *at)
            terminal.wait_for(step)
            lines = terminal.lines()
            self.assertEqual(lines[1], step, f"step {k}")
            self.assertTrue(
                lines[0].startswith(
                    say("pass.of", str(comparisons[k - 1][0]), str(totals["passes"]))
                ),
                lines[0],
            )
            made = sum(1 for c in comparisons[:k] if c[3])
            self.assertEqual(
                lines[2],
                say(
                    "counts.made",
                    str(k),
                    str(totals["comparisons"]),
                    str(made),
                    str(totals["exchanges"]),
                ),
            )
        ending = say(
            "end.comparesNothing",
            say_count("count.passes", totals["passes"]),
            say_count("count.comparisons", totals["comparisons"]),
            say_count("count.exchanges", totals["exchanges"]),
            str(totals["passes"]),
        )
        self.assertIn(ending, " ".join(line.strip() for line in terminal.lines()))
        self.assertIn("Ordenado: 6 pasadas, 15 comparaciones, 7 intercambios.", ending)
        terminal.tap("help")
        terminal.wait_for(say("player.help"))
        quit_line = re.compile("q Ctrl-D +" + re.escape(say("key.quit")))
        self.assertTrue(
            any(quit_line.fullmatch(line) for line in terminal.lines()), terminal.text()
        )
        self.assertIn(say("key.space"), terminal.text())
        terminal.press("q")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_y_sorts_it_yourself_by_keys_with_one_wrong_move(self):
        """y, then the worked example sorted by the learner's keys in 80x24: a wrong k at the
        start is answered and fixed, the rest are the form's; the count, the diagnosis and
        the teacher's line at the end are what that line says when a shell runs it, and the
        line is written out whole once the player is left. What each key does is tested in
        C++ (player_yourself_test.cpp); here, the keys through a terminal."""
        terminal = self.start([7, 2, 3, 8, 9, 1], columns=80, rows=24)
        terminal.press("y")
        terminal.wait_for(say("yourself.title", "both", say("yourself.choice.fix"), "1"))
        terminal.press("k")
        wrong = ENGLISH.parts("moves.wrong")
        terminal.wait_for(f"{wrong[0]}1{wrong[1]}k0{wrong[2]}")
        terminal.wait_for(say("moves.count", "0", "1"))
        terminal.press("right", "left")  # the cursor goes back where the fix left it
        rest = "x k k x e k k k x e k k x e k x e x e s"
        for key in rest.split():
            terminal.tap(key)
        terminal.wait_for(say("yourself.replay"))
        lines = terminal.lines()
        heading = lines.index(say("yourself.replay"))
        line = " ".join(lines[heading + 1 : -1])
        moves = "k0 x1 k2 k3 x4 e k0 k1 k2 x3 e k0 k1 x2 e k0 x1 e x0 e s"
        self.assertEqual(line, f"bubble_trace --fix --form both --moves '{moves}' 7 2 3 8 9 1")
        replayed = subprocess.run(
            ["sh", "-c", line],
            env={**os.environ, "PATH": f"{os.path.dirname(PROGRAM)}:/usr/bin:/bin"},
            capture_output=True,
            text=True,
            check=True,
        ).stdout.splitlines()
        self.assertEqual(replayed[-2], say("moves.count", "20", "21"))
        self.assertIn(replayed[-2], lines)
        # The diagnosis, wrapped to the screen's width, on the lines above the line's heading.
        first = next(
            i
            for i, text in enumerate(lines)
            if text.strip() and replayed[-1].startswith(text.strip())
        )
        self.assertEqual(" ".join(text.strip() for text in lines[first:heading]), replayed[-1])
        terminal.press("y")
        terminal.wait_for(QUIT)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)
        self.assertIn(f"{line}\r\n".encode(), terminal.raw, "the line written whole")

    def test_c_shows_the_four_forms_as_the_json_has_them(self):
        """c shows, under the chart, where each form of the sort stands after as many
        comparisons as the step: worked out here from the passes that --json gives."""
        labels = {
            form: say(f"form.{form}") for form in ("textbook", "earlyEnd", "shorterPasses", "both")
        }

        def expected(form, k):
            made, exchanges, at = 0, 0, 0
            for number, done in enumerate(form["passes"], start=1):
                for flag in done["exchanged"]:
                    if made == k:
                        passes = str(form["totals"]["passes"])
                        where = (
                            say("pass.of", str(at), passes)
                            if at > 0
                            else say("pass.before", passes)
                        )
                        return say(
                            "forms.at",
                            labels[form["form"]],
                            str(made),
                            str(form["totals"]["comparisons"]),
                            where,
                            str(exchanges),
                            str(form["totals"]["exchanges"]),
                        )
                    made, exchanges, at = made + 1, exchanges + (flag == "1"), number
            return say(
                "forms.ended",
                labels[form["form"]],
                say_count("count.comparisons", form["totals"]["comparisons"]),
                say_count("count.passes", form["totals"]["passes"]),
            )

        for values in ([7, 2, 3, 8, 9, 1], [3, 1, 2]):
            trace = json.loads(
                subprocess.run(
                    [PROGRAM, "--json", "--", *map(str, values)],
                    check=True,
                    capture_output=True,
                    text=True,
                ).stdout
            )
            terminal = self.start(values)
            terminal.press("c")
            last = trace["totals"]["comparisons"]

            def shown():
                return [line for line in terminal.lines() if line.split(":")[0] in labels.values()]

            for k in range(last + 1):
                wanted = [expected(form, k) for form in trace["forms"]]
                end = time.monotonic() + 10  # a loaded machine may take a while to draw it
                while shown() != wanted and time.monotonic() < end:
                    terminal.read(quiet=0.1, limit=0.5)
                self.assertEqual(shown(), wanted, f"{values}, step {k}")
                terminal.tap("right")
            terminal.press("c")
            self.assertFalse(
                [line for line in terminal.lines() if line.startswith(labels["textbook"] + ":")],
                "c hides them",
            )
            terminal.press("q")
            self.assertEqual(terminal.finish(), 0)

    def test_every_step_of_random_values_with_duplicates(self):
        chosen = random.Random(19)
        values = [chosen.randint(-5, 5) for _ in range(12)]
        terminal = self.start(values, columns=120, rows=40)
        comparisons, _ = steps_report(values)
        for k in range(len(comparisons) + 1):
            self.check_step(terminal, values, k)
            terminal.tap("right")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_numbers_too_long_for_their_bars_give_way_to_the_pair(self):
        values = [2147483647, -2147483648, 0, 5, 5, -1, 1]
        terminal = self.start(values, columns=80, rows=24)
        comparisons, _ = steps_report(values)
        for k in range(len(comparisons) + 1):
            self.check_step(terminal, values, k)
            self.assertNotIn("214748364 ", terminal.text())
            terminal.tap("right")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_space_plays_to_the_end_and_the_speed_changes(self):
        values = [9, 8, 7, 6, 5, 4, 3, 2, 1]
        terminal = self.start(values)
        terminal.press("minus", "space")
        terminal.wait_for(keys_line(playing=True, rate=1))
        terminal.press("plus", "plus", "plus", "plus", "plus")
        terminal.wait_for("30/s")
        terminal.wait_for(sorted_words(values, steps_report(values)[1]).split(".")[0])
        terminal.read(quiet=0.3)
        self.check_step(terminal, values, 36)
        terminal.wait_for(keys_line(rate=30))
        for _ in range(6):
            terminal.press("minus")
        terminal.wait_for(keys_line(rate=1))
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_a_resize_redraws_and_a_small_window_says_so(self):
        values = [7, 2, 3, 8, 9, 1]
        terminal = self.start(values)
        terminal.press("right", "right", "right")
        terminal.resize(40, 10)
        terminal.wait_for(ENGLISH.parts("player.tooSmall")[0] + "40x10")
        self.assertNotIn("compares", terminal.text())
        terminal.press("right")
        terminal.resize(90, 26)
        terminal.wait_for(QUIT)
        self.check_step(terminal, values, 4)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_the_keys_come_from_the_terminal_when_the_values_come_on_standard_input(self):
        terminal = Terminal([PROGRAM, "--play"], stdin="5 1 4 2 8\n")
        self.addCleanup(terminal.close)
        terminal.wait_for(QUIT)
        terminal.press("right", "right")
        self.check_step(terminal, [5, 1, 4, 2, 8], 2)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_more_than_200_values_are_refused(self):
        terminal = Terminal([PROGRAM, "--play"], stdin="1\n" * 201)
        self.addCleanup(terminal.close)
        self.assertEqual(terminal.finish(), 2)
        terminal.errors.seek(0)
        self.assertEqual(
            terminal.errors.read(),
            b"bubble_trace: --play shows every pass of at most 200 values, and the input has 201\n",
        )
        self.assertEqual(terminal.raw, b"")

    def test_a_terminal_it_cannot_use_is_refused(self):
        """An unknown TERM, and one that cannot move the cursor: one line, nothing drawn,
        the terminal untouched, and the status of bad usage, as of --play without one."""
        for term in ("does-not-exist", "dumb"):
            with self.subTest(term=term):
                terminal = Terminal([PROGRAM, "--play", "3", "1", "2"], environment={"TERM": term})
                self.addCleanup(terminal.close)
                self.assertEqual(terminal.finish(), 2)
                terminal.errors.seek(0)
                self.assertEqual(
                    terminal.errors.read(),
                    f"bubble_trace: cannot use the terminal of TERM={term}\n".encode(),
                )
                self.assertEqual(terminal.raw, b"")
                self.assertEqual(termios.tcgetattr(terminal.slave), terminal.modes)

    def test_files_are_written_before_the_player_starts(self):
        with tempfile.TemporaryDirectory() as folder:
            page = os.path.join(folder, "page.html")
            terminal = self.start([3, 1, 2], "--html", page)
            self.assertTrue(os.path.getsize(page) > 0)
            terminal.press("q")
            self.assertEqual(terminal.finish(), 0)

    def test_colour_unless_no_color(self):
        # --color=always and never win over NO_COLOR; auto, the default, follows it.
        for options, environment, coloured in (
            ((), {}, True),
            ((), {"NO_COLOR": "1"}, False),
            (("--color=auto",), {"NO_COLOR": "1"}, False),
            (("--color",), {"NO_COLOR": "1"}, True),
            (("--color=never",), {}, False),
        ):
            terminal = self.start([3, 1, 2], *options, environment=environment)
            terminal.press("right")
            # The marks stay without colour.
            terminal.wait_for("xxxxxxx xxxxxxx")
            self.assertEqual(
                re.search(rb"\x1b\[3[15]m", terminal.raw) is not None,
                coloured,
                (options, environment),
            )
            terminal.press("q")
            self.assertEqual(terminal.finish(), 0)

    def test_every_way_out_restores_the_terminal(self):
        ways = [
            ("q", 0),
            ("ctrl-d", 0),
            ("ctrl-c", -signal.SIGINT),
            (signal.SIGTERM, -signal.SIGTERM),
            (signal.SIGHUP, -signal.SIGHUP),
            ("ctrl-backslash", -signal.SIGQUIT),
        ]
        for way, status in ways:
            with self.subTest(way=way):
                terminal = self.start([7, 2, 3, 8, 9, 1])
                self.assertIn(b"\x1b[?1049h", terminal.raw, "the alternate screen")
                self.assertTrue(terminal.screen.cursor.hidden, "the cursor hidden while it runs")
                terminal.press("right", "right")
                if isinstance(way, str):
                    terminal.press(way)
                else:
                    terminal.process.send_signal(way)
                self.assertEqual(terminal.finish(), status)
                self.assert_restored(terminal)

    def assert_restored(self, terminal):
        self.assertEqual(termios.tcgetattr(terminal.slave), terminal.modes, "the terminal's modes")
        raw = terminal.raw
        self.assertGreater(
            raw.rfind(b"\x1b[?1049l"), raw.rfind(b"\x1b[?1049h"), "back on the main screen"
        )
        self.assertGreater(raw.rfind(b"\x1b[?25h"), raw.rfind(b"\x1b[?25l"), "the cursor shown")
        self.assertFalse(terminal.screen.cursor.hidden)
        terminal.errors.seek(0)
        self.assertEqual(terminal.errors.read(), b"")

    def step_shown(self, terminal):
        match = re.search(r"step (\d+) of \d+", terminal.text())
        return int(match.group(1)) if match else None

    def wait_for_step(self, terminal, k, what):
        end = time.monotonic() + 5
        while self.step_shown(terminal) != k and time.monotonic() < end:
            terminal.read(quiet=0.05, limit=0.3)
        self.assertEqual(self.step_shown(terminal), k, f"{what}:\n{terminal.text()}")

    def test_keys_of_every_terminal_mean_their_step_and_none_quits(self):
        """The sequences terminals send for keys beyond the arrows, whole or split by 60 ms
        as a slow link splits them: each is the step it means, or nothing, and the player
        goes on. The passes of 7 2 3 8 9 1 end at steps 5, 9, 12, 14 and 15."""
        walk = [
            ("Page Down", [b"\x1b[6~"], 5),
            ("Page Down", [b"\x1b[6~"], 9),
            ("Page Up", [b"\x1b[5~"], 5),
            ("Ctrl-Right", [b"\x1b[1;5C", b"\x1b[5C", b"\x1bOc"], 6),
            ("Shift-Right", [b"\x1b[1;2C", b"\x1b[c"], 7),
            ("Ctrl-Left", [b"\x1b[1;5D", b"\x1b[5D"], 6),
            ("Shift-Left", [b"\x1b[1;2D", b"\x1b[d"], 5),
            ("Down", [b"\x1b[B", b"\x1bOB"], 9),
            ("Up", [b"\x1b[A", b"\x1bOA"], 5),
            ("End", [b"\x1b[4~", b"\x1bOF", b"\x1b[F", b"\x1b[8~"], 15),
            ("Home", [b"\x1b[1~", b"\x1bOH", b"\x1b[H", b"\x1b[7~"], 0),
            ("Alt-x", [b"\x1bx", b"\x1b\x1b[C"], 0),
            ("Delete", [b"\x1b[3~"], 0),
            ("F5", [b"\x1b[15~"], 0),
        ]
        for term in ("xterm-256color", "screen", "tmux-256color", "linux", "vt100"):
            # Split, a sequence is the player's to read whatever the terminal (ncurses gives
            # up on it after 25 ms): split under one.
            for apart in (0.0, 0.06) if term == "xterm-256color" else (0.0,):
                with self.subTest(term=term, apart=apart):
                    terminal = self.start(
                        [7, 2, 3, 8, 9, 1], columns=80, rows=24, environment={"TERM": term}
                    )
                    for name, sequences, k in walk:
                        for sequence in sequences:
                            if k in (0, 15) or sequence == sequences[0]:
                                terminal.send(sequence, apart, quiet=0.02)
                                self.assertIsNone(
                                    terminal.process.poll(), f"{name} {sequence!r} quit it"
                                )
                                self.wait_for_step(terminal, k, f"{name} {sequence!r}")
                    for f1 in (b"\x1bOP", b"\x1b[[A", b"\x1b[11~"):
                        terminal.send(f1, apart, quiet=0.02)
                        terminal.wait_for(say("player.help"))
                        terminal.send(b"x", quiet=0.02)
                        terminal.wait_for(QUIT)
                    terminal.press("q")
                    self.assertEqual(terminal.finish(), 0)

    def test_the_letters_of_less_and_vim_and_a_step_by_number(self):
        values = [7, 2, 3, 8, 9, 1]
        terminal = self.start(values, columns=80, rows=24)
        for key, k in (
            (b"l", 1),
            (b"l", 2),
            (b"h", 1),
            (b"j", 5),
            (b"n", 9),
            (b"k", 5),
            (b"p", 0),
            (b"G", 15),
            (b"g", 0),
            (b":12\r", 12),
            (b":99\r", 15),
            (b":3\x1b", 15),
            (b":\r", 15),
        ):
            if key.endswith(b"\x1b"):
                # An Esc is the key Esc once nothing follows it a while: the step is typed,
                # then given up.
                terminal.send(key[:-1])
                terminal.wait_for(say("player.goTo", key[1:-1].decode()))
                terminal.send(key[-1:])
                terminal.wait_for(QUIT)
            else:
                terminal.send(key)
            self.wait_for_step(terminal, k, repr(key))
        self.check_step(terminal, values, 15)
        terminal.press("help")
        terminal.wait_for(say("player.help"))
        for key in (
            "→ l",
            "← h",
            "PgDn",
            "PgUp",
            "Home g",
            "End G",
            "Space",
            "Ctrl-L",
            "? F1",
            "Esc",
            "q Ctrl-D",
        ):
            self.assertIn(key, terminal.text())
        terminal.press("q")
        terminal.wait_for(QUIT)
        self.assertIsNone(terminal.process.poll(), "q leaves the help, not the player")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_pasted_text_is_passed_over_and_ctrl_l_repaints(self):
        terminal = self.start([7, 2, 3, 8, 9, 1], columns=80, rows=24)
        terminal.press("right")
        terminal.send(b"\x1b[200~q echo pasted\r\x1b[201~")
        self.assertIsNone(terminal.process.poll(), "a q in pasted text")
        self.wait_for_step(terminal, 1, "after the paste")
        self.assertIn(b"\x1b[?2004h", terminal.raw, "pasting marked")
        # Another program writes over the screen; Ctrl-L draws it again.
        os.write(terminal.slave, b"\x1b[5;1HSOMEONE WROTE HERE")
        terminal.read()
        self.assertIn("SOMEONE WROTE HERE", terminal.text())
        terminal.press("ctrl-l")
        terminal.read(quiet=0.3)
        self.assertNotIn("SOMEONE WROTE HERE", terminal.text())
        self.check_step(terminal, [7, 2, 3, 8, 9, 1], 1)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)
        self.assertGreater(terminal.raw.rfind(b"\x1b[?2004l"), terminal.raw.rfind(b"\x1b[?2004h"))

    def test_a_tmux_pane_of_sixty_by_twenty_plays_six_values(self):
        values = [7, 2, 3, 8, 9, 1]
        terminal = self.start(values, columns=60, rows=20)
        for k in range(16):
            self.check_step(terminal, values, k)
            terminal.tap("right")
        self.assertTrue(all(len(line) <= 60 for line in terminal.lines()))
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_space_at_the_last_step_plays_again_from_the_first(self):
        terminal = self.start([7, 2, 3, 8, 9, 1])
        terminal.press("end")
        self.wait_for_step(terminal, 15, "End")
        terminal.press("space")
        self.assertIn(ENGLISH.parts("player.keys.playing")[3], terminal.text())
        self.assertLess(self.step_shown(terminal), 3, "play goes on from the first step")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_play_waits_while_the_window_is_too_small(self):
        terminal = self.start([9, 8, 7, 6, 5, 4, 3, 2, 1])
        terminal.press("right", "space")
        before = self.step_shown(terminal)
        terminal.resize(30, 8)
        terminal.wait_for(ENGLISH.parts("player.tooSmall")[0] + "30x8")
        time.sleep(2.5)  # five steps at 2 a second, were play to go on unseen
        terminal.resize(100, 30)
        terminal.wait_for(QUIT)
        self.assertLessEqual(self.step_shown(terminal) - before, 2, "play went on unseen")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_leaving_by_q_keeps_one_line_of_totals(self):
        terminal = self.start([7, 2, 3, 8, 9, 1])
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)
        left = say_count(
            "player.left",
            6,
            say_count("count.passes", 6),
            say_count("count.comparisons", 15),
            say_count("count.exchanges", 7),
        )
        self.assertIn(left, terminal.text())
        self.assertGreater(
            terminal.raw.rfind(b"sorted 6 values"), terminal.raw.rfind(b"\x1b[?1049l")
        )

    def test_a_terminal_without_an_alternate_screen_is_cleared_on_leaving(self):
        for term in ("linux", "vt100"):
            with self.subTest(term=term):
                terminal = self.start(
                    [7, 2, 3, 8, 9, 1], columns=80, rows=24, environment={"TERM": term}
                )
                terminal.press("right")
                terminal.press("q")
                self.assertEqual(terminal.finish(), 0)
                self.assertNotIn("compares", terminal.text())
                self.assertEqual(
                    [line for line in terminal.lines() if line],
                    ["sorted 6 values: 6 passes, 15 comparisons, 7 exchanges"],
                )
                self.assertEqual(termios.tcgetattr(terminal.slave), terminal.modes)

    def test_values_typed_at_the_terminal_end_with_one_ctrl_d(self):
        terminal = Terminal([PROGRAM, "--summary"], shell=True)
        self.addCleanup(terminal.close)
        terminal.wait_for("Ctrl-D on a line of its own")
        terminal.type("3 1 2\r")
        terminal.press("ctrl-d")
        self.assertEqual(terminal.finish(), 0)
        self.assertIn("exchanges: 2", terminal.text())

    def player_in_a_shell(self):
        """An interactive bash on a terminal, running the player on the worked example."""
        shell = Terminal(
            ["bash", "--norc", "--noprofile", "-i"], environment={"PS1": "$ "}, shell=True
        )
        self.addCleanup(shell.close)
        shell.wait_for("$")
        shell.type(f"{PROGRAM} --play 7 2 3 8 9 1\r")
        shell.wait_for(QUIT)
        return shell

    def test_a_stopped_player_killed_ends_with_the_terminal_restored(self):
        for command in ("kill %1", "kill -HUP %1", "kill -INT %1"):
            with self.subTest(command=command):
                shell = self.player_in_a_shell()
                shell.press("ctrl-z")
                shell.wait_for("Stopped")
                # The shell wakes the job for SIGTERM and SIGHUP; a stopped job keeps a SIGINT
                # until it goes on, here by fg. Either way it ends, and is not stopped again
                # for writing from the background.
                shell.type(f"{command}\r")
                if "INT" in command:
                    shell.type("fg\r")
                shell.type("sleep 0.5; jobs; echo listed-$((6 * 7))\r")
                shell.wait_for("listed-42")
                shell.read(quiet=0.3)
                self.assertNotIn("Stopped (tty output)", shell.text())
                shell.type(
                    "jobs | wc -l; "
                    "stty -a | grep -o -w -e icanon -e echo | sort | tr '\\n' ' '; echo\r"
                )
                shell.wait_for("echo icanon")
                self.assertRegex(shell.text(), r"(?m)^0$")
                self.assertFalse(shell.screen.cursor.hidden)
                self.assertGreater(shell.raw.rfind(b"\x1b[?1049l"), shell.raw.rfind(b"\x1b[?1049h"))
                shell.type("exit\r")
                self.assertEqual(shell.finish(), 0)

    def test_ctrl_z_suspends_with_the_terminal_restored_and_fg_redraws(self):
        shell = self.player_in_a_shell()
        shell.press("right")
        shell.wait_for("compares [0] 7 > [1] 2: exchanged")
        shell.press("ctrl-z")
        shell.wait_for("Stopped")
        self.assertFalse(shell.screen.cursor.hidden)
        self.assertGreater(shell.raw.rfind(b"\x1b[?1049l"), shell.raw.rfind(b"\x1b[?1049h"))
        shell.type("fg\r")
        shell.wait_for("compares [0] 7 > [1] 2: exchanged")
        shell.press("q")
        shell.type("stty -a; exit\r")
        self.assertEqual(shell.finish(), 0)
        self.assertRegex(shell.text(), r"(?m)^.*\bicanon\b.*$")
        self.assertRegex(shell.text(), r"(?m)^.*\becho\b.*$")

    def bar_eighths(self, terminal, column):
        """The height of the bar in column, in eighths of a row, above the zero line (> 0) or
        below it (< 0), as the emulator shows it: a full block is 8, a lower part its
        eighths, and below the line a reversed lower part the eighths it leaves."""
        parts = " ▁▂▃▄▅▆▇█"
        lines = terminal.lines()
        zero = next(i for i, line in enumerate(lines) if line.startswith("─" * 10))
        height = 0
        for row in range(zero - 1, -1, -1):
            glyph = terminal.screen.buffer[row][column].data
            if glyph not in parts[1:]:
                break
            height += parts.index(glyph)
        for row in range(zero + 1, len(lines)):
            cell = terminal.screen.buffer[row][column]
            if cell.data not in parts[1:]:
                break
            height -= (
                8
                if cell.data == "█"
                else 8 - parts.index(cell.data)
                if cell.reverse
                else parts.index(cell.data)
            )
        return height

    def test_values_of_both_signs_stand_as_tall_as_they_are(self):
        """10 and -10 equally tall on each side of the zero line, in a window of rows that
        split unevenly and in one that leaves a row to each side."""
        for rows in (24, 18, 19):
            with self.subTest(rows=rows):
                terminal = self.start([10, -10, 5, -5], columns=80, rows=rows)
                numbers = next(
                    line for line in terminal.lines() if line.split() == ["10", "-10", "5", "-5"]
                )
                columns = [m.start() for m in re.finditer(r"\S+", numbers)]
                heights = [self.bar_eighths(terminal, column) for column in columns]
                self.assertEqual(heights[0], -heights[1], terminal.text())
                self.assertGreater(heights[0], 0)
                # Half the value, half the height, to the eighth.
                self.assertLessEqual(abs(heights[2] - heights[0] / 2), 0.5, heights)
                self.assertLessEqual(abs(heights[3] - heights[1] / 2), 0.5, heights)
                terminal.press("q")
                self.assertEqual(terminal.finish(), 0)

    def test_values_too_wide_for_their_columns_are_listed_and_a_zero_is_marked(self):
        values = [1234567890, 0, 5]
        terminal = self.start(values, columns=80, rows=24)
        comparisons, _ = steps_report(values)
        for k in range(len(comparisons) + 1):
            self.check_step(terminal, values, k)
            array = sorted_at(values, comparisons, k)
            listed = [
                pair
                for line in terminal.lines()
                if line.startswith("[") and ":" not in line
                for pair in re.findall(r"\[(\d+)\] (-?\d+)", line)
            ]
            self.assertEqual([int(v) for _, v in listed], array, f"step {k}:\n{terminal.text()}")
            # The 0 is marked on the zero line, under the bar's place.
            zero_line = next(line for line in terminal.lines() if line.startswith("─" * 10))
            self.assertIn("━━━━━━━", zero_line, f"step {k}")
            terminal.tap("right")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_backspace_edits_the_step_being_typed(self):
        """DEL, as most terminals send Backspace, and Ctrl-H, as a VT100 does (which ncurses
        then names)."""
        for term, backspace in (
            ("xterm-256color", b"\x7f"),
            ("xterm-256color", b"\x08"),
            ("vt100", b"\x08"),
        ):
            with self.subTest(term=term, backspace=backspace):
                terminal = self.start(
                    [7, 2, 3, 8, 9, 1], columns=80, rows=24, environment={"TERM": term}
                )
                terminal.send(b":17")
                terminal.wait_for(say("player.goTo", "17"))
                terminal.send(backspace)
                terminal.wait_for(say("player.goTo", "1"))
                terminal.send(b"2\r")
                self.wait_for_step(terminal, 12, "1, 7, Backspace, 2, Enter")
                terminal.press("q")
                self.assertEqual(terminal.finish(), 0)

    def test_an_esc_leaves_nothing_and_the_rest_of_its_key_may_come_late(self):
        """Over a slow link an arrow's Esc can come alone, its rest 0.6 s later: the player
        goes on, and the arrow still moves a step. Esc itself closes the help and gives up a
        step being typed."""
        terminal = self.start([7, 2, 3, 8, 9, 1], columns=80, rows=24)
        for late in (b"[C", b"OC"):
            before = self.step_shown(terminal)
            terminal.send(b"\x1b")
            time.sleep(0.6)
            self.assertIsNone(terminal.process.poll(), "Esc quit it")
            terminal.send(late)
            self.wait_for_step(terminal, before + 1, f"Esc, then {late!r} 0.6 s later")
        terminal.press("help")
        terminal.wait_for(say("player.help"))
        terminal.press("esc")
        terminal.wait_for(QUIT)
        terminal.send(b":9")
        terminal.wait_for(say("player.goTo", "9"))
        terminal.press("esc")
        terminal.wait_for(QUIT)
        self.assertNotIn(ENGLISH.parts("player.goTo")[0], terminal.text())
        self.assertEqual(self.step_shown(terminal), 2)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_an_arrow_split_by_a_slow_link_is_that_arrow(self):
        """Each byte of an arrow 0.4 s after the one before, over a slow link: while
        watching, a step on, and neither Esc nor the C (the four forms) of its tail; while
        sorting it yourself, the cursor on the pair after, and still in the mode."""
        terminal = self.start([7, 2, 3, 8, 9, 1], columns=80, rows=24)
        for k, arrow in enumerate((b"\x1b[C", b"\x1bOC", b"\x1b[1;5C"), start=1):
            terminal.send(arrow, apart=0.4)
            self.wait_for_step(terminal, k, f"{arrow!r} split")
            self.assertNotIn(say("form.textbook"), terminal.text(), "the four forms")
        terminal.press("y")
        terminal.wait_for(say("yourself.title", "both", say("yourself.choice.fix"), "1"))

        def cursor():
            """The column of the cursor's marks, under the pair."""
            marks = [line for line in terminal.lines() if re.fullmatch(r" *\^+ \^+", line)]
            return marks[0].index("^") if marks else None

        column = cursor()
        self.assertIsNotNone(column, terminal.text())
        terminal.send(b"\x1b[C", apart=0.4)
        end = time.monotonic() + 10
        while cursor() in (column, None) and time.monotonic() < end:
            terminal.read(quiet=0.05, limit=0.3)
        self.assertGreater(cursor() or 0, column, terminal.text())
        self.assertIn(
            say("yourself.title", "both", say("yourself.choice.fix"), "1"),
            terminal.text(),
            "still sorting",
        )
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_the_keypads_enter_and_digits_type_a_step(self):
        """The keypad in its application mode, as the player asks for it: its digits and its
        Enter type a step after ':' under every terminal, those whose terminfo names the
        keys (xterm: 1 is KEY_C1, as End) and those that leave them to the player."""
        for term in ("screen-256color", "tmux-256color", "xterm-mono", "xterm-256color"):
            with self.subTest(term=term):
                terminal = self.start(
                    [7, 2, 3, 8, 9, 1], columns=80, rows=24, environment={"TERM": term}
                )
                terminal.send(b":\x1bOq")
                terminal.wait_for(say("player.goTo", "1"))
                terminal.send(b"\x1bOr\x1bOM")
                self.wait_for_step(terminal, 12, "keypad 1, 2, Enter")
                terminal.send(b"\x1bOk")  # the keypad's +
                terminal.wait_for(keys_line(rate=5))
                terminal.press("q")
                self.assertEqual(terminal.finish(), 0)

    def test_the_linux_console_draws_the_tops_of_the_bars_in_ascii(self):
        """Its fonts lack the eighths of a cell: the bars are full blocks, their tops '#'
        or '.', a 0 on the zero line 'o'; under xterm the eighths."""
        for term, eighths in (("linux", False), ("xterm-256color", True)):
            with self.subTest(term=term):
                terminal = self.start(
                    [100, 1, 37, 0, 55, 13], columns=80, rows=24, environment={"TERM": term}
                )
                text = terminal.text()
                self.assertIn("█", text)
                self.assertEqual(any(part in text for part in "▁▂▃▄▅▆▇"), eighths, text)
                self.assertEqual("ooooooo" in text, not eighths, text)
                self.assertEqual("━━━━━━━" in text, eighths, text)
                terminal.press("q")
                self.assertEqual(terminal.finish(), 0)

    def test_the_list_of_keys_turns_its_pages(self):
        """In a tmux pane of 60 by 20 the list of keys takes two pages: the first says so and
        which keys go on; Space shows the rest, down to u; Space again leaves it."""
        terminal = self.start([7, 2, 3, 8, 9, 1], columns=60, rows=20)
        terminal.press("help")
        terminal.wait_for(say("player.help"))
        flat = " ".join(terminal.lines())
        self.assertIn(say("player.helpPage", "1", "2", "PgDn", "Space", "PgUp"), flat)
        self.assertFalse([line for line in terminal.lines() if line.startswith("u ")], flat)
        terminal.press("space")
        terminal.wait_for(say("player.helpLastPage", "2", "2", "PgUp").split(":")[0])
        flat = " ".join(terminal.lines())
        self.assertIn(say("player.helpLastPage", "2", "2", "PgUp"), flat)
        for key in "xkesu":
            self.assertTrue([line for line in terminal.lines() if line.startswith(key + " ")], key)
        terminal.press("space")
        terminal.wait_for(QUIT)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_a_mouse_report_is_passed_over(self):
        """A report of a click, which a terminal may send unasked, is neither Space (play)
        nor digits: in either form, under terminals whose terminfo knows one or the other.
        At 30 steps a second, a play started would be seen at once."""
        for term in ("xterm-256color", "screen"):
            with self.subTest(term=term):
                terminal = self.start(
                    [7, 2, 3, 8, 9, 1], columns=80, rows=24, environment={"TERM": term}
                )
                terminal.press("plus", "plus", "plus")
                terminal.wait_for("30/s")
                for report in (b"\x1b[M !!", b"\x1b[M#!!", b"\x1b[<0;10;5M", b"\x1b[<0;10;5m"):
                    terminal.send(b":" + report + b"\r" + report, quiet=0.3)
                    self.assertIn(ENGLISH.parts("player.keys.paused")[3], terminal.text(), report)
                    self.assertEqual(self.step_shown(terminal), 0, report)
                terminal.press("q")
                self.assertEqual(terminal.finish(), 0)

    def test_a_frame_is_sent_in_one_write(self):
        """Each key's frame reaches the terminal in at most three writes (one packet over
        SSH, not one a row), counted under strace."""
        if shutil.which("strace") is None:
            self.skipTest("strace is missing")
        with tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "writes")
            # A sanitized build's leak check cannot run under ptrace, and would fail the exit.
            asan_options = ":".join(
                filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"])
            )
            terminal = Terminal(
                [
                    "strace",
                    "-f",
                    "-qq",
                    "-e",
                    "trace=write",
                    "-e",
                    "signal=none",
                    "-o",
                    log,
                    PROGRAM,
                    "--play",
                    "7",
                    "2",
                    "3",
                    "8",
                    "9",
                    "1",
                ],
                columns=80,
                rows=24,
                environment={"ASAN_OPTIONS": asan_options},
            )
            self.addCleanup(terminal.close)
            try:
                terminal.wait_for(QUIT, limit=5)
            except AssertionError:
                self.skipTest(f"strace cannot trace here: {terminal.text()}")

            def writes():
                with open(log) as lines:
                    return sum(1 for line in lines if "write(1," in line)

            before = writes()
            for k in range(1, 6):
                terminal.press("right")
                self.wait_for_step(terminal, k, "right")
            time.sleep(0.3)
            frames = writes() - before
            self.assertGreaterEqual(frames, 5)
            self.assertLessEqual(frames, 5 * 3, "writes for five frames")
            terminal.press("q")
            self.assertEqual(terminal.finish(), 0)

    def test_c_in_a_window_too_small_for_the_forms_keeps_the_chart(self):
        """Six values just fit 80 by 18; the four forms do not: the chart stays, and its
        last line says so and that c again goes back."""
        terminal = self.start([7, 2, 3, 8, 9, 1], columns=80, rows=18)
        terminal.press("right", "c")
        room = ENGLISH.parts("player.noRoom")
        terminal.wait_for(room[0])
        self.assertIn(room[-1], terminal.text())
        self.check_step(terminal, [7, 2, 3, 8, 9, 1], 1)
        self.assertNotIn(ENGLISH.parts("player.tooSmall")[0], terminal.text())
        terminal.press("c")
        terminal.wait_for(QUIT)
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_a_resize_keeps_the_help_open_and_a_step_being_typed(self):
        terminal = self.start([7, 2, 3, 8, 9, 1], columns=80, rows=24)
        terminal.press("help")
        terminal.wait_for(say("player.help"))
        terminal.resize(90, 26)
        terminal.read(quiet=0.3)
        self.assertIn(say("player.help"), terminal.text())
        terminal.press("q")
        terminal.wait_for(QUIT)
        terminal.send(b":12")
        terminal.wait_for(say("player.goTo", "12"))
        terminal.resize(80, 24)
        terminal.read(quiet=0.3)
        self.assertIn(say("player.goTo", "12"), terminal.text())
        terminal.send(b"\r")
        self.wait_for_step(terminal, 12, "Enter after a resize")
        terminal.press("q")
        self.assertEqual(terminal.finish(), 0)

    def test_after_ctrl_z_and_fg_ctrl_c_still_restores_the_terminal(self):
        """Back from Ctrl-Z, the signals that end the player are its own again."""
        shell = self.player_in_a_shell()
        shell.press("ctrl-z")
        shell.wait_for("Stopped")
        shell.type("fg\r")
        shell.wait_for(QUIT)
        shell.press("right")
        shell.press("ctrl-c")
        shell.type(
            "echo status-$?; stty -a | grep -o -w -e icanon -e echo | sort | tr '\\n' ' '; echo\r"
        )
        shell.wait_for("echo icanon")
        self.assertIn(f"status-{128 + signal.SIGINT}", shell.text())
        self.assertFalse(shell.screen.cursor.hidden)
        self.assertGreater(shell.raw.rfind(b"\x1b[?1049l"), shell.raw.rfind(b"\x1b[?1049h"))
        shell.type("exit\r")
        self.assertEqual(shell.finish(), 0)


def fill(text, parameters):
    """text with parameter N in the place of each %N$s and a percent sign for each %%,
    as the program fills in a sentence of its catalog."""
    return re.sub(
        r"%([1-9])\$s|%%", lambda m: parameters[int(m.group(1)) - 1] if m.group(1) else "%", text
    )


def sorted_words(values, totals):
    """What the player says at the last step: the totals, and how the sort ended."""
    ending = "end.comparesNothing" if steps_report_ends_empty(values) else "end.exchangesNothing"
    return say(
        ending,
        say_count("count.passes", totals["passes"]),
        say_count("count.comparisons", totals["comparisons"]),
        say_count("count.exchanges", totals["exchanges"]),
        str(totals["passes"]),
    )


def steps_report_ends_empty(values):
    """Whether the sort's last pass compares nothing."""
    output = subprocess.run(
        [PROGRAM, "--", *map(str, values)], check=True, capture_output=True, text=True
    ).stdout
    rows = [line for line in output.splitlines() if re.match(r"^ *\d+ +-?\d+ +\d+", line)]
    return int(rows[-1].split()[1]) <= 0


def sorted_at(values, comparisons, k):
    """The array after k comparisons, from the report's exchanges."""
    array = list(values)
    for _, _, position, exchanged in comparisons[:k]:
        if exchanged:
            array[position], array[position + 1] = array[position + 1], array[position]
    return array


if __name__ == "__main__":
    if PROGRAM is None:
        print("usage: tests/player/player_test.py path/to/bubble_trace")
        sys.exit(2)
    # Names after the program pick tests; --part=K/N picks the Kth of N parts of them all,
    # every Nth by name, so that each part runs in a test of its own.
    arguments = sys.argv[2:]
    for part in [a for a in arguments if a.startswith("--part=")]:
        arguments.remove(part)
        k, n = map(int, part[len("--part=") :].split("/"))
        names = sorted(unittest.TestLoader().getTestCaseNames(PlayerTest))
        arguments += [f"PlayerTest.{name}" for i, name in enumerate(names) if i % n == k - 1]
    unittest.main(argv=[sys.argv[0], *arguments], verbosity=2)
