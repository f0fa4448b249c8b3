#!/usr/bin/python3
"""An assistive-technology client on the AT-SPI bus: finds the running Stakkato, walks its main
window's accessible tree, finds every button and value by name and the field with its words,
then plays by pressing the Drop button through its accessible action until the game is over,
and must hear the game-over announcement. Prints "ok"/"FAIL" lines; exits 1 on any failure,
2 when the program never appears on the bus."""
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(what, ok):
    global failures
    print(("ok   - " if ok else "FAIL - ") + what, flush=True)
    if not ok:
        failures += 1


def pump(seconds):
    end = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while time.monotonic() < end:
        while ctx.iteration(False):
            pass
        time.sleep(0.02)


def nodes(acc, depth=0):
    if acc is None or depth > 30:
        return
    yield acc
    for i in range(acc.childCount):
        try:
            yield from nodes(acc.getChildAtIndex(i), depth + 1)
        except Exception:
            continue


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name and "stakkato" in app.name.lower():
                return app
        time.sleep(0.2)
    return None


def main():
    app = find_app()
    if app is None:
        print("FAIL - the program is on the accessibility bus", flush=True)
        return 2
    # The main window (the window that shows it on screen holds it as its one child).
    window = None
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == "Stakkato" and (window is None or
                                                       w.childCount > window.childCount):
            window = w
    check("the main window is in the accessible tree", window is not None)
    if window is None:
        return 1

    every = list(nodes(window))
    buttons = {n.name: n for n in every if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    for name in ["Start", "Pause", "Turn", "Left", "Right", "Down", "Drop"]:
        check(f"the button {name!r} is found by name", name in buttons)
    labels = [n.name for n in every if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)]
    for value in ["Score: 0", "Lines: 0", "Level: 1", "Lives: 9"]:
        check(f"the value {value!r} is read with its caption", value in labels)
    check("the high score is read with its caption",
          any(l.startswith("High score: ") for l in labels))
    fields = [n for n in every if n.name == "Field"]
    check("the field is in the tree", len(fields) == 1)
    if fields:
        check("the field tells the falling figure and the stack",
              fields[0].description.startswith("Falling: ") and "rows high" in
              fields[0].description)
    live = [n for n in every if n.getRole() == pyatspi.ROLE_NOTIFICATION]
    check("a notification object announces the game", len(live) == 1)

    heard = []

    def on_event(event):
        try:
            name = event.source.name or ""
        except Exception:
            return
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(name)

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    pump(0.5)
    drop = buttons.get("Drop")
    if drop is not None:
        action = drop.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("the Drop button can be pressed by its accessible action", "Press" in names
              or "press" in [n.lower() for n in names])
        press = next((i for i, n in enumerate(names) if n.lower() == "press"), 0)
        for _ in range(80):
            action.doAction(press)
            pump(0.25)
            if any(h.startswith("Game over") for h in heard):
                break
    check("the game-over announcement is heard", any(h.startswith("Game over") for h in heard))
    print("heard: " + " | ".join(h.replace("\n", " / ") for h in heard), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
