"""Walks the real program the way a screen reader does, over the accessibility bus.

The menu's seven game buttons with names and descriptions; every screen a window (frame)
named by its title; game 1's letters as buttons that can be pressed, one pressed here and the
word read anew; game 6's letter tiles as buttons with a press action. Where there is a voice,
the reading-aloud switch as a check box that toggles, and the help's "Lees voor" button it brings.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(what, find, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("never found: " + what)
    return None


def press(node, names=("press", "click", "toggle")):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            action.doAction(i)
            return True
    fail("no press action on %r" % node.name)
    return False


def has_press(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return False
    return any(action.getName(i).lower() == "press" for i in range(action.nActions))


def main():
    program = os.path.abspath(sys.argv[1])
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
    except Exception as error:  # no accessibility bus at all
        print("SKIP: no accessibility bus:", error)
        return 77

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
               QT_QPA_PLATFORM="xcb")
    # The switch is remembered per user: a settings folder of this walk's own.
    settings = tempfile.TemporaryDirectory()
    env["XDG_CONFIG_HOME"] = settings.name
    proc = subprocess.Popen([program], cwd=os.path.dirname(program), env=env)
    try:
        return run(desktop, proc)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def app_of(desktop, proc):
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == proc.pid:
            return app
    return None


def window(app, title):
    """The showing top-level window whose name is `title`."""
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == title and showing(w):
            return w
    return None


def check_window(app, title):
    w = wait_for("window " + title, lambda: window(app, title))
    if w is not None and w.getRoleName() != "frame":
        fail("%s has role %s, not a window (frame)" % (title, w.getRoleName()))
    return w


def buttons(root, pattern):
    return [n for n in walk(root)
            if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and re.fullmatch(pattern, n.name or "")]


def menu_item(root, name):
    for n in walk(root):
        if n.getRole() == pyatspi.ROLE_MENU_ITEM and (n.name or "").replace("&", "") == name:
            return n
    return None


def word_label(root):
    for n in walk(root):
        if (n.name or "").startswith("woord van") and showing(n):
            return n
    return None


def run(desktop, proc):
    app = wait_for("the program on the bus", lambda: app_of(desktop, proc), 30)
    if app is None:
        return 1

    menu = check_window(app, "RAADWOORD")
    if menu is None:
        return 1
    games = wait_for("seven game buttons", lambda: buttons(menu, r"Vedore [1-7]")
                     if len(buttons(menu, r"Vedore [1-7]")) == 7 else None)
    for b in games or []:
        if not b.description:
            fail("%s has no description" % b.name)
    print("menu:", [(b.name, b.description) for b in games or []], flush=True)
    reading = switch_reading_aloud_on(menu)

    # Game 1, through its help.
    press(next(b for b in games if b.name == "Vedore 1"))
    help1 = check_window(app, "HULP BIJ RAADWOORD 1")
    if help1 is None:
        return 1
    if reading:
        read = wait_for("Lees voor", lambda: next(
            (b for b in buttons(help1, "Lees voor") if showing(b)), None))
        if read is not None and press(read):
            print("help 1 read aloud through the bus", flush=True)
    press(wait_for("Sluiten", lambda: buttons(help1, "Sluiten")[0]))
    game1 = check_window(app, "RAADWOORD 1")
    if game1 is None:
        return 1
    start = wait_for("menu item Starten", lambda: menu_item(game1, "Starten"))
    if start is not None:
        press(start)
    letters = wait_for("26 showing letters", lambda: (lambda found: found if len(found) == 26 else None)(
        [b for b in buttons(game1, "[a-z]") if showing(b)]))
    for b in letters or []:
        if not has_press(b):
            fail("letter %s of game 1 has no press action" % b.name)
    word = wait_for("the word, read as a word", lambda: word_label(game1))
    if word is not None and letters:
        before = word.name
        print("game 1 word:", before, flush=True)
        for letter in "eaoiu":
            press(next(b for b in letters if b.name == letter))
            if wait_for_change(word, before):
                print("after '%s': %s" % (letter, word.name), flush=True)
                break
        else:
            fail("no letter pressed through the bus changed the word")

    # Game 6: back to the menu, then its letter tiles.
    close = menu_item(game1, "Afsluiten")
    if close is not None and press(close):
        menu = check_window(app, "RAADWOORD")
        games = buttons(menu, r"Vedore [1-7]") if menu else []
        press(next(b for b in games if b.name == "Vedore 6"))
        name_box = wait_for("the name question", lambda: next(
            (w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
             if w is not None and w.getRole() == pyatspi.ROLE_DIALOG and showing(w)), None))
        if name_box is not None:
            press(wait_for("OK", lambda: buttons(name_box, "OK")[0]))
        help6 = check_window(app, "HULP BIJ RAADWOORD 6")
        if help6 is not None:
            press(wait_for("Sluiten", lambda: buttons(help6, "Sluiten")[0]))
            game6 = check_window(app, "RAADWOORD 6")
            tiles = wait_for("26 letter tiles", lambda: (lambda found: found if len(found) == 26 else None)(
                buttons(game6, "[a-z]"))) if game6 else None
            for t in tiles or []:
                if not has_press(t):
                    fail("tile %s of game 6 has no press action" % t.name)
    else:
        fail("game 1 has no menu item Afsluiten")

    if failures:
        return 1
    print("screen reader walk passed", flush=True)
    return 0


def switch_reading_aloud_on(menu):
    """Toggles the menu's reading-aloud check box; False where there is no voice to offer."""
    box = next((n for n in walk(menu) if n.getRole() == pyatspi.ROLE_CHECK_BOX
                and (n.name or "").replace("&", "") == "VOORLEZEN ?"), None)
    if box is None or not showing(box):
        print("no voice here: the reading-aloud switch is not offered", flush=True)
        return False
    if box.getState().contains(pyatspi.STATE_CHECKED):
        fail("reading aloud is on before anyone switched it on")
    press(box)
    if not wait_for("reading aloud switched on", lambda: box.getState().contains(
            pyatspi.STATE_CHECKED), 5):
        return False
    print("reading aloud switched on through the bus", flush=True)
    return True


def wait_for_change(node, before, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if node.name != before:
            return True
        time.sleep(0.1)
    return False


if __name__ == "__main__":
    sys.exit(main())
