#!/usr/bin/python3
# What Orca, the screen reader of Debian's desktops, says as a user walks Korva with real keys
# under a window manager. Orca speaks to speech-dispatcher, which plays to a null sound
# device (tests/orca-home); its debug file, written line by line, holds each "SPEECH OUTPUT"
# it would have said, and each step of the walk is compared with what the table below says
# a user hears then.
# Run inside a D-Bus session on an X screen:
#   dbus-run-session -- hear_with_orca.py KORVA
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

KORVA = sys.argv.pop(1)
HERE = os.path.dirname(os.path.abspath(__file__))

# Insert is Orca's own modifier; Insert+KP_Enter pressed twice reads the status bar.
READ_STATUS_BAR = "Insert+KP_Enter Insert+KP_Enter"
PATCH_BUTTON = ["draw a bezier surface.", "selected radio button", "Draw a wireframe plane bezier surface."]
VIEW_SHOWS_PATCH = ["3-D view image.", "Bezier patch, wireframe, control net hidden."]
# While the view has the keyboard, the status bar's message line and the view's description
# name the keys of its mode and tool.
TURN_KEYS = "Arrow keys turn the scene 15 degrees, 1 degree with Shift"
WALK_KEYS = "Arrow keys choose a control point, Enter picks it up"
CROSS_KEYS = "Arrow keys move the cross, Enter adds a point there"
ROTATES = f"Bezier patch, wireframe, control net hidden. Dragging rotates the scene. {TURN_KEYS}."
MOVES_POINTS = f"Bezier patch, wireframe, control net shown. Dragging moves control points. {WALK_KEYS}."
ADDS_POINTS = f"Points, 0 points added. Clicking adds a point. {CROSS_KEYS}."

# Orca stops what it is saying as a key goes down, and otherwise only on an event that asks
# for it (a window deactivated, an active descendant changed); each such stop that no key
# made is heard as CUT_OFF. So the table says where the program cuts a reader off, and a
# status text that a key changed comes politely, after what is being said.
INTERRUPT = "DEFAULT: Interrupting presentation"
KEY_PRESS_STARTS = "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT"
KEY_PRESS_ENDS = "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"
CUT_OFF = "<cut off>"

# The first arrow selects the net's first point; the keys pick it up and carry it 10 pixels
# right, and put it down there. A reader hears each step in a phrase of its own, which Orca
# ends with a full stop; the status bar keeps the drag's text.
CARRIED_TO = "-0.276, 0.300, 0.006"
CARRIED = "old:(-0.300,0.300,0.000) new:(-0.276,0.300,0.006)"


def first_point_at(position):
    """What the view says of itself with the net's first point selected at a position."""
    return ("Bezier patch, wireframe, control net shown. Dragging moves control points. "
            f"Control point row 1, column 1 selected, at ({position}). F2 types its coordinates. {WALK_KEYS}.")


PUT_DOWN = "3-D view image " + first_point_at(CARRIED_TO)
# KP_Enter alone is Orca's Where Am I, which reads the focused object.
WHERE_AM_I = "KP_Enter"
SELECTED_AT_START = first_point_at("-0.300, 0.300, 0.000")
# One step right of the centre of the view, where the cross starts.
CROSS_AT = "0.025, -0.004, 1.000"
# Not a key: the pointer's double click on the docked toolbar's gripper, which floats it.
FLOAT_THE_TOOLBAR = "float the toolbar"

# (what the user does, the keys, what Orca says after the last of them). Each entry of the
# keys is one press (or presses typed at once); Orca's words ("push button", "selected radio
# button") are Orca 43's.
WALK = [
    ("start", [], ["Untitled - fenlow frame.", "3-D view image.", "Nothing shown."]),
    ("Tab into the toolbar", ["Tab"],
     ["Toolbar tool bar", "About push button.", "Display program information, version number and copyright."]),
    ("on to the patch's button", ["Right"] * 5, ["draw a bezier surface.", "not selected radio button",
                                                 "Draw a wireframe plane bezier surface."]),
    ("the patch chosen", ["space"], ["selected"]),
    ("Tab back to the view, which says what it shows", ["Tab"], VIEW_SHOWS_PATCH),
    ("the status bar read aloud", [READ_STATUS_BAR], ["Untitled - fenlow", "Status bar statusbar.", "Size grip.",
                                                       "Ready."]),
    ("F10 opens the first menu", ["F10"], ["File."]),
    ("Right the next", ["Right"], ["View."]),
    ("Down its first item", ["Down"], ["Toolbar checked."]),
    ("Escape goes back to the view", ["Escape"], VIEW_SHOWS_PATCH),
    ("Tab comes back on the patch's button", ["Tab"], ["Toolbar tool bar"] + PATCH_BUTTON),
    ("on to the Configuration button", ["Right"] * 4, ["configuration push button.",
                                                       "Change configuration (surface color,illumination)"]),
    ("the Configuration dialog opens on its OK button", ["space"], ["Dialog dialog.", "OK push button."]),
    ("Shift+Tab back to the texture mode, said with its group", ["shift+Tab"],
     ["Texture Mode panel.", "Texture Mode.", "Modulate.", "selected radio button"]),
    # The dialog's window, closed, stops what was said of it.
    ("Escape closes it", ["Escape"], [CUT_OFF, "Untitled - fenlow frame.", "Toolbar tool bar",
                                      "configuration push button.",
                                      "Change configuration (surface color,illumination)"]),
    ("back on to Rotate", ["Left"] * 3, ["rotate check box not checked.", "Enable rotate by drag mouse in client area."]),
    ("Rotate on", ["space"], ["checked"]),
    ("Tab to the view, which says a drag turns the scene", ["Tab"], ["3-D view image.", ROTATES]),
    ("Right turns the scene 15 degrees", ["Right"], ["turned 15 degrees right."]),
    ("Shift+Tab comes back on Rotate", ["shift+Tab"], ["Toolbar tool bar", "rotate check box checked.",
                                                        "Enable rotate by drag mouse in client area."]),
    ("on to Show control points", ["Right"] * 6, ["show control points check box not checked.",
                                                  "Show control points of bezier surface."]),
    ("the net shown", ["space"], ["checked"]),
    ("Left to the drag of control points", ["Left"], ["Enable drag control points check box not checked."]),
    ("the drag on", ["space"], ["checked"]),
    ("Tab to the view, which says a drag moves control points", ["Tab"], ["3-D view image.", MOVES_POINTS]),
    ("Right selects the first point", ["Right"], ["row 1, column 1: -0.300, 0.300, 0."]),
    ("Space picks it up", ["space"], ["picked up."]),
    ("Right carries it", ["Right"], [f"{CARRIED_TO}."]),
    ("Space puts it down", ["space"], [f"put down at {CARRIED_TO}."]),
    ("the view says where it is", [WHERE_AM_I], [PUT_DOWN]),
    ("the status bar read aloud says where it went, and the keys", [READ_STATUS_BAR],
     ["Untitled - fenlow", "Status bar statusbar.", "Size grip.", f"{WALK_KEYS}.", CARRIED]),
    ("Space picks it up again", ["space"], ["picked up."]),
    ("Escape puts it back", ["Escape"], ["put back."]),
    ("Ctrl+Z takes the move back, and says so", ["ctrl+z"], ["Undo: control point row 1, column 1 moved."]),
    # The menu's keyboard grab hands the X activation back to the frame, which Orca names.
    ("Shift+F10 opens the view's menu on the first item that can run", ["shift+F10"],
     ["Redo.", "Untitled - fenlow frame."]),
    ("Down reads the next", ["Down"], ["Copy."]),
    ("Escape closes the menu", ["Escape"], ["Untitled - fenlow", "3-D view image.", SELECTED_AT_START]),
    ("F2 opens the Control Point dialog, named with the point, on its X field", ["F2"],
     ["-0.3", "selected", "Control Point dialog Control point row 1, column 1.", "X: text.", "-0.3 selected."]),
    ("Tab reads the Y field", ["Tab"], ["Text unselected.", "0.3", "selected", "Y: text.", "0.3 selected."]),
    # Moved over by word, a number with its sign is two words; Qt's own boundaries loop for
    # good at its start, and the program answered no more.
    ("Shift+Tab back to X, and Ctrl+Right from its start over the sign", ["shift+Tab", "Home", "ctrl+Right"],
     ["-"]),
    ("Escape closes the dialog", ["Escape"], [CUT_OFF, "Untitled - fenlow frame.", "3-D view image.",
                                              SELECTED_AT_START]),
    ("Shift+Tab comes back on the drag of control points", ["shift+Tab"],
     ["Toolbar tool bar", "Enable drag control points check box checked."]),
    ("Home, then on to Add point", ["Home", "Right", "Right"],
     ["add point.", "not selected radio button", "Add three dimensional point by click."]),
    ("Add point chosen", ["space"], ["selected"]),
    ("Tab to the view, which names its keys", ["Tab"], ["3-D view image.", ADDS_POINTS]),
    ("Right moves the cross", ["Right"], [f"{CROSS_AT}."]),
    ("Enter adds a point there", ["Return"], [f"point 1 at {CROSS_AT}."]),
    ("Shift+Tab back on Add point, then on to Restore", ["shift+Tab"] + ["Right"] * 5,
     ["restore push button.", "Restore original orientation."]),
    ("Restore deletes the point", ["space"], ["1 point deleted."]),
    ("back on to the cylinder", ["Left"] * 4, ["show a surface.", "not selected radio button",
                                               "Show a cylinder like surface."]),
    ("the cylinder chosen", ["space"], ["selected"]),
    ("on to Enlarge, whose prompt is its name", ["Right"] * 4, ["enlarge push button."]),
    ("Enlarge", ["space"], ["enlarged."]),
    ("Shrink", ["Right", "space"], ["shrunk."]),
    ("Restore", ["Right"] * 3 + ["space"], ["orientation and size restored."]),
]

SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*\{")

# Orca's launcher ends every other Orca of the user on the machine (--replace), or refuses to
# start beside one, finding them by process name: two runs at once, of this test in other
# trees or of a user's own reader, would end each other's Orca halfway through a walk. Each
# run has a session bus of its own, where no other Orca is, so the launcher runs here without
# that search, by the interpreter its first line names, and under that interpreter's name.
ORCA = shutil.which("orca")
LAUNCH_ORCA = """
import runpy, sys
launcher = runpy.run_path(sys.argv.pop(1), run_name="orca_launcher")
launcher["main"].__globals__.update(otherOrcas=lambda: [], setProcessName=lambda name: None)
sys.exit(launcher["main"]())
"""


# Floating, the toolbar's window holds the frame's keys while they walk its buttons: a reader
# hears the window take the keys, then each button as its active descendant. Around the
# floating window Orca may stop what it says and name the frame again, as the window system
# hands the activation back and forth, and how often varies from run to run: this walk hears
# past those (steady_words), and holds the names, roles and prompts each key brings.
FLOATING_WALK = [
    ("start", [], ["Untitled - fenlow frame.", "3-D view image.", "Nothing shown."]),
    ("the toolbar floated, and Tab into it on its first button", [FLOAT_THE_TOOLBAR, "Tab"],
     ["Toolbar tool bar.", "About push button.", "Display program information, version number and copyright."]),
    ("on to the patch's button", ["Right"] * 5, ["draw a bezier surface.", "not selected radio button",
                                                 "Draw a wireframe plane bezier surface."]),
    ("Escape goes back to the view", ["Escape"], ["3-D view image.", "Nothing shown."]),
]


def steady_words(heard):
    """What Orca said, less its stops and the frame's name, and a name said twice over."""
    kept = []
    for words in heard:
        if words in (CUT_OFF, "Untitled - fenlow") or (kept and kept[-1].rstrip(".") == words.rstrip(".")):
            continue
        kept.append(words)
    return kept


def orca_command(*arguments):
    with open(ORCA, encoding="utf-8") as launcher:
        interpreter = launcher.readline().removeprefix("#!").split()
    return interpreter + ["-c", LAUNCH_ORCA, ORCA, *arguments]


class Orca:
    """Orca started in a home of its own, with speech going nowhere and its words to a file."""

    def __init__(self, workdir):
        home = os.path.join(workdir, "home")
        shutil.copytree(os.path.join(HERE, "orca-home"), home)
        self.log = os.path.join(workdir, "orca.log")
        self.process = subprocess.Popen(orca_command(f"--debug-file={self.log}"),
                                        env=dict(os.environ, HOME=home), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.read = 0
        self.in_key_press = False

    def said(self):
        """What it said since the last call, with CUT_OFF where something but a key stopped it."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        said = []
        for line in lines[self.read:]:
            if KEY_PRESS_STARTS in line or KEY_PRESS_ENDS in line:
                self.in_key_press = KEY_PRESS_STARTS in line
            elif INTERRUPT in line and not self.in_key_press:
                said.append(CUT_OFF)
            elif match := SPEECH.search(line):
                said.append(match.group(1))
        self.read = len(lines)
        return said

    def listen(self, awaited=None, quiet=1.0, limit=30):
        """What it says until it has said the awaited words (if any) and then nothing for a while."""
        heard, last, end = [], time.monotonic(), time.monotonic() + limit
        while time.monotonic() < end:
            new = self.said()
            if new:
                heard += new
                last = time.monotonic()
            if (not awaited or awaited in heard) and time.monotonic() - last > quiet:
                break
            time.sleep(0.1)
        return heard

    def stop(self):
        # Orca does not always end when asked: after reading the status bar it can sit in
        # its shutdown for good.
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def float_the_toolbar():
    """Double-clicks the gripper at the left end of the toolbar, below the frame's menu bar."""
    frame = subprocess.run(["xdotool", "search", "--name", "^Untitled - fenlow$"], capture_output=True, text=True,
                           check=True).stdout.split()[0]
    info = subprocess.run(["xwininfo", "-id", frame], capture_output=True, text=True, check=True).stdout
    x, y = (int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", info).group(1)) for axis in "XY")
    subprocess.run(["xdotool", "mousemove", str(x + 5), str(y + 37), "click", "--repeat", "2", "--delay", "80", "1"],
                   check=True)


class HearWithOrca(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp()
        self.window_manager = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
        self.orca = Orca(self.workdir)
        self.assertIn("Screen reader on.", self.orca.listen("Screen reader on.", quiet=0.5, limit=60))
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.korva = subprocess.Popen([KORVA], env=environment, stdout=subprocess.DEVNULL)

    def tearDown(self):
        for p in (self.korva, self.window_manager):
            p.terminate()
            p.wait()
        self.orca.stop()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def test_a_walk_with_the_keys_is_heard_as_the_table_says(self):
        self.walk(WALK)

    def test_a_walk_beside_the_floating_toolbar_is_heard_as_its_table_says(self):
        self.walk(FLOATING_WALK, steady_words)

    def walk(self, table, words=lambda heard: heard):
        for what, keys, expected in table:
            # Each press is heard out before the next, as a user waits for the reader.
            for press in keys:
                self.orca.listen()
                if press == FLOAT_THE_TOOLBAR:
                    float_the_toolbar()
                else:
                    subprocess.run(["xdotool", "key", "--delay", "100"] + press.split(), check=True)
            heard = self.orca.listen(expected[-1], quiet=1.5, limit=60 if what == "start" else 30)
            self.assertEqual(words(heard), expected, what)


if __name__ == "__main__":
    unittest.main(verbosity=2)
