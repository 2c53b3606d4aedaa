#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the program as a screen reader does, over AT-SPI.

Run inside a private session bus (dbus-run-session) with DISPLAY set. Starts
the accessibility bus launcher and the program, each by its own process id;
reads every button's spoken name and the task from the labels; types the
correct numerator by the keys' accessible actions and checks it; reads
"верно"; checks the empty denominator, finds the message box's text and
dismisses it by its button's action; closes the program by "Закрыть" and
expects exit code 0 and nothing on standard error. Every wait is bounded;
whatever was started is stopped when the script ends.

Usage: atspi_drive.py PROGRAM WORK-FOLDER
"""

import os
import re
import subprocess
import sys
import time

HALVES = {"числитель": "числителя", "знаменатель": "знаменателя"}
BUTTONS = sorted(
    [f"{digit}, {half}" for half in HALVES for digit in range(10)]
    + [f"стереть {half}" for half in HALVES]
    + [f"проверка {of_half}" for of_half in HALVES.values()]
    + ["Далее: следующее задание", "Сброс: обнулить счётчики и дать новое задание",
       "Закрыть программу"]
)
WAIT = 20.0  # seconds any one step may take


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def a11y_bus_up():
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
        capture_output=True, text=True, timeout=WAIT)
    return "boolean true" in reply.stdout


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    program, work = sys.argv[1], sys.argv[2]
    started = []
    try:
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(launcher)
        wait_for("the accessibility bus", a11y_bus_up)
        drive(program, work, started)
    finally:
        for process in reversed(started):
            stop(process)


def drive(program, work, started):
    # Only once the accessibility bus is up: libatspi would otherwise have
    # the session bus start a launcher of its own.
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi

    errors_path = os.path.join(work, "program.err")
    with open(errors_path, "w") as errors:
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app_process = subprocess.Popen([program], stderr=errors, env=environment)
    started.append(app_process)

    desktop = pyatspi.Registry.getDesktop(0)
    # Read every name and child list afresh from the bus, never from a cache
    # that may predate the program.
    desktop.set_cache_mask(Atspi.Cache.NONE)

    def find_app():
        desktop.clear_cache()
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == app_process.pid:
                return app
        return None

    app = wait_for("the program on the accessibility bus", find_app)
    app.set_cache_mask(Atspi.Cache.NONE)

    def descendants(node):
        # An object that vanishes while the tree is walked is skipped.
        found = []
        try:
            children = [node.getChildAtIndex(index) for index in range(node.childCount)]
        except GLib.Error:
            return found
        for child in children:
            if child is not None:
                found.append(child)
                found.extend(descendants(child))
        return found

    def all_of(role, root=None):
        matches = []
        for node in descendants(root or app):
            try:
                if node.getRole() == role:
                    matches.append(node)
            except GLib.Error:
                pass
        return matches

    def buttons():
        return {node.name: node for node in all_of(pyatspi.ROLE_PUSH_BUTTON)}

    def press(button):
        action = button.queryAction()
        names = [action.getName(index).lower() for index in range(action.nActions)]
        for wanted in ("press", "click"):
            if wanted in names:
                action.doAction(names.index(wanted))
                return
        fail(f"'{button.name}' offers no press action, only {names}")

    def labels():
        return [node.name for node in all_of(pyatspi.ROLE_LABEL)]

    def label_value(prefix):
        for name in labels():
            if name.startswith(prefix + ": "):
                return name[len(prefix) + 2:]
        return None

    found = wait_for("the 27 buttons", lambda: len(buttons()) >= 27 and buttons())
    windows = app.childCount
    names = sorted(found)
    if names != BUTTONS:
        fail(f"button names {names}, expected {BUTTONS}")
    print(f"all {len(names)} buttons named: {', '.join(names)}")

    numerators = [wait_for(f"the {which} fraction's numerator",
                           lambda which=which: label_value(f"числитель {which} дроби"))
                  for which in ("первой", "второй")]
    denominators = [label_value(f"знаменатель {which} дроби") for which in ("первой", "второй")]
    print(f"task read: {numerators[0]}/{denominators[0]} · {numerators[1]}/{denominators[1]}")
    answer = str(int(numerators[0]) * int(numerators[1]))

    # Key by key, as a listener would, hearing each digit arrive: Qt turns a
    # press action into a click 100 ms later, and a second press of the same
    # key within that time into the same click.
    for typed in range(1, len(answer) + 1):
        press(found[f"{answer[typed - 1]}, числитель"])
        wait_for(f"the answer's numerator to read {answer[:typed]}",
                 lambda typed=typed: label_value("числитель ответа") == answer[:typed])
    press(found["проверка числителя"])
    verdict = wait_for("a verdict on the numerator", lambda: label_value("числитель"))
    if verdict != "верно":
        fail(f"the numerator {answer} was judged '{verdict}'")
    print(f"typed {answer} by the keys' actions and checked it: числитель: {verdict}")

    press(found["проверка знаменателя"])

    def message_box():
        for dialog in all_of(pyatspi.ROLE_DIALOG) + all_of(pyatspi.ROLE_ALERT):
            try:
                texts = [node.name for node in descendants(dialog)]
                texts += [dialog.name, dialog.description]
            except GLib.Error:
                continue
            if "Не записан знаменатель" in texts:
                return dialog
        return None

    box = wait_for("the message box with 'Не записан знаменатель'", message_box)
    box_buttons = all_of(pyatspi.ROLE_PUSH_BUTTON, box)
    if len(box_buttons) != 1:
        fail(f"the message box has {len(box_buttons)} buttons")
    print(f"message box read: 'Не записан знаменатель', its button '{box_buttons[0].name}'")
    # The box is a window of the application's own, and its closing is read
    # there: a walk of the tree while the box goes would ask for its objects
    # after Qt has dropped them, which Qt reports on standard error.
    if app.childCount != windows + 1:
        fail(f"the application has {app.childCount} windows with the message box, "
             f"{windows} without")
    press(box_buttons[0])
    wait_for("the message box to close", lambda: app.childCount == windows)

    press(found["Закрыть программу"])
    try:
        status = app_process.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after 'Закрыть программу'")
    with open(errors_path) as errors:
        written = errors.read()
    # Qt 6.8 logs each question about an object that is already gone; the
    # polls above ask about the message box while it closes. That line is
    # this driver's doing, not the program's: anything else fails.
    gone = re.compile(r'qt\.accessibility\.atspi: Could not find accessible on path: "[^"]*"\n')
    written = gone.sub("", written)
    if status != 0 or written:
        fail(f"exit code {status}, standard error: {written}")
    print("closed by 'Закрыть программу': exit code 0")


if __name__ == "__main__":
    main()
