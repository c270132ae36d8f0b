#!/usr/bin/env python3
"""The whole tool in a real window: kestova under Xvfb against kestova-sim, driven with real X
input (xdotool), every step checked on the virtual unit (read back with kestova-cli) or on disk.

Where to click comes from the window itself: kestova-test (the window with its test hooks) is
started with KESTOVA_TEST_PROBE_FD, a socket over which it answers where its widgets are (see
app/testing/TestProbe.h). Nothing here knows a
screen coordinate of its own.

    window_e2e.py --build BUILD_DIR --source SOURCE_DIR [--shots DIR] [--keep]
    window_e2e.py --kestova EXE --sim EXE --cli EXE --source SOURCE_DIR ...   (as CTest runs it)
    window_e2e.py ... --language de      (the same in German: the window's texts that the test
                                          matches are read from i18n/kestova_de.ts)

Exit status 0 when every step passed, 1 on a failure, 77 when Xvfb or xdotool is missing.
"""

import argparse
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

SKIP = 77
PROFILE = "e2e_profile"
DESCRIPTION = "Saved by the end-to-end test"


class Failure(Exception):
    pass


def log(*parts):
    print(f"[{time.monotonic() - START:6.1f}s]", *parts, flush=True)


START = time.monotonic()

# (context, English source) -> the text the window shows in the language under test.
TRANSLATIONS = {}


def load_translations(source_dir, language):
    tree = ET.parse(os.path.join(source_dir, "i18n", f"kestova_{language}.ts"))
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text and translation.get("type") is None:
                TRANSLATIONS[(name, message.findtext("source"))] = translation.text


COUNTRY_NAMES = {}


def country(code, english):
    """A country's name as the window shows it (CLDR's, in the language under test)."""
    return COUNTRY_NAMES.get(code, english)


def tr(context, text):
    """What the window shows for the English `text` of `context`."""
    return TRANSLATIONS.get((context, text), text)


def wait_until(what, predicate, timeout=20.0, interval=0.1):
    """Polls predicate until it gives something truthy; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Session:
    def __init__(self, args):
        build = os.path.abspath(args.build or ".")
        self.source = os.path.abspath(args.source)
        self.kestova = args.kestova or os.path.join(build, "app", "kestova-test")
        self.sim = args.sim or os.path.join(build, "sim", "kestova-sim")
        self.cli_exe = args.cli or os.path.join(build, "cli", "kestova-cli")
        self.shots = os.path.abspath(args.shots) if args.shots else None
        self.keep = args.keep
        self.tmp = tempfile.mkdtemp(prefix="kestova-e2e-")
        self.procs = []
        self.probe = None
        self.probe_file = None
        self.display = None
        self.window = None
        self.sim_port = None
        self.sim_proc = None
        self.expected_errors = 0  # error notices that fault steps brought on purpose
        self.shot_count = 0
        self.env = dict(os.environ)

    # -- processes --------------------------------------------------------------------------

    def start_display(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.tmp, "xvfb.err"), "w"))
        os.close(write_fd)
        self.procs.append(xvfb)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb did not start: " + open(os.path.join(self.tmp, "xvfb.err")).read())
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        log("display", self.display)

    def start_sim(self, *faults):
        """Serves the virtual CA-3432 (plugged in). The window and kestova-cli reach it through a
        link of the scratch folder, so a unit pulled and plugged in again (a new pseudo-terminal)
        is found under the same name, as a real unit is."""
        unit = os.path.join(self.source, "sim", "units", "CA-3432.json")
        args = [self.sim, "--unit", unit]
        for fault in faults:
            args += ["--fault", fault]
        sim = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=open(os.path.join(self.tmp, "sim.err"), "a"),
                               text=True)
        self.procs.append(sim)
        entry = sim.stdout.readline().strip()
        if not entry:
            raise Failure("kestova-sim did not start: " + open(os.path.join(self.tmp, "sim.err")).read())
        pts, ids = entry.split("@", 1)
        link = os.path.join(self.tmp, "unit-port")
        os.symlink(pts, link + ".new")
        os.replace(link + ".new", link)
        self.sim_proc = sim
        self.sim_port = link + "@" + ids
        log("virtual unit", entry, "as", self.sim_port, "faults:", list(faults) or "none")

    def pull_unit(self):
        """The unit is unplugged: the simulator ends and its pseudo-terminal with it."""
        sim = self.sim_proc
        sim.send_signal(signal.SIGTERM)
        sim.wait(5)
        link = os.path.join(self.tmp, "unit-port")
        if os.path.lexists(link):
            os.unlink(link)
        log("virtual unit pulled")

    def start_window(self):
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # A scratch home: the profiles folder and the stored country are the test's own.
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb", KESTOVA_VIRTUAL_PORTS=self.sim_port)
        for key in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "KESTOVA_SCREENSHOT_HOOKS"):
            env.pop(key, None)
        self.home = home
        ours, theirs = socket.socketpair()
        env["KESTOVA_TEST_PROBE_FD"] = str(theirs.fileno())
        self.window = subprocess.Popen([self.kestova], env=env,
                                       pass_fds=(theirs.fileno(),),
                                       stdout=open(os.path.join(self.tmp, "kestova.out"), "w"),
                                       stderr=open(os.path.join(self.tmp, "kestova.err"), "w"))
        theirs.close()
        self.procs.append(self.window)
        ours.settimeout(15)
        self.probe = ours
        self.probe_file = ours.makefile("rwb")
        log("kestova started, pid", self.window.pid)

    def stop(self):
        if self.probe_file:
            try:
                self.probe_file.close()
                self.probe.close()
            except OSError:
                pass
        for p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if self.keep:
            log("kept", self.tmp)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)

    def dump_logs(self):
        for name in ("kestova.out", "kestova.err", "sim.err"):
            path = os.path.join(self.tmp, name)
            if os.path.exists(path):
                text = open(path, errors="replace").read()
                print(f"----- {name} (last 60 lines) -----")
                print("\n".join(text.splitlines()[-60:]))

    # -- the probe ---------------------------------------------------------------------------

    def ask(self, request):
        if self.window.poll() is not None:
            raise Failure(f"kestova ended (status {self.window.returncode})")
        self.probe_file.write((json.dumps(request) + "\n").encode())
        self.probe_file.flush()
        line = self.probe_file.readline()
        if not line:
            raise Failure("kestova closed the probe")
        answer = json.loads(line)
        if "error" in answer:
            raise Failure(f"probe: {answer['error']} for {request}")
        return answer

    @staticmethod
    def _criteria(criteria):
        # "class" is a Python keyword: written class_ here.
        if "class_" in criteria:
            criteria["class"] = criteria.pop("class_")
        return criteria

    def find(self, **criteria):
        return self.ask(dict(self._criteria(criteria), op="find"))["widgets"]

    def items(self, **criteria):
        return self.ask(dict(self._criteria(criteria), op="items"))["items"]

    def state(self):
        return self.ask({"op": "state"})

    def wait_widget(self, what, timeout=20.0, enabled=True, **criteria):
        """The one widget matching criteria that a click at its centre would reach, once it has
        stopped moving (pages slide, the drawer zooms, dialogs grow)."""
        last = [None]

        def ready():
            found = [w for w in self.find(**criteria) if w["hit"] and (w["enabled"] or not enabled)]
            if len(found) != 1:
                last[0] = None
                return None
            where = tuple(found[0][k] for k in ("x", "y", "w", "h", "vx", "vy", "vw", "vh"))
            still = where == last[0]
            last[0] = where
            return found[0] if still else None
        return wait_until(what, ready, timeout)

    def wait_item(self, what, text, timeout=20.0, alone=False, **criteria):
        """The row with this text of the list (or tab bar) matching criteria, once a click at
        its centre would reach it and it has stopped moving. alone: the only row listed."""
        last = [None]

        def ready():
            rows = self.items(**criteria)
            if alone and len(rows) != 1:
                rows = []
            found = [r for r in rows if r["text"] == text and r["hit"]]
            row = found[0] if len(found) == 1 else None
            still = row is not None and row == last[0]
            last[0] = row
            return row if still else None
        return wait_until(what, ready, timeout)

    def wait_gone(self, what, timeout=20.0, **criteria):
        wait_until(f"{what} to go", lambda: not self.find(**criteria), timeout)

    def error_notices(self):
        """Error notices beyond those the fault steps expected."""
        return [n for n in self.state()["notices"] if "Success" not in n["title"]][self.expected_errors:]

    def wait_errors(self, what, timeout=20.0):
        """Waits for the error notices of a fault and expects them: every one that came."""
        errors = wait_until(f"an error notice of {what}", self.error_notices, timeout)
        self.expected_errors += len(errors)
        log("ok: error notices", errors)
        return errors

    def check_no_errors(self):
        errors = self.error_notices()
        if errors:
            raise Failure(f"the window showed error notices: {errors}")

    def run_and_wait_overlay(self, what, action, timeout=60.0):
        """Runs action, then waits until the loading overlay has come and gone again."""
        before = self.state()["overlayTimes"]
        action()
        wait_until(f"the loading overlay of {what}",
                   lambda: self.state()["overlayTimes"] > before, 15)
        wait_until(f"{what} to finish", lambda: not self.state()["overlay"], timeout)
        self.check_no_errors()

    # -- real input --------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def click_at(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)
        self.xdotool("click", "1")

    def click(self, widget):
        # The middle of the part of the widget that is on screen.
        self.click_at(widget["vx"] + widget["vw"] // 2, widget["vy"] + widget["vh"] // 2)

    def click_item(self, item):
        self.click_at(item["x"] + item["w"] // 2, item["y"] + item["h"] // 2)

    def type_text(self, text):
        self.xdotool("type", "--delay", "40", text)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def rest_pointer(self):
        # Off the window, so no hover tint or tooltip lingers in a picture.
        self.xdotool("mousemove", "--sync", "1270", "790")

    def shot(self, name):
        if not self.shots:
            return
        os.makedirs(self.shots, exist_ok=True)
        self.shot_count += 1
        path = os.path.join(self.shots, f"{self.shot_count:02d}-{name}.png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path], env=self.env, check=True)
        log("picture", path)

    # -- the unit, read back -----------------------------------------------------------------

    def cli(self, *args):
        cli_home = os.path.join(self.tmp, "cli-home")
        os.makedirs(cli_home, exist_ok=True)
        env = dict(self.env, KESTOVA_VIRTUAL_PORTS=self.sim_port, HOME=cli_home,
                   XDG_CONFIG_HOME=os.path.join(cli_home, ".config"), QT_QPA_PLATFORM="offscreen")
        run = subprocess.run([self.cli_exe, *args], env=env,
                             capture_output=True, text=True, timeout=60)
        if run.returncode != 0:
            raise Failure(f"kestova-cli {' '.join(args)} failed: {run.stderr.strip()}")
        return run.stdout

    def read_unit(self):
        """The unit's configuration as a profile document. Only while the window is idle: the
        window and kestova-cli must not talk to the unit at once."""
        return json.loads(self.cli("read"))


# -- what the checks compare -------------------------------------------------------------------

def section_levels(doc):
    return [s["selectedLevelValue"] for s in doc["sections"]]


def channel_slots(doc):
    """(input, input frequency, level written to the slot) of every selected channel."""
    return sorted((c["inputID"], c["infreq"], c["eqlvl"] + c["adjustlvl"]) for c in doc["channels"])


def frequencies_of(doc, input_id):
    return sorted(c["infreq"] for c in doc["channels"] if c["inputID"] == input_id)


def level_selectors(s):
    """The level (or gain) drop-down list of every section, left to right."""
    found = [w for w in s.find(class_="DropdownSelector", within="configTab") if w["acc"] in (tr("Screens", "Level:"), tr("Screens", "Gain"))]
    return sorted(found, key=lambda w: w["x"])


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure(f"{what}: expected {wanted!r}, got {actual!r}")
    log("ok:", what, "=", actual)


# -- the steps ---------------------------------------------------------------------------------

def step_start_and_read(s):
    """kestova finds the unit at start and reads it; then a change made behind its back is
    fetched with "Read Parameters"."""
    s.start_window()
    wait_until("the configuration tab after the first read",
               lambda: any(w["hit"] for w in s.find(name="configTab")) and not s.state()["overlay"], 60)
    s.check_no_errors()
    unit = s.read_unit()
    plan = {c["label"]: c for c in unit["channelsPlan"]}
    s.plan = plan
    s.rest_pointer()
    s.shot("after-first-read")

    levels = level_selectors(s)
    expect("level selectors shown after the read", [w["text"] for w in levels], [str(v) for v in section_levels(unit)])

    # The unit changes behind the window's back: section 2 gets another level.
    changed = json.loads(json.dumps(unit))
    new_level = changed["sections"][2]["selectedLevelValue"] - 4
    changed["sections"][2]["selectedLevelValue"] = new_level
    path = os.path.join(s.tmp, "behind-the-back.json")
    with open(path, "w") as f:
        json.dump(changed, f)
    s.cli("write", path)

    read = s.wait_widget("Read Parameters", name="readButton")
    s.run_and_wait_overlay("Read Parameters", lambda: s.click(read))

    def shown_level_of_section_2():
        selectors = level_selectors(s)
        return selectors[-1]["text"] if len(selectors) == len(levels) else None
    wait_until("section 2's new level in the window", lambda: shown_level_of_section_2() == str(new_level), 10)
    log("ok: the window read the unit again and shows section 2 at", new_level)
    s.unit = s.read_unit()
    expect("unit's section levels before the changes", section_levels(s.unit),
           [unit["sections"][0]["selectedLevelValue"], unit["sections"][1]["selectedLevelValue"], new_level])


def step_section_level(s):
    """Section 0's level from its drop-down list."""
    first = level_selectors(s)[0]
    at = [first["x"] + 1, first["y"] + 1]
    first = s.wait_widget("section 0's level list", class_="DropdownSelector", at=at)
    old = int(first["text"])
    target = old - 2
    s.click(first)

    row = s.wait_item(f"the option {target} in the open list", str(target), 10, class_="DropdownSelector", at=at)
    s.shot("level-list-open")
    s.click_item(row)
    wait_until(f"section 0's level selector to show {target}",
               lambda: any(w["text"] == str(target) for w in s.find(class_="DropdownSelector", at=at)), 5)
    log("ok: section 0's level chosen:", old, "->", target)
    s.level0 = target


def step_channels(s):
    """Input "UHF 1": two of its channels taken away and a free one added in the dialog."""
    card = s.wait_widget("the channel card of UHF 1", acc="UHF 1 channels")
    before = frequencies_of(s.unit, 1)
    s.click(card)
    s.wait_widget("the Accept button", class_="TextButton", text=tr("kestova::ChannelSelection", "Accept"), within="ChannelSelection")

    def tiles():
        return [t for t in s.find(class_="SelectableItem", within="ChannelSelection") if t["hit"]]
    own = [t for t in tiles() if t["selected"] and t["selectable"]]
    free = [t for t in tiles() if not t["selected"] and t["selectable"]]
    if len(own) < 2 or not free:
        raise Failure(f"the grid offers nothing to change: {len(own)} own, {len(free)} free tiles on screen")
    # The other inputs' channels count against this input's maximum: room first, then the new one.
    removed, added = own[-2:], free[0]
    for tile, wanted in [(removed[0], False), (removed[1], False), (added, True)]:
        s.click(tile)
        wait_until(f"tile {tile['text']} {'selected' if wanted else 'deselected'}",
                   lambda: [t["selected"] for t in s.find(class_="SelectableItem", within="ChannelSelection",
                                                          text=tile["text"])] == [wanted], 5)
    s.rest_pointer()
    s.shot("channel-dialog")
    s.click(s.wait_widget("the Accept button", class_="TextButton", text=tr("kestova::ChannelSelection", "Accept"), within="ChannelSelection"))
    s.wait_gone("the channel dialog", class_="ChannelSelection")
    gone = {s.plan[t["text"]]["infreq"] for t in removed}
    expected = sorted(set(before) - gone | {s.plan[added["text"]]["infreq"]})

    def shown():
        found = [t for t in s.find(class_="ChannelTiles") if card["x"] <= t["x"] < card["x"] + card["w"]
                 and card["y"] <= t["y"] < card["y"] + card["h"]]
        return sorted(s.plan[label]["infreq"] for label in found[0]["text"].split()) if len(found) == 1 else None
    wait_until("UHF 1's card to show its new channels", lambda: shown() == expected, 5)
    s.uhf1 = expected
    log(f"ok: channels {', '.join(t['text'] for t in removed)} taken away, {added['text']} added")


def step_send(s):
    """"Send Parameters": the level and the channels reach the unit (a read first asks before
    discarding them, and "No" keeps them)."""
    read = s.wait_widget("Read Parameters", name="readButton")
    s.click(read)
    no = s.wait_widget("the question before discarding", 15, class_="TextButton", text=tr("kestova::QuestionDialog", "No"),
                       within="QuestionDialog")
    texts = [w["text"] for w in s.find(class_="QLabel", within="QuestionDialog")]
    log("question:", texts)
    expect("the question before discarding", tr("kestova::QuestionDialog", "Discard the changes not sent?") in texts, True)
    s.rest_pointer()
    s.shot("discard-question")
    s.click(no)
    s.wait_gone("the question", class_="QuestionDialog")
    expect("no read after \"No\"", s.state()["overlay"], False)
    expect("the changes still waiting to be sent", s.state()["configChanged"], True)
    expect("section 0's level still shown", level_selectors(s)[0]["text"], str(s.level0))
    send = s.wait_widget("Send Parameters", name="sendButton")
    s.run_and_wait_overlay("Send Parameters", lambda: s.click(send))
    sent = {"title": "Success", "message": tr("kestova::jobs::SendJob", "Sent to %1").replace("%1", "CA-3432")}
    wait_until("the notice after the send", lambda: sent in s.state()["notices"], 10)
    s.rest_pointer()
    s.shot("notice-after-send")
    unit = s.read_unit()
    expect("unit's section 0 level after the send", section_levels(unit)[0], s.level0)
    expect("unit's section 2 level after the send", section_levels(unit)[2], section_levels(s.unit)[2])
    expect("unit's channels of UHF 1 after the send", frequencies_of(unit, 1), s.uhf1)
    for other in (2, 3, 4, 6, 7):
        expect(f"unit's channels of input {other}", frequencies_of(unit, other), frequencies_of(s.unit, other))
    s.unit = unit


def step_adjust(s):
    """The "Adjust" tab, one channel trimmed up, sent again from there."""
    adjust = s.wait_item("the tab \"Adjust\"", tr("kestova::HomePage", "Adjust"), name="tabBar")
    s.run_and_wait_overlay("the adjustment step", lambda: s.click_item(adjust))
    s.wait_widget("the adjustment tab", name="adjustmentTab")
    s.rest_pointer()
    s.shot("adjust-tab")

    # The first channel of section 0 that can still go up.
    inputs0 = {i["id"] for i in s.unit["inputs"] if i["sectionId"] == 0}
    section0 = {c["infreq"] for c in s.unit["channels"] if c["inputID"] in inputs0}
    labels = {c["label"]: c for c in s.unit["channelsPlan"]}
    values = [w for w in s.find(class_="QLabel", within="adjustmentTab") if w["acc"].endswith(" adjustment")]
    chosen = None
    for v in sorted(values, key=lambda w: w["x"]):
        label = v["acc"][: -len(" adjustment")]
        channel = labels.get(label)
        if channel and int(v["text"]) < 3 and channel["infreq"] in section0:
            chosen = (label, int(v["text"]))
            break
    if not chosen:
        raise Failure("no channel of section 0 can be trimmed up: " + str([(v["acc"], v["text"]) for v in values]))
    label, value = chosen
    up = s.wait_widget(f"the up button of {label}", acc=f"{label} up", within="adjustmentTab")
    s.click(up)
    wait_until(f"{label}'s adjustment to show {value + 1}",
               lambda: [w["text"] for w in s.find(acc=f"{label} adjustment")] == [str(value + 1)], 5)
    log(f"ok: channel {label} trimmed {value} -> {value + 1}")
    s.shot("adjust-trimmed")

    send = s.wait_widget("Send Parameters", name="sendButton")
    s.run_and_wait_overlay("Send Parameters on the adjustment tab", lambda: s.click(send))
    unit = s.read_unit()
    trimmed = labels[label]["infreq"]
    wanted = [(i, f, lvl + 1 if f == trimmed else lvl) for i, f, lvl in channel_slots(s.unit)]
    expect(f"unit's channel levels after trimming {label}", channel_slots(unit), sorted(wanted))
    expect("unit's section levels after the second send", section_levels(unit), section_levels(s.unit))
    s.unit = unit

    configuration = s.wait_item("the tab \"Configuration\"", tr("kestova::HomePage", "Configuration"), name="tabBar")
    s.click_item(configuration)
    s.wait_widget("the configuration tab", name="configTab")


def step_save_profile(s):
    """A new row in the profile manager, named and described, written to the profiles folder."""
    s.click(s.wait_widget("Profile Manager", name="profilesButton"))
    create = s.wait_widget("the create button", name="createButton", within="ProfileTableView")
    s.click(create)

    def empty_fields():
        fields = [f for f in s.find(class_="CellField", within="ProfileTableView") if f["hit"] and f["text"] == ""]
        return sorted(fields, key=lambda f: f["x"]) if len(fields) == 2 else None
    name, description = wait_until("the new row's two empty fields", empty_fields, 10)
    s.click(name)
    s.type_text(PROFILE)
    s.click(description)
    s.type_text(DESCRIPTION)
    wait_until("the typed name and description",
               lambda: {PROFILE, DESCRIPTION} <= {f["text"] for f in s.find(class_="CellField", within="ProfileTableView")}, 10)

    def write_button():
        row_y = name["y"] + name["h"] // 2
        found = [b for b in s.find(name="write", within="ProfileTableView")
                 if b["y"] <= row_y < b["y"] + b["h"] and b["hit"] and b["enabled"]]
        return found[0] if len(found) == 1 else None
    s.rest_pointer()
    s.shot("profile-manager-editing")
    s.click(wait_until("the row's Write button enabled", write_button, 10))
    path = os.path.join(s.home, "Documents", "KestovaProfiles", PROFILE + ".json")
    wait_until(f"{path} on disk", lambda: os.path.exists(path), 10)
    wait_until("the notice \"Profile saved\"",
               lambda: {"title": "Success", "message": "Profile saved"} in s.state()["notices"], 10)
    s.check_no_errors()
    with open(path, "rb") as f:
        data = f.read()
    doc = json.loads(data)
    expect("the profile file's keys", list(doc.keys()),
           ["description", "sections", "inputs", "mainInfo", "channels", "channelsPlan"])
    expect("the profile's description", doc["description"], DESCRIPTION)
    expect("the profile's section levels", section_levels(doc), section_levels(s.unit))
    expect("the profile's channels", channel_slots(doc), channel_slots(s.unit))
    expect("the profile's country", doc["mainInfo"]["country"], "DE")
    s.profile = doc
    s.shot("profile-saved")

    s.click(s.wait_widget("the manager's close button", name="closeButton", within="ProfileTableView"))
    s.wait_gone("the profile manager", class_="ProfileTableView")


def step_country(s):
    """The side menu's country picker: searched, chosen; the unit takes the new country."""
    s.click(s.wait_widget("Main Info", name="menuButton"))
    country_button = s.wait_widget("the country button", class_="CountryButton", within="menuView")
    expect("the country shown in the side menu", country_button["text"], country("DE", "Germany"))
    s.rest_pointer()
    s.shot("side-menu")
    s.click(country_button)
    search = s.wait_widget("the search field", class_="QLineEdit", within="CountryPicker")
    s.click(search)
    # Typed in English: the search finds it in every language.
    s.type_text("Austria")

    row = s.wait_item("the list narrowed to Austria", country("AT", "Austria"), 10, alone=True, class_="QListView",
                      within="CountryPicker")
    s.rest_pointer()
    s.shot("country-picker")

    def choose_and_confirm():
        # Choosing asks first: the change empties every input's channels and rewrites the unit.
        s.click_item(row)
        yes = s.wait_widget("the country question", 15, class_="TextButton", text=tr("kestova::QuestionDialog", "Yes"),
                            within="QuestionDialog")
        texts = [w["text"] for w in s.find(class_="QLabel", within="QuestionDialog")]
        log("question:", texts)
        wanted = tr("kestova::MenuView", "Change the country to %1? Every input's channels are cleared and the unit is "
                                         "rewritten now.").replace("%1", country("AT", "Austria"))
        expect("the country question names what happens", wanted in texts, True)
        expect("no overlay over the country question", s.state()["overlay"], False)
        s.rest_pointer()
        s.shot("country-question")
        s.click(yes)
    s.run_and_wait_overlay("the country change", choose_and_confirm)
    s.wait_gone("the country picker", class_="CountryPicker")
    wait_until("the notice of the country change",
               lambda: any(n["title"] == "Success" and n["message"].startswith(
                   tr("MenuModel", "Country changed to %1; %2 was rewritten").split("%1")[0])
                   for n in s.state()["notices"]), 10)
    wait_until("the side menu to show Austria",
               lambda: [w["text"] for w in s.find(class_="CountryButton", within="menuView")] == [country("AT", "Austria")], 10)
    settings = os.path.join(s.home, ".config", "Kestova", "Kestova.conf")
    wait_until("lastCountry=AT in " + settings,
               lambda: os.path.exists(settings) and "lastCountry=AT" in open(settings).read(), 10)
    log("ok: lastCountry=AT stored")
    unit = s.read_unit()
    expect("unit's country after the change", unit["mainInfo"]["country"], "AT")
    expect("unit's channels after the change", unit["channels"], [])
    # Every slot blanked, not only those of the new plan's frequencies: read them one by one.
    used = []
    for section in unit["sections"]:
        for slot in range(section["maxChannelCnt"]):
            payload = s.cli("raw", "read", "2", str(section["id"]), str(slot)).strip()
            if payload[:-4].strip("0"):  # the last two bytes are the checksum
                used.append((section["id"], slot, payload))
    expect("slots the unit still uses after the country change", used, [])
    s.click(s.wait_widget("the side menu's close button", tip=tr("kestova::MenuView", "Close"), within="menuView"))
    wait_until("the drawer to close", lambda: any(w["hit"] for w in s.find(name="profilesButton")), 10)


def step_load_profile(s):
    """The profile loaded back in the manager and sent: the unit is as it was saved."""
    s.click(s.wait_widget("Profile Manager", name="profilesButton"))

    def load_button():
        names = [f for f in s.find(class_="CellField", within="ProfileTableView") if f["text"] == PROFILE]
        if len(names) != 1:
            return None
        row_y = names[0]["y"] + names[0]["h"] // 2
        found = [b for b in s.find(name="load", within="ProfileTableView")
                 if b["y"] <= row_y < b["y"] + b["h"] and b["hit"] and b["enabled"]]
        return found[0] if len(found) == 1 else None
    load = wait_until(f"the Load button of {PROFILE}", load_button, 15)
    s.rest_pointer()
    s.shot("profile-manager-listed")
    s.click(load)
    wait_until("the notice \"Profile loaded\"",
               lambda: {"title": "Success", "message": "Profile loaded"} in s.state()["notices"], 10)
    s.wait_gone("the profile manager", class_="ProfileTableView")
    s.check_no_errors()
    levels = level_selectors(s)
    expect("section 0's level shown after the load", levels[0]["text"], str(s.level0))

    send = s.wait_widget("Send Parameters", name="sendButton")

    def send_and_confirm():
        # After a profile load, Send first shows what will change on the unit as last read.
        s.click(send)
        yes = s.wait_widget("the question what will change", 15, class_="TextButton", text=tr("kestova::QuestionDialog", "Yes"),
                            within="QuestionDialog")
        texts = [w["text"] for w in s.find(class_="QLabel", within="QuestionDialog")]
        log("question:", texts)
        expect("the question before the send", tr("kestova::QuestionDialog", "What will change") in texts, True)
        expect("no overlay over the question", s.state()["overlay"], False)
        s.click(yes)
    s.run_and_wait_overlay("Send Parameters after the load", send_and_confirm)
    unit = s.read_unit()
    expect("unit's country after sending the profile", unit["mainInfo"]["country"], "DE")
    expect("unit's section levels after sending the profile", section_levels(unit), section_levels(s.profile))
    expect("unit's channels after sending the profile", channel_slots(unit), channel_slots(s.profile))
    s.rest_pointer()
    s.shot("after-profile-sent")


def step_not_a_profile(s):
    """Files in the profiles folder that are not profiles: the profiles are listed, a damaged one
    is named in a notice, nothing is deleted."""
    folder = os.path.join(s.home, "Documents", "KestovaProfiles")
    strangers = {"notes.json": b'{"shopping": ["cable", "F connectors"]}',
                 "half_written.json": b'{"description": "cut", "sections": [], "mainInfo": {}, "channels": [',
                 "readme.txt": b"not a profile"}
    for name, data in strangers.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    before = sorted(os.listdir(folder))

    s.click(s.wait_widget("Profile Manager", name="profilesButton"))
    wait_until(f"{PROFILE} listed",
               lambda: [f["text"] for f in s.find(class_="CellField", within="ProfileTableView")
                        if f["text"] == PROFILE], 15)
    errors = s.wait_errors("the damaged profile")
    expect("the damaged file named in the notice", any("half_written.json" in e["message"] for e in errors), True)
    names = sorted(f["text"] for f in s.find(class_="CellField", within="ProfileTableView") if f["x"] < 400)
    expect("profiles listed beside the strangers", [n for n in names if n], [PROFILE])
    def skipped():
        with open(os.path.join(s.tmp, "kestova.out"), errors="replace") as f:
            return [line for line in f if line.startswith("Profiles: skipped ") and line.strip().endswith("/notes.json: not a profile")]
    wait_until("the log's line for the file that is no profile", skipped, 5)
    log("ok: the log names the file that is no profile")
    s.rest_pointer()
    s.shot("profile-manager-with-strangers")
    s.click(s.wait_widget("the manager's close button", name="closeButton", within="ProfileTableView"))
    s.wait_gone("the profile manager", class_="ProfileTableView")
    expect("the profiles folder after the listing", sorted(os.listdir(folder)), before)


def step_send_unit_pulled(s):
    """The unit is pulled, then a level changed and sent: an error, and the change still waits
    to be sent."""
    s.pull_unit()
    # Pulled while nothing runs: the next poll says so and the window shows it offline.
    errors = s.wait_errors("the unit pulled while idle", 30)
    expect("the notice of the pulled unit", errors, [{"title": "Error", "message": "The unit is no longer connected"}])
    wait_until("the title bar to say offline", lambda: any(w["hit"] for w in s.find(name="offlineMark")), 10)
    s.rest_pointer()
    s.shot("unit-pulled-offline")
    first = level_selectors(s)[0]
    at = [first["x"] + 1, first["y"] + 1]
    first = s.wait_widget("section 0's level list", class_="DropdownSelector", at=at)
    wanted = str(int(first["text"]) - 1)
    s.click(first)
    row = s.wait_item(f"the option {wanted} in the open list", wanted, 10, class_="DropdownSelector", at=at)
    s.click_item(row)
    wait_until("the changed level shown", lambda: level_selectors(s)[0]["text"] == wanted, 5)
    expect("configuration waiting to be sent", s.state()["configChanged"], True)
    send = s.wait_widget("Send Parameters", name="sendButton")
    s.click(send)
    # A profile was loaded earlier in this run, so Send first shows what will change.
    yes = s.wait_widget("the question what will change", 15, class_="TextButton", text=tr("kestova::QuestionDialog", "Yes"),
                        within="QuestionDialog")
    expect("the question before the send",
           tr("kestova::QuestionDialog", "What will change") in [w["text"] for w in s.find(class_="QLabel", within="QuestionDialog")], True)
    s.click(yes)
    errors = s.wait_errors("Send Parameters without the unit")
    expect("the notice of the send", errors, [{"title": "Error", "message": "Device not found"}])
    wait_until("the overlay to go", lambda: not s.state()["overlay"], 15)
    expect("configuration still waiting to be sent", s.state()["configChanged"], True)
    sent = tr("kestova::jobs::SendJob", "Sent to %1").replace("%1", "CA-3432")
    successes = [n for n in s.state()["notices"] if n["title"] == "Success"]
    expect("no notice of success after the last one", successes[-1]["message"] if successes else None, sent)


def answer_connection_question(s):
    yes = s.wait_widget("the question to load the unit found", 30, class_="TextButton", text=tr("kestova::QuestionDialog", "Yes"),
                        within="QuestionDialog")
    questions = [w["text"] for w in s.find(class_="QLabel", within="QuestionDialog")]
    log("question:", questions)
    s.click(yes)


def step_unit_pulled_mid_read(s):
    """The unit comes back and is read, but is pulled again in the middle of the read: an error,
    the overlay gone, the window usable; back once more, it is found and read whole."""
    s.start_sim("unplug:25")
    before = s.state()["overlayTimes"]
    answer_connection_question(s)
    wait_until("the read to start", lambda: s.state()["overlayTimes"] > before, 15)
    s.wait_errors("the unit pulled in the middle of the read", 30)
    wait_until("the overlay to go after the failed read", lambda: not s.state()["overlay"], 15)
    s.rest_pointer()
    s.shot("read-failed")
    # Usable: the side menu opens and closes.
    s.click(s.wait_widget("Main Info", name="menuButton"))
    s.click(s.wait_widget("the side menu's close button", tip=tr("kestova::MenuView", "Close"), within="menuView"))
    wait_until("the drawer to close", lambda: any(w["hit"] for w in s.find(name="menuButton")), 10)
    # The unit poll runs every 5 s; a loaded machine stretches it.
    wait_until("the pulled unit forgotten", lambda: not s.state()["unitSelected"], 30)
    errors = s.wait_errors("the pulled unit forgotten", 15)
    expect("the notice of the pulled unit", errors[-1:], [{"title": "Error", "message": "The unit is no longer connected"}])

    s.pull_unit()  # its terminal went at the fault; now the simulator goes too
    s.start_sim()
    before = s.state()["overlayTimes"]
    answer_connection_question(s)
    wait_until("the second read to start", lambda: s.state()["overlayTimes"] > before, 15)
    wait_until("the second read to finish", lambda: not s.state()["overlay"], 60)
    s.check_no_errors()
    unit = s.read_unit()
    wait_until("the unit's levels in the window",
               lambda: [w["text"] for w in level_selectors(s)] == [str(v) for v in section_levels(unit)], 15)
    log("ok: read again after the unit came back:", section_levels(unit))


def step_exit(s):
    """Escape asks "Exit"; "Yes" ends kestova with status 0."""
    s.key("Escape")
    yes = s.wait_widget("the exit question's Yes", class_="TextButton", text=tr("kestova::QuestionDialog", "Yes"), within="QuestionDialog")
    s.click(yes)
    try:
        status = s.window.wait(15)
    except subprocess.TimeoutExpired:
        raise Failure("kestova did not end after \"Yes\"")
    expect("kestova's exit status", status, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", help="the build folder (where the three programs are found)")
    parser.add_argument("--kestova", help="the window program")
    parser.add_argument("--sim", help="kestova-sim")
    parser.add_argument("--cli", help="kestova-cli")
    parser.add_argument("--source", required=True, help="the source tree (for sim/units)")
    parser.add_argument("--shots", help="save a screen picture at each major step into this folder")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder (logs, home)")
    parser.add_argument("--language", help="run the window in this language (KESTOVA_LANGUAGE)")
    args = parser.parse_args()
    if args.language:
        load_translations(args.source, args.language)
        os.environ["KESTOVA_LANGUAGE"] = args.language
        with open(os.path.join(args.source, "assets", "countryNames.json"), encoding="utf-8") as f:
            COUNTRY_NAMES.update(json.load(f).get(args.language, {}))

    missing = [tool for tool in ("Xvfb", "xdotool") if not shutil.which(tool)]
    if missing:
        print("skipped: not installed:", ", ".join(missing))
        return SKIP

    s = Session(args)
    steps = [step_start_and_read, step_section_level, step_channels, step_send, step_adjust,
             step_save_profile, step_country, step_load_profile, step_not_a_profile, step_send_unit_pulled,
             step_unit_pulled_mid_read, step_exit]
    try:
        s.start_display()
        s.start_sim()
        for step in steps:
            log("==", step.__name__, "-", step.__doc__.split("\n")[0])
            step(s)
        log("all steps passed")
        return 0
    except (Failure, subprocess.CalledProcessError, OSError, ValueError) as e:
        log("FAILED:", e)
        try:
            s.shot("failure")
        except Exception:
            pass
        s.dump_logs()
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    sys.exit(main())
