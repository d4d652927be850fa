#!/usr/bin/python3
"""What a screen reader is told about a running Kerudo, read over AT-SPI.

Started by accessibility.sh beside a fresh Kerudo on the bundled Wubi 86
library. Keys are typed into the window with xdotool, as a person types
them; everything else is read, and the buttons are pressed, through AT-SPI
alone. Each check prints PASS or FAIL with what it expected and what it
found; the exit status is 0 only when every check passed, 2 when the program
could not be read at all.

usage: atspi_client.py --ready FILE --pid-file FILE --library WUBI86_FOLDER
                       --record RECORD_FILE
Creates the --ready file once it listens to the AT-SPI bus, then waits for
the program's process id in the --pid-file: a program started before the
client listened might never send it the events it listens to.
"""

import argparse
import os
import pathlib
import sqlite3
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# Generous for a loaded machine; every wait ends as soon as its condition holds.
APPEAR_TIMEOUT = 30
WAIT_TIMEOUT = 8
EXIT_TIMEOUT = 15
# Long enough for a key press to have been judged and written.
SETTLE = 0.5

MENU_ROLES = {pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
              pyatspi.ROLE_RADIO_MENU_ITEM}
POPUP_ROLES = {pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU}
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
ROLE_WORDS = {pyatspi.ROLE_CHECK_BOX: "check box", pyatspi.ROLE_PUSH_BUTTON: "push button"}


class Unreadable(Exception):
    """The program could not be read far enough to check anything more."""


def visible(text):
    """text quoted for the report, control characters written as escapes:
    "风格样式\\t"."""
    if text is None:
        return "nothing"
    escaped = "".join(c if c.isprintable() else c.encode("unicode_escape").decode("ascii") for c in text)
    return '"' + escaped + '"'


# Qt leaves popup menus out of the application's children: a screen reader
# learns of one from the event that it is showing, as this client does.
# The objects are asked what they are later: while the event is delivered
# the program may still be busy drawing the menu.
shown_objects = []


def on_showing(event):
    if event.detail1:
        shown_objects.append(event.source)


def listen():
    # Libatspi gives up on a call after 0.8 s; a program busy on a loaded
    # machine may take longer, and a call that gave up reads as a fault.
    Atspi.set_timeout(10000, 15000)
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def pump():
    """Delivers the events that have arrived; no main loop runs otherwise."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(predicate, timeout=WAIT_TIMEOUT, interval=0.1):
    """Polls predicate until it returns something true; returns that, or the
    last result after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        result = predicate()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(interval)


# --- reading the accessible tree --------------------------------------------

def name_of(obj):
    try:
        return obj.name
    except Exception:  # the object went away between two calls
        return None


def role_of(obj):
    try:
        return obj.getRole()
    except Exception:
        return None


def has_state(obj, state):
    try:
        return obj.getState().contains(state)
    except Exception:
        return False


def children(obj):
    try:
        count = obj.childCount
    except Exception:
        return []
    found = []
    for i in range(count):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            found.append(child)
    return found


def descendants(obj, depth=0):
    for child in children(obj):
        yield child
        if depth < 20:
            yield from descendants(child, depth + 1)


def find(root, role=None, name=None, roles=None):
    for obj in descendants(root):
        if role is not None and role_of(obj) != role:
            continue
        if roles is not None and role_of(obj) not in roles:
            continue
        if name is not None and name_of(obj) != name:
            continue
        return obj
    return None


def describe(obj):
    if obj is None:
        return "nothing"
    try:
        role = obj.getRoleName()
    except Exception:
        role = "?"
    return f"{role} {visible(name_of(obj))}"


def focused_in(window):
    return [obj for obj in descendants(window) if has_state(obj, pyatspi.STATE_FOCUSED)]


def labels_of(obj):
    """The names of the objects obj is labelled by."""
    names = []
    try:
        relations = obj.getRelationSet()
    except Exception:
        return names
    for relation in relations:
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            names.append(name_of(relation.getTarget(i)))
    return names


# --- the program -------------------------------------------------------------

class Kerudo:
    def __init__(self, pid):
        self.pid = pid
        self.app = None
        self.window = None
        self.x_window = None

    def running(self):
        try:
            with open(f"/proc/{self.pid}/stat", encoding="ascii", errors="replace") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
        except OSError:
            return False

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def connect(self):
        def ready():
            if not self.running():
                raise Unreadable("Kerudo ended before it appeared on the AT-SPI bus")
            self.app = self.find_application()
            if self.app is None:
                return None
            self.window = self.main_window()
            picture = self.window and find(self.window, role=pyatspi.ROLE_IMAGE)
            # A radical on screen: the picture is named by it.
            return picture is not None and name_of(picture) not in (None, "", "字根图片")
        if not wait_until(ready, APPEAR_TIMEOUT):
            raise Unreadable(f"within {APPEAR_TIMEOUT} s no Kerudo window with a radical on screen appeared "
                             f"on the AT-SPI bus (application found: {describe(self.app)})")

    def top_levels(self):
        return children(self.app)

    def main_window(self):
        for window in self.top_levels():
            if name_of(window) == "Kerudo" and role_of(window) in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME,
                                                                   pyatspi.ROLE_WINDOW):
                return window
        return None

    # Keys go to the X window as a person types them: the window must hold
    # the X input focus, which with no window manager only xdotool gives it.
    def focus_x_window(self):
        if self.x_window is None:
            found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.pid),
                                    "--name", "^Kerudo$"], capture_output=True, text=True, timeout=10)
            windows = found.stdout.split()
            if not windows:
                raise Unreadable("xdotool finds no visible X window named Kerudo")
            self.x_window = windows[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x_window], check=True, timeout=10)

    def visible_x_windows(self):
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.pid), "--name", ""],
                               capture_output=True, text=True, timeout=10)
        return len(found.stdout.split())

    @staticmethod
    def press(*keys):
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True, timeout=10)

    def picture(self):
        return find(self.window, role=pyatspi.ROLE_IMAGE)

    def code_field(self):
        return find(self.window, name="编码输入框", roles=TEXT_ROLES)

    def shown_code(self):
        """The key the hint shows, read from the hint's accessible name."""
        for obj in descendants(self.window):
            name = name_of(obj) or ""
            if role_of(obj) == pyatspi.ROLE_LABEL and name.startswith("编码提示："):
                return name[len("编码提示："):]
        return None

    def focus(self, obj):
        """Puts the keyboard focus on obj as a screen reader's focus command
        does; true once AT-SPI reports it focused."""
        if not has_state(obj, pyatspi.STATE_FOCUSED):
            obj.queryComponent().grabFocus()
        return wait_until(lambda: has_state(obj, pyatspi.STATE_FOCUSED))

    def focus_code_field(self):
        field = self.code_field()
        return field is not None and self.focus(field)

    def focused_names(self):
        return [describe(obj) for obj in focused_in(self.window)]

    def wait_focused(self, role, name):
        def there():
            return any(role_of(obj) == role and name_of(obj) == name for obj in focused_in(self.window))
        return wait_until(there)

    @staticmethod
    def popup_menu():
        for menu in reversed(shown_objects):
            if role_of(menu) in POPUP_ROLES and has_state(menu, pyatspi.STATE_SHOWING):
                return menu
        return None


# --- the library, for what the names should be -------------------------------

def radicals_of_set(library, set_name="全部字根"):
    """{radical: code} of the set's pictures, as the program names them: the
    first character of a picture's name is its key, the rest its radical."""
    radicals = {}
    for entry in os.listdir(os.path.join(library, set_name)):
        stem, dot, suffix = entry.rpartition(".")
        if not dot or suffix.lower() not in ("png", "jpg", "gif", "bmp") or stem.endswith("@2x"):
            continue
        radicals[stem[1:]] = stem[0]
    return radicals


def keys_of(radicals):
    """{KEY: set of radicals} as the radical chart shows them."""
    keys = {}
    for radical, code in radicals.items():
        keys.setdefault(code.upper(), set()).add(radical)
    return keys


def typed_answers(record):
    """(typed text, kind) of every answer in the record, oldest first."""
    if not os.path.exists(record):
        return []
    db = sqlite3.connect(pathlib.Path(record).absolute().as_uri() + "?mode=ro", uri=True, timeout=5)
    try:
        return db.execute("SELECT text.value, answer.kind FROM answer JOIN text ON text.id = answer.typed"
                          " ORDER BY answer.rowid").fetchall()
    finally:
        db.close()


# --- the checks --------------------------------------------------------------

class Report:
    def __init__(self):
        self.failed = []

    def passed(self, check, what):
        print(f"PASS {check}: {what}", flush=True)

    def fail(self, check, what):
        self.failed.append(check)
        print(f"FAIL {check}: {what}", flush=True)


def check_controls(kerudo, radicals, report):
    window = kerudo.window
    faults = []

    combo = find(window, role=pyatspi.ROLE_COMBO_BOX)
    # Qt names a combo box on Linux by its current entry and labels it by
    # its buddy, and a screen reader says both.
    if combo is None:
        faults.append("no combo box")
    elif name_of(combo) != "练习内容" and not any((label or "").rstrip(":：") == "练习内容"
                                                  for label in labels_of(combo)):
        faults.append(f"the combo box is named {visible(name_of(combo))} and labelled by "
                      f"{[visible(label) for label in labels_of(combo)]}, expected the name or a label "
                      f"\"练习内容\"")

    expected = [(pyatspi.ROLE_CHECK_BOX, "编码提示"), (pyatspi.ROLE_PUSH_BUTTON, "下一个"),
                (pyatspi.ROLE_PUSH_BUTTON, "乱序"), (pyatspi.ROLE_PUSH_BUTTON, "保存进度")]
    for role, name in expected:
        if find(window, role=role, name=name) is None:
            others = [describe(obj) for obj in descendants(window) if role_of(obj) == role]
            faults.append(f"no {ROLE_WORDS[role]} named \"{name}\" (found {others})")

    field = kerudo.code_field()
    if field is None:
        texts = [describe(obj) for obj in descendants(window) if role_of(obj) in TEXT_ROLES]
        faults.append(f"no text field named \"编码输入框\" (found {texts})")
    elif not has_state(field, pyatspi.STATE_EDITABLE):
        faults.append("the code field \"编码输入框\" is not editable")

    picture = kerudo.picture()
    code = kerudo.shown_code()
    if picture is None:
        faults.append("no image")
    elif name_of(picture) not in radicals:
        faults.append(f"the picture is named {visible(name_of(picture))}, expected a radical of 全部字根")
    elif code != radicals[name_of(picture)]:
        faults.append(f"the picture is named {visible(name_of(picture))}, whose key is "
                      f"{radicals[name_of(picture)]}, but the hint says {visible(code)}")

    if faults:
        report.fail("a) controls and their names", "; ".join(faults))
    else:
        report.passed("a) controls and their names",
                      f"the combo box {visible(name_of(combo))} labelled by "
                      f"{', '.join(visible(label) for label in labels_of(combo)) or 'nothing'}; "
                      f"编码提示, 编码输入框, 下一个, 乱序, 保存进度 and the picture {visible(name_of(picture))}")


def check_answers(kerudo, radicals, report):
    """Returns the keys typed as the right and the wrong answer."""
    if not kerudo.focus_code_field():
        raise Unreadable(f"the code field does not take the focus; focused: {kerudo.focused_names()}")
    picture = kerudo.picture()
    before = name_of(picture)
    code = kerudo.shown_code()
    if not code or before not in radicals:
        raise Unreadable(f"no radical and key to answer: picture {visible(before)}, hint {visible(code)}")

    kerudo.press(code)
    after = wait_until(lambda: name_of(picture) if name_of(picture) != before else None)
    if after is None:
        report.fail("b) right answer", f"after the right key {code} for {before} the picture is still named "
                                       f"{visible(name_of(picture))}, expected the next radical")
    elif after not in radicals:
        report.fail("b) right answer", f"after the right key {code} for {before} the picture is named "
                                       f"{visible(after)}, expected a radical of 全部字根")
    elif radicals[after] != kerudo.shown_code():
        report.fail("b) right answer", f"after the right key {code} for {before} the picture is named "
                                       f"{visible(after)}, whose key is {radicals[after]}, but the hint says "
                                       f"{visible(kerudo.shown_code())}")
    else:
        report.passed("b) right answer", f"the picture's name went from {before} to {after}")

    now = name_of(picture)
    wrong = next(key for key in "xyzq" if key != kerudo.shown_code())
    expected = f"答错了：按了 {wrong}"
    kerudo.press(wrong)
    description = wait_until(lambda: picture.description if picture.description == expected else None)
    if description is None:
        report.fail("b) wrong answer", f"after the wrong key {wrong} the picture's description is "
                                       f"{visible(picture.description)}, expected {visible(expected)}")
    elif name_of(picture) != now:
        report.fail("b) wrong answer", f"after the wrong key {wrong} the picture is named "
                                       f"{visible(name_of(picture))}, expected {visible(now)} to stay")
    else:
        report.passed("b) wrong answer", f"description {visible(description)}, name still {now}")
    return code, wrong


def answers_added(record, action):
    """Does action and returns the typed texts of the answers it recorded."""
    before = len(typed_answers(record))
    action()
    time.sleep(SETTLE)
    return [typed for typed, _ in typed_answers(record)[before:]]


def check_tab_order(kerudo, record, report, added):
    """Each step starts from the control the chain has reached, focused
    through AT-SPI, so one wrong step does not hide the others."""
    window = kerudo.window
    steps = [(kerudo.code_field(), "Tab", pyatspi.ROLE_PUSH_BUTTON, "下一个"),
             (find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="下一个"), "Tab", pyatspi.ROLE_PUSH_BUTTON, "乱序"),
             (find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="乱序"), "Tab", pyatspi.ROLE_PUSH_BUTTON, "保存进度"),
             (kerudo.code_field(), "shift+Tab", pyatspi.ROLE_CHECK_BOX, "编码提示")]
    faults = []
    for start, key, role, name in steps:
        if start is None or not kerudo.focus(start):
            raise Unreadable(f"{describe(start)} does not take the focus; focused: {kerudo.focused_names()}")
        if start == kerudo.code_field():
            added[key] = answers_added(record, lambda: kerudo.press(key))
        else:
            kerudo.press(key)
        if not kerudo.wait_focused(role, name):
            faults.append(f"{key} from {describe(start)} focused {kerudo.focused_names() or 'nothing'}, "
                          f"expected the {ROLE_WORDS[role]} \"{name}\"")
    if faults:
        report.fail("c) Tab order", "; ".join(faults))
    else:
        report.passed("c) Tab order", "编码输入框 → 下一个 → 乱序 → 保存进度; Shift+Tab from 编码输入框 → 编码提示")


def menu_entries(menu, depth=0):
    """(depth, name) of every entry of menu and of its submenus."""
    entries = []
    for child in children(menu):
        if role_of(child) not in MENU_ROLES:
            continue
        entries.append((depth, name_of(child) or ""))
        if depth < 3:
            for submenu in children(child):
                if role_of(submenu) in POPUP_ROLES | MENU_ROLES:
                    entries.extend(menu_entries(submenu, depth + 1))
    return entries


def check_menu(kerudo, record, report, added):
    """Opens the menu with the Menu key and checks its entries' names; leaves
    it open. Returns the menu, or None when it did not open."""
    if not kerudo.focus_code_field():
        raise Unreadable(f"the code field does not take the focus; focused: {kerudo.focused_names()}")
    shown_objects.clear()
    added["Menu"] = answers_added(record, lambda: kerudo.press("Menu"))
    menu = wait_until(kerudo.popup_menu)
    if menu is None:
        report.fail("d) menu entries", "the Menu key in the code field showed no popup menu (objects shown "
                    f"since: {[describe(obj) for obj in shown_objects]}; the program's visible X windows: "
                    f"{kerudo.visible_x_windows()}; focused: {kerudo.focused_names()})")
        return None
    entries = menu_entries(menu)
    top = [name for depth, name in entries if depth == 0]
    if "字根表" not in [name.strip() for name in top] or "风格样式" not in [name.strip() for name in top]:
        report.fail("d) menu entries", f"the menu holds {[visible(name) for name in top]}, expected entries "
                                       f"\"风格样式\" and \"字根表\" among them")
        return menu
    tabbed = [name for _, name in entries if "\t" in name]
    if tabbed:
        report.fail("d) menu entries", f"{len(tabbed)} of {len(entries)} entries carry a tab: "
                    + ", ".join(f"{visible(name)} (expected {visible(name.replace(chr(9), ''))})"
                                for name in tabbed))
    else:
        report.passed("d) menu entries", f"{len(entries)} entries, none with a tab: "
                                         f"{', '.join(visible(name) for name in top)}")
    return menu


def check_map(kerudo, menu, radicals, report):
    """Opens 字根表 from the open menu with the keyboard and checks its keys."""
    def selected_entry():
        for child in children(menu):
            if role_of(child) in MENU_ROLES and (has_state(child, pyatspi.STATE_FOCUSED)
                                                 or has_state(child, pyatspi.STATE_SELECTED)):
                return name_of(child)
        return None

    # The chart is the menu's last entry; Up from no entry goes there.
    for _ in range(len(children(menu)) + 1):
        kerudo.press("Up")
        entry = wait_until(selected_entry, timeout=2)
        if entry is not None and entry.strip() == "字根表":
            break
    else:
        report.fail("e) 字根表 keys", f"the arrow keys in the menu never reached the entry 字根表 (last "
                                      f"reached: {visible(entry)}), so the chart could not be opened")
        kerudo.press("Escape")
        return
    kerudo.press("Return")

    def named_chart():
        """The objects named 字根表 in other windows than the main one, the
        chart's window and its group box among them, innermost last."""
        found = []
        for window in kerudo.top_levels():
            if window == kerudo.window:
                continue
            if name_of(window) == "字根表":
                found.append(window)
            found.extend(obj for obj in descendants(window) if name_of(obj) == "字根表"
                         and role_of(obj) not in MENU_ROLES | {pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON})
        return found
    if not wait_until(named_chart):
        report.fail("e) 字根表 keys", "choosing 字根表 in the menu showed no object named 字根表; top-level "
                                      f"objects: {[describe(window) for window in kerudo.top_levels()]}")
        return

    expected = keys_of(radicals)

    def read_chart():
        """(the chart, its children's names, {key: (name, radicals listed)},
        faults). The keys belong to the chart itself; while none is named,
        the chart is the innermost object named 字根表, the chart's view."""
        def key_count(obj):
            return sum(" 键：" in (name_of(child) or "") for child in children(obj))
        view = max(reversed(named_chart()), key=key_count)
        names = [name_of(child) or "" for child in children(view)]
        found = {}
        for name in names:
            key, mark, rest = name.partition(" 键：")
            if mark and len(key) == 1:
                # What may follow the radicals after a comma (the key's
                # group, say) is more than the name needs, and no fault.
                found[key] = (name, rest.partition("，")[0])
        faults = []
        for key in sorted(expected):
            wanted = f"\"{key} 键：\" followed by {' '.join(sorted(expected[key]))} (any order)"
            if key not in found:
                faults.append(f"no key named {wanted}")
                continue
            name, listed = found[key]
            if set(listed.split()) != expected[key] or listed != " ".join(listed.split()):
                faults.append(f"a key named {visible(name)}, expected {wanted}")
        return view, names, found, faults

    # The window may show before its keys are all named.
    reading = None

    def settled():
        nonlocal reading
        reading = read_chart()
        return not reading[3]
    wait_until(settled)
    view, names, found, faults = reading
    if faults:
        shown = ", ".join(visible(name) for name in names[:5]) + (" …" if len(names) > 5 else "")
        report.fail("e) 字根表 keys", f"the chart ({describe(view)}) has {len(names)} accessible children "
                                      f"[{shown}]; " + "; ".join(faults[:3])
                    + (f"; and {len(faults) - 3} more keys" if len(faults) > 3 else ""))
    else:
        example = found.get("G", next(iter(found.values())))[0]
        report.passed("e) 字根表 keys", f"{len(expected)} keys named by their radicals, e.g. {visible(example)}")


def close(kerudo):
    """Presses the main window's close button and waits for the program to end."""
    button = find(kerudo.window, role=pyatspi.ROLE_PUSH_BUTTON, name="关闭")
    if button is None:
        raise Unreadable("the main window has no button named 关闭")
    button.queryAction().doAction(0)
    if wait_until(lambda: not kerudo.running(), EXIT_TIMEOUT):
        return True
    print(f"note: Kerudo did not end within {EXIT_TIMEOUT} s of its close button; the record is read as it is",
          flush=True)
    return False


def check_record(record, right, wrong, added, report):
    answers = typed_answers(record)
    typed = [text for text, _ in answers]
    if (right, 0) not in answers or (wrong, 1) not in answers:
        report.fail("f) no empty or Tab answers", f"the record {record} lacks the answers typed before: "
                                                  f"expected {right} right and {wrong} wrong, found "
                                                  f"{[visible(text) for text in typed]}")
        return
    bad = [text for text in typed if text in ("", "\t")]
    if bad:
        blame = "; ".join(f"{key} recorded {[visible(text) for text in texts]}"
                          for key, texts in added.items() if texts)
        report.fail("f) no empty or Tab answers",
                    f"expected no answer typed \"\" or \"\\t\", found {len(bad)} among "
                    f"{[visible(text) for text in typed]}" + (f" ({blame})" if blame else ""))
    else:
        report.passed("f) no empty or Tab answers", f"answers typed {[visible(text) for text in typed]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--ready", required=True, help="created once the client listens")
    parser.add_argument("--pid-file", required=True, help="where the program's process id will be")
    parser.add_argument("--library", required=True, help="the bundled Wubi 86 library folder")
    parser.add_argument("--record", required=True, help="the record file in the working folder")
    args = parser.parse_args()

    radicals = radicals_of_set(args.library)
    if not radicals:
        print(f"no radicals in {args.library}/全部字根", file=sys.stderr)
        return 2
    report = Report()
    listen()
    pathlib.Path(args.ready).touch()

    def written_pid():
        try:
            return int(pathlib.Path(args.pid_file).read_text(encoding="ascii"))
        except (OSError, ValueError):
            return None
    pid = wait_until(written_pid, APPEAR_TIMEOUT)
    if pid is None:
        print(f"no process id in {args.pid_file} within {APPEAR_TIMEOUT} s", flush=True)
        return 2
    kerudo = Kerudo(pid)
    try:
        kerudo.connect()
        check_controls(kerudo, radicals, report)
        kerudo.focus_x_window()
        right, wrong = check_answers(kerudo, radicals, report)
        # {key: typed texts of the answers its press recorded}, to tell in
        # the record's check which key made a stray answer.
        added = {}
        if not kerudo.focus_code_field():
            raise Unreadable(f"the code field does not take the focus; focused: {kerudo.focused_names()}")
        added["Shift"] = answers_added(args.record, lambda: kerudo.press("Shift_L"))
        check_tab_order(kerudo, args.record, report, added)
        menu = check_menu(kerudo, args.record, report, added)
        if menu is not None:
            check_map(kerudo, menu, radicals, report)
        else:
            report.fail("e) 字根表 keys", "not checked: the chart opens from the menu, which did not open")
        close(kerudo)
        check_record(args.record, right, wrong, added, report)
    except (Unreadable, subprocess.SubprocessError, GLib.Error) as problem:
        print(f"could not check further: {problem}", flush=True)
        return 2
    if report.failed:
        print(f"{len(report.failed)} check(s) failed: {', '.join(report.failed)}", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
