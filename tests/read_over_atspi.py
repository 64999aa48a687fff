#!/usr/bin/python3
# What a screen reader hears of the real program: Korva runs as a process of its own under
# a window manager, and this reads it over the accessibility bus through the library that
# Orca uses (pyatspi), as a reader does. Run inside a D-Bus session on an X screen:
#   dbus-run-session -- read_over_atspi.py KORVA [unittest arguments...]
# Reading: the frame at scale 1. Scaled: the frame at QT_SCALE_FACTOR=2, where what a
# magnifier or a reader's mouse review is told must lie where the screen shows it.
import os
import re
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

KORVA = sys.argv.pop(1)


def pump(seconds):
    """Lets the bus deliver what it holds for this long."""
    context, end = GLib.MainContext.default(), time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        pump(0.1)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node):
    action = node.queryAction()
    action.doAction(0)


class Korva:
    """The program started under a window manager, found on the accessibility bus."""

    def __init__(self, scale):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                           QT_SCALE_FACTOR=str(scale))
        self.window_manager = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
        self.process = subprocess.Popen([KORVA], env=environment, stdout=subprocess.DEVNULL)
        self.app = wait_for(self._find)
        if not self.app:
            self.stop()
            raise RuntimeError("korva never showed on the accessibility bus")
        self.frame = wait_for(lambda: self.app.childCount and self.app.getChildAtIndex(0))
        # Read once the view has painted and the window manager has activated the frame.
        wait_for(lambda: self.frame.getState().contains(pyatspi.STATE_ACTIVE)
                 and self.node(role="image").description)

    def _find(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app and app.get_process_id() == self.process.pid:
                return app
        return None

    def nodes(self, root=None):
        return list(walk(root or self.frame))

    def node(self, name=None, role=None, root=None):
        for n in self.nodes(root):
            if (name is None or n.name == name) and (role is None or n.getRoleName() == role):
                return n
        raise AssertionError(f"no {role or 'node'} named {name!r}")

    def shown_windows(self):
        windows = (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
        return {w.name: w for w in windows if w and w.getState().contains(pyatspi.STATE_SHOWING)}

    def window(self, name):
        """A top-level window of the program, such as a dialog, once it shows."""
        return wait_for(lambda: self.shown_windows().get(name), 30)

    def close(self, box):
        name = box.name
        press(self.node(name="OK", role="push button", root=box))
        return wait_for(lambda: name not in self.shown_windows(), 30)

    def stop(self):
        for p in (self.process, self.window_manager):
            p.terminate()
            p.wait()


class Reading(unittest.TestCase):
    def setUp(self):
        self.korva = Korva(scale=1)

    def tearDown(self):
        self.korva.stop()

    def test_the_view_is_a_described_graphic_that_holds_the_focus(self):
        view = self.korva.node(name="3-D view")
        self.assertEqual(view.getRoleName(), "image")
        self.assertEqual(view.description, "Nothing shown.")
        self.assertTrue(view.getState().contains(pyatspi.STATE_FOCUSED), "the focus at start")
        focused = [n.name for n in self.korva.nodes() if n.getState().contains(pyatspi.STATE_FOCUSED)]
        self.assertEqual(focused, ["3-D view"])

    def test_the_status_panes_read_the_text_they_show(self):
        bar = self.korva.node(role="status bar")
        self.assertEqual(bar.name, "Status bar")
        children = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
        labels = [c for c in children if c.getRoleName() == "label"]
        # A reader speaks a label's name: the pane's text. Its description says which pane.
        panes = lambda: {c.description: (c.name, text_of(c)) for c in labels}
        self.assertEqual(panes().get("Message"), ("Ready", "Ready"))
        self.assertIn("Status", panes())
        # The coordinates under the pointer reach the reader as the pane shows them.
        press(self.korva.node(name="add point"))
        x, y, width, height = extents(self.korva.node(name="3-D view"))
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 3), str(y + height // 3)], check=True)
        shown = wait_for(lambda: panes()["Status"][0].startswith("X ") and panes()["Status"], 30)
        self.assertTrue(shown, panes())
        self.assertEqual(shown[0], shown[1])

    def test_the_toolbar_holds_only_named_shown_buttons_and_the_modes_are_radio_buttons(self):
        bar = self.korva.node(role="tool bar")
        self.assertTrue(bar.name)
        buttons = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
        self.assertEqual(len(buttons), 15)
        for b in buttons:
            self.assertTrue(b.name and b.getState().contains(pyatspi.STATE_SHOWING), b.getRoleName())
        radios = [b.name for b in buttons if b.getRoleName() == "radio button"]
        self.assertEqual(radios, ["arrow: show nothing", "add point", "show a surface", "draw a surface",
                                  "draw a bezier surface"])
        self.assertEqual(self.korva.node(name="About").getRoleName(), "push button")
        self.assertEqual(self.korva.node(name="shade").getRoleName(), "check box")

    def test_a_reader_is_told_when_the_view_says_something_new(self):
        heard = []
        listener = lambda event: heard.append(event.source.description)
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description")
        try:
            # The drag tool repaints nothing, yet changes the words. Each press waits for the
            # last to be heard, as a user does.
            for button, told in [("draw a bezier surface", "Bezier patch, wireframe, control net hidden."),
                                 ("show control points", "Bezier patch, wireframe, control net shown."),
                                 ("Enable drag control points", "Bezier patch, wireframe, control net shown. "
                                                                "Dragging moves control points. Arrow keys choose "
                                                                "a control point, Enter picks it up.")]:
                press(self.korva.node(name=button))
                self.assertTrue(wait_for(lambda: told in heard, 30), (button, heard))
        finally:
            pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-description")

    def test_the_floating_toolbar_holds_the_keys_and_tells_which_button_they_are_on(self):
        """Floating, the toolbar's window keeps no keyboard focus of its own: it holds the frame's
        keys, and each button they reach becomes its active descendant."""
        heard = []
        events = ["object:active-descendant-changed", "object:state-changed:focused"]
        listener = lambda event: heard.append((event.type, event.source, event.any_data, event.detail1))
        for event in events:
            pyatspi.Registry.registerEventListener(listener, event)
        try:
            x, y, width, height = extents(self.korva.node(role="tool bar"))
            subprocess.run(["xdotool", "mousemove", "--sync", str(x + 4), str(y + height // 2),
                            "click", "--repeat", "2", "--delay", "80", "1"], check=True)
            bar = self.korva.window("Toolbar")
            self.assertIsNotNone(bar, "the floating toolbar")
            self.assertFalse(bar.getState().contains(pyatspi.STATE_FOCUSED), "no keys yet")
            reached = lambda: [d.name for t, s, d, _ in heard
                               if t.startswith("object:active-descendant-changed") and s == bar]
            for key, button in [("Tab", "About"), ("Right", "arrow: show nothing"), ("Down", "add point")]:
                subprocess.run(["xdotool", "key", key], check=True)
                self.assertTrue(wait_for(lambda: reached()[-1:] == [button], 30), (key, reached()))
                self.assertTrue(bar.getState().contains(pyatspi.STATE_FOCUSED), key)
                focused = [n.name for n in self.korva.nodes() if n.getState().contains(pyatspi.STATE_FOCUSED)]
                self.assertEqual(focused, [], "no widget of the frame has the focus")
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            self.assertTrue(wait_for(lambda: ("object:state-changed:focused", bar, None, 0) in
                                     [(t, s, None, d) for t, s, _, d in heard], 30), "the keys leave the bar")
            self.assertFalse(bar.getState().contains(pyatspi.STATE_FOCUSED))
        finally:
            for event in events:
                pyatspi.Registry.deregisterEventListener(listener, event)

    def test_the_about_box_opens_by_a_press_and_names_its_icon(self):
        press(self.korva.node(name="About"))  # answers at once, though the box is modal
        box = self.korva.window("About fenlow")
        self.assertIsNotNone(box, "the About box")
        images = [n.name for n in self.korva.nodes(box) if n.getRoleName() == "image"]
        self.assertEqual(images, ["Korva"])
        self.assertTrue(self.korva.close(box))


    def test_each_box_and_radio_button_of_the_lighting_dialog_is_read_with_its_group(self):
        press(self.korva.node(name="configuration"))
        box = self.korva.window("Dialog")
        self.assertIsNotNone(box, "the lighting dialog")
        for name, group in [("Ambient(0-1):", "Light0 Intensity"), ("Diffuse(0-1):", "Light0 Intensity"),
                            ("R(0-1):", "Material Color"), ("G(0-1):", "Material Color"),
                            ("B(0-1):", "Material Color"), ("Replace", "Texture Mode"), ("Modulate", "Texture Mode")]:
            control = next(n for n in self.korva.nodes(box) if n.name == name and n.getRoleName() != "label")
            self.assertEqual((control.parent.getRoleName(), control.parent.name), ("panel", group), name)
            labels = [r.getTarget(i).name for r in control.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
            self.assertIn(group, labels, name)
        self.assertTrue(self.korva.close(box))

    def test_a_box_tells_its_words_characters_and_line_at_every_offset(self):
        # A number that starts with its sign: Qt's own word boundaries loop for good at its start.
        press(self.korva.node(name="configuration"))
        box = self.korva.window("Dialog")
        self.assertIsNotNone(box, "the lighting dialog")
        ambient = next(n for n in self.korva.nodes(box) if n.name == "Ambient(0-1):" and n.getRoleName() == "text")
        kept = text_of(ambient)
        ambient.queryEditableText().setTextContents("-0.5")
        text = ambient.queryText()
        for ask, offset, unit, answer in [
            (text.getTextAtOffset, 0, pyatspi.TEXT_BOUNDARY_WORD_START, ("-", 0, 1)),
            (text.getTextAtOffset, 4, pyatspi.TEXT_BOUNDARY_WORD_START, ("0.5", 1, 4)),
            (text.getTextBeforeOffset, 2, pyatspi.TEXT_BOUNDARY_WORD_START, ("-", 0, 1)),
            (text.getTextAfterOffset, 0, pyatspi.TEXT_BOUNDARY_WORD_START, ("0.5", 1, 4)),
            (text.getTextAtOffset, 1, pyatspi.TEXT_BOUNDARY_CHAR, ("0", 1, 2)),
            (text.getTextAtOffset, 4, pyatspi.TEXT_BOUNDARY_LINE_START, ("-0.5", 0, 4)),
        ]:
            self.assertEqual(tuple(ask(offset, unit)), answer, (ask.__name__, offset, unit))
        ambient.queryEditableText().setTextContents(kept)
        self.assertEqual(text_of(ambient), kept)
        self.assertTrue(self.korva.close(box))


def screen_geometry(pid):
    """The frame's window as the X server has it, in the screen's own pixels."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "fenlow"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                           check=True).stdout
    g = dict(re.findall(r"(\w+)=(\d+)", shell))
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


class Scaled(unittest.TestCase):
    def setUp(self):
        self.korva = Korva(scale=2)

    def tearDown(self):
        self.korva.stop()

    def test_the_view_spans_the_frame_in_screen_pixels(self):
        x, y, width, height = screen_geometry(self.korva.process.pid)
        vx, vy, vwidth, vheight = extents(self.korva.node(name="3-D view"))
        # Qt keeps the frame's place in whole logical pixels: an odd screen position is one off.
        self.assertLessEqual(abs(vx - x), 1)
        self.assertEqual(vwidth, width)
        self.assertGreater(vy, y)
        self.assertLess(vy + vheight, y + height)

    def test_a_click_where_the_about_button_is_said_to_be_presses_it(self):
        x, y, width, height = extents(self.korva.node(name="About"))
        self.assertEqual((width, height), (52, 50), "two screen pixels to each of the button's")
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1"],
                       check=True)
        box = self.korva.window("About fenlow")
        self.assertIsNotNone(box, "the About box")
        self.assertTrue(self.korva.close(box))


if __name__ == "__main__":
    unittest.main(verbosity=2)
