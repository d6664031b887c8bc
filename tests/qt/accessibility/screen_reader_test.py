#!/usr/bin/python3
# What a screen reader finds in the running program, through the AT-SPI bus: the tree's roles
# and names, the sliders' values, the announcements, the refusal note and the keyboard's way
# through the windows. Usage: screen_reader_test.py <program>, inside a private D-Bus session
# on an X display (see CMakeLists.txt).
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


events = []


def listen(event):
    events.append(event)


def pump(seconds=0.3):
    # Lets the bus deliver what the program sent; events arrive through GLib's loop.
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(predicate, seconds=5.0):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        found = predicate()
        if found:
            return found
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.15)


TAB, ESCAPE, RIGHT, DOWN, HOME, END, PAGE_UP = 0xFF09, 0xFF1B, 0xFF53, 0xFF54, 0xFF50, 0xFF57, 0xFF55
R_KEY = 0x72


def chord(keysym):
    # The key with Ctrl held, the left Ctrl's key code being 37 on the X server's usual map.
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_RELEASE)
    pump(0.3)


def focused_name(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def reads_whole(node):
    # What a screen reader takes for a text's runs and lines. A reader joins the attribute runs
    # from the start and speaks the line at the caret, which Tab leaves after the last
    # character; there it also asks for the word and the sentence, which must come back.
    t = node.queryText()
    n, whole = t.characterCount, t.getText(0, -1)
    offset = covered = 0
    while offset < n:
        _, start, end = t.getAttributeRun(offset)
        covered = max(covered, end)
        offset = max(end, offset + 1)
    lines = {t.getTextAtOffset(o, pyatspi.TEXT_BOUNDARY_LINE_START)[0] for o in range(n + 1)}
    at_end = [t.getTextAtOffset(n, b)[0] for b in (pyatspi.TEXT_BOUNDARY_WORD_START,
                                                   pyatspi.TEXT_BOUNDARY_SENTENCE_START)]
    return covered == n and lines == {whole} and all(at_end), (whole, covered, lines, at_end)


def notifications_shown():
    # The names of notifications that appeared since the events were last cleared.
    return [e.source.name for e in events
            if e.type.startswith("object:state-changed:showing") and e.detail1 == 1
            and e.source.getRole() == pyatspi.ROLE_NOTIFICATION]


def main():
    program = sys.argv[1]
    # On the X display, whatever platform the other tests use, with the bridge on without a
    # screen reader's asking.
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LANGUAGE="en", LC_ALL="C.UTF-8")
    # Under the sanitizers: strict string checks stop every start on an X display at a false
    # alarm inside the system's keyboard library.
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] = ":".join(o for o in env["ASAN_OPTIONS"].split(":")
                                       if not o.startswith("strict_string_checks"))
    proc = subprocess.Popen([program, "--language", "en"], env=env)
    try:
        run(proc)
    finally:
        proc.terminate()
        proc.wait(10)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


def run(proc):
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing",
                                           "object:state-changed:focused")
    desktop = pyatspi.Registry.getDesktop(0)

    def program_app():
        for a in desktop:
            if a is not None and a.name == "kinetra":
                return a
        return None

    app = wait_for(program_app, 15)
    check(app is not None, "the program is on the AT-SPI bus")
    if app is None:
        return
    main_frame = wait_for(lambda: next((f for f in app if f.getRole() == pyatspi.ROLE_FRAME), None))
    check(main_frame is not None, "the main window is a frame")

    # Every control a pupil can act on or read has a role and a name.
    named_roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER,
                   pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_MENU_ITEM,
                   pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_LABEL, pyatspi.ROLE_PANEL}
    unnamed = [n.getRoleName() for n in walk(main_frame)
               if n.getRole() in named_roles and not n.name.strip()]
    check(not unnamed, "every control has a role and a name (unnamed: %s)" % unnamed)

    # The sliders: value, the step of one position, and the unit in the name.
    sliders = {"Volume in litres": (22.4, 0.1), "Pressure in atmospheres": (1.0, 0.01),
               "Temperature in degrees Celsius": (0.0, 1.0), "Gas 1 (blue) in moles": (0.9, 0.01),
               "Gas 2 (green) in moles": (0.1, 0.01)}
    for name, (value, step) in sliders.items():
        s = find(main_frame, pyatspi.ROLE_SLIDER, name)
        check(s is not None, "a slider named %r" % name)
        if s is not None:
            v = s.queryValue()
            check(abs(v.currentValue - value) < 1e-9 and abs(v.minimumIncrement - step) < 1e-12,
                  "%s: value %s, increment %s" % (name, v.currentValue, v.minimumIncrement))

    # Tab from the first control goes through the window in reading order and comes back.
    first = find(main_frame, pyatspi.ROLE_TEXT, "Volume in litres")
    first.queryComponent().grabFocus()
    wait_for(lambda: focused_name(main_frame) == "Volume in litres")
    order = ["Pressure in kilopascals", "Pressure in atmospheres",
             "Temperature in kelvin", "Temperature in degrees Celsius", "Total gas in moles",
             "Gas 1 (blue) in moles", "Partial pressure of gas 1 in kilopascals",
             "Gas 2 (green) in moles", "Partial pressure of gas 2 in kilopascals",
             "Law: Ideal gas law", "Law statement", "Value to be calculated", "Instructions",
             "Volume in litres"]
    seen = []
    for _ in order:
        key(TAB)
        seen.append(focused_name(main_frame))
    check(seen == order, "Tab at start-up visits %s" % seen)

    # Each read-out reads whole, also selected as Tab leaves it.
    for node in walk(main_frame):
        if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_READ_ONLY) \
                and node.name.split(" in ")[-1] in ("litres", "kilopascals", "atmospheres", "kelvin",
                                                    "degrees Celsius", "moles"):
            ok, seen_text = reads_whole(node)
            check(ok, "the read-out %r reads whole: %s" % (node.name, seen_text))
    volume_text = first.queryText()
    selected = volume_text.getText(*volume_text.getSelection(0)) if volume_text.getNSelections() else ""
    check(selected == "22.4", "the read-out that Tab reached is selected whole: %r" % selected)

    # Under Boyle's law a page up on the volume slider announces the pressure it changed.
    boyle = find(main_frame, pyatspi.ROLE_RADIO_BUTTON, "Law: Boyle\u2019s law")
    boyle.queryAction().doAction(0)
    pump()
    volume = find(main_frame, pyatspi.ROLE_SLIDER, "Volume in litres")
    volume.queryComponent().grabFocus()
    wait_for(lambda: focused_name(main_frame) == "Volume in litres")
    del events[:]
    key(PAGE_UP)
    said = wait_for(notifications_shown)
    check(said == ["Pressure 82.882 kilopascals, 0.82 atmospheres"],
          "a slider step announces the coupled pressure: %s" % said)

    # Record from the main window's key; the row is announced.
    del events[:]
    chord(R_KEY)
    said = wait_for(notifications_shown)
    check(said == ["Row 1 recorded"], "Record announces the row: %s" % said)

    # A refused change tells why in a note that screen readers speak.
    reset = find(main_frame, pyatspi.ROLE_MENU_ITEM, "Reset")
    ideal = find(main_frame, pyatspi.ROLE_RADIO_BUTTON, "Law: Ideal gas law")
    ideal.queryAction().doAction(0)
    reset.queryAction().doAction(0)
    pump()
    combo = find(main_frame, pyatspi.ROLE_COMBO_BOX, "Value to be calculated")
    # The list is the next stop after the law's statement while the sliders are disabled.
    find(main_frame, pyatspi.ROLE_TEXT, "Law statement").queryComponent().grabFocus()
    wait_for(lambda: focused_name(main_frame) == "Law statement")
    key(TAB)
    check(wait_for(lambda: focused_name(main_frame) == "Value to be calculated") is not None,
          "Tab from the law's statement reaches the list")
    for _ in range(4):
        key(DOWN)  # to Gas quantity
    labels = [t.name for r in combo.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    shown = combo.queryText().getText(0, -1)
    check(combo.name == "Value to be calculated" and labels == ["Value to be calculated"]
          and shown == "Gas quantity",
          "the list is named and labelled by its caption once picked, its text the pick "
          "(%r, labelled by %s, showing %r)" % (combo.name, labels, shown))
    temperature = find(main_frame, pyatspi.ROLE_SLIDER, "Temperature in degrees Celsius")
    temperature.queryComponent().grabFocus()
    wait_for(lambda: focused_name(main_frame) == "Temperature in degrees Celsius")
    key(HOME)
    find(main_frame, pyatspi.ROLE_RADIO_BUTTON, "Law: Avogadro\u2019s law").queryAction().doAction(0)
    pump()
    volume.queryComponent().grabFocus()
    wait_for(lambda: focused_name(main_frame) == "Volume in litres")
    del events[:]
    key(END)
    said = wait_for(notifications_shown)
    check(bool(said) and volume.queryValue().currentValue == 22.4,
          "a refused change shows the note, the volume kept: %s" % said)

    # The measurements and diagram windows, each opened from its menu: Tab in the measurements
    # window reaches its buttons, Escape closes each.
    for item, buttons in (("Measurements", True), ("Diagram", False)):
        find(main_frame, pyatspi.ROLE_MENU_ITEM, item).queryAction().doAction(0)
        frame = wait_for(lambda: next((f for f in app if f is not None and f.name.startswith(item)
                                       and f.getState().contains(pyatspi.STATE_ACTIVE)), None))
        check(frame is not None, "%s opens, active" % item)
        if frame is None:
            continue
        if buttons:
            reached = set()
            for _ in range(12):
                key(TAB)
                for node in walk(frame):
                    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and \
                            node.getState().contains(pyatspi.STATE_FOCUSED):
                        reached.add(node.name)
            check({"Record", "Clear all", "Save as CSV…"} <= reached,
                  "Tab in the measurements window reaches its buttons %s" % sorted(reached))
        key(ESCAPE)
        gone = wait_for(lambda: not any(f is not None and f.name.startswith(item) and f.getState().contains(
            pyatspi.STATE_SHOWING) for f in app))
        check(bool(gone), "Escape closes the %s window" % item)

if __name__ == "__main__":
    sys.exit(main())
