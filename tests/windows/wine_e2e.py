#!/usr/bin/env python3
"""The Windows program, as installed, under Wine in its own Xvfb, against a virtual unit.

kestova-sim (the Linux one) serves a unit on a pseudo-terminal; the Wine prefix maps it to a
COM port (dosdevices/comN), where the serial-port plug-in (libserialport) lists and opens it.
The port cannot tell the unit's USB identity, so the programs are told it the way virtual
units are named (KESTOVA_VIRTUAL_PORTS=COMn@VID:PID:SERIAL).

Checked: kestova-cli.exe list / info / read print what the Linux kestova-cli prints against
the same unit, and the unit saw the same requests for the read; Kestova.exe at 96 and 144 DPI
opens a window of the right size, shows the splash and then the home page after reading the
unit at start; section 0's level, changed in the window with real clicks and sent, reaches the
unit with the same requests the Linux program sends for the same change; on close it asks its
exit question, after whose "Yes" it ends with status 0, and the unit holds the new level and
nothing else changed. The program runs from a folder with a non-ASCII name.

The shipped program carries no test probe. Where to click is learnt from the Linux twin with
its probe (kestova-test), on a display of its own, against a virtual unit in the same state,
at the Wine window's client size in logical pixels; the points are scaled by the DPI. Every
click waits for the picture to answer it and is repeated if Wine dropped it.

    wine_e2e.py --folder WINDOWS_FOLDER --sim KESTOVA_SIM --cli KESTOVA_CLI --twin KESTOVA_TEST
                --source SOURCE_DIR [--shots DIR] [--keep]

Exit status 0 when every step passed, 1 on a failure, 77 when Wine, Xvfb, xdotool or
ImageMagick is missing.
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import wine_prefix  # noqa: E402
import window_e2e as linux_window  # noqa: E402

SKIP = 77
COM = "COM5"
START = time.monotonic()


class Failure(Exception):
    pass


def log(*parts):
    print(f"[{time.monotonic() - START:6.1f}s]", *parts, flush=True)


def wait_until(what, predicate, timeout=30.0, interval=0.2):
    """Polls predicate until it gives something truthy; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure(f"{what}: expected {wanted!r}, got {actual!r}")
    log("ok:", what)


def requests(log_text):
    """The request lines the unit received, in order ("kestova-sim: <- LINE")."""
    return [line[len("kestova-sim: <- "):] for line in log_text.splitlines() if line.startswith("kestova-sim: <- ")]


class Session:
    def __init__(self, args):
        self.args = args
        self.source = os.path.abspath(args.source)
        self.tmp = tempfile.mkdtemp(prefix="kestova-wine-e2e-")
        self.shots = os.path.abspath(args.shots) if args.shots else os.path.join(self.tmp, "shots")
        os.makedirs(self.shots, exist_ok=True)
        self.procs = []
        self.wine = wine_prefix.find_wine()
        self.env = None
        self.display = None
        self.sim = None
        self.sim_log = os.path.join(self.tmp, "sim.log")
        self.entry = None      # PTY@VID:PID:SERIAL, as the Linux tools name the unit
        self.com_entry = None  # COM5@VID:PID:SERIAL, as the Windows programs name it
        # The program from a folder whose name is not ASCII: paths must survive the trip
        # through the host, the engine and Qt.
        self.folder = os.path.join(self.tmp, "Programme Kestova ünï")
        shutil.copytree(args.folder, self.folder)

    # -- processes ----------------------------------------------------------------------------

    def start_display(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1440x24",
                                 "-nolisten", "tcp"], pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(self.tmp, "xvfb.err"), "w"))
        os.close(write_fd)
        self.procs.append(xvfb)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb named no display")
        self.display = ":" + number
        log("display", self.display)

    def boot_prefix(self):
        prefix = os.path.join(self.tmp, "prefix")
        self.env = wine_prefix.boot(prefix, self.wine, self.display, log=log)
        self.prefix = prefix

    def start_sim(self):
        unit = os.path.join(self.source, "sim", "units", "CA-3432.json")
        self.sim = subprocess.Popen([self.args.sim, "--unit", unit, "--verbose"], stdout=subprocess.PIPE,
                                    stderr=open(self.sim_log, "w"), text=True)
        self.procs.append(self.sim)
        self.entry = self.sim.stdout.readline().strip()
        if "@" not in self.entry:
            raise Failure("kestova-sim did not start: " + open(self.sim_log).read())
        pty, identity = self.entry.rsplit("@", 1)
        self.com_entry = f"{COM}@{identity}"
        link = wine_prefix.map_com_port(self.wine, self.env, COM, pty)
        log("virtual unit", self.entry, "as", self.com_entry, "; dosdevices:", link, "->", os.readlink(link))

    def stop(self):
        if self.env:
            try:
                wine_prefix.kill(self.wine, self.env)
            except (OSError, subprocess.SubprocessError):
                pass
        for p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if self.args.keep:
            log("kept", self.tmp)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)

    def sim_text(self):
        with open(self.sim_log, errors="replace") as f:
            return f.read()

    def dump_logs(self):
        for name in ("sim.log", "kestova.out", "kestova.err"):
            path = os.path.join(self.tmp, name)
            if os.path.exists(path):
                text = open(path, errors="replace").read()
                print(f"----- {name} (last 40 lines) -----")
                print("\n".join(text.splitlines()[-40:]))

    # -- the two command-line tools --------------------------------------------------------------

    def linux_cli(self, *args):
        home = os.path.join(self.tmp, "linux-home")
        os.makedirs(home, exist_ok=True)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), QT_QPA_PLATFORM="offscreen")
        env.pop("KESTOVA_VIRTUAL_PORTS", None)
        run = subprocess.run([self.args.cli, "--port", self.entry, *args], env=env, capture_output=True,
                             text=True, timeout=120)
        return run.returncode, run.stdout, run.stderr

    def windows_cli(self, *args):
        env = dict(self.env)
        env.pop("KESTOVA_VIRTUAL_PORTS", None)
        run = wine_prefix.run(self.wine, env, [os.path.join(self.folder, "kestova-cli.exe"), "--port",
                                               self.com_entry, *args], timeout=180)
        out = run.stdout.decode("utf-8", errors="replace").replace("\r\n", "\n")
        err = run.stderr.decode("utf-8", errors="replace").replace("\r\n", "\n")
        return run.returncode, out, err

    # -- the window ---------------------------------------------------------------------------

    def xdotool(self, *args, check=True):
        run = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display),
                             capture_output=True, text=True, timeout=30)
        if check and run.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {run.stderr.strip()}")
        return run.stdout

    def window_geometry(self):
        """(x, y, width, height) of the visible top-level window named Kestova, or None."""
        ids = self.xdotool("search", "--onlyvisible", "--name", "^Kestova$", check=False).split()
        for wid in ids:
            out = self.xdotool("getwindowgeometry", "--shell", wid, check=False)
            fields = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
            if "WIDTH" in fields:
                self.window_id = wid
                return tuple(int(fields[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        return None

    def shot(self, name, below=0):
        """A picture of the window; below: that many pixels more under it (where a list opens)."""
        path = os.path.join(self.shots, f"{name}.png")
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (self.geometry[2], self.geometry[3] + below,
                        self.geometry[0], self.geometry[1]), "+repage", path],
                       env=dict(os.environ, DISPLAY=self.display), check=True, timeout=30, capture_output=True)
        return path

    @staticmethod
    def colours(path):
        """How many distinct colours a picture has: 1 for a blank window."""
        out = subprocess.run(["convert", path, "-format", "%k", "info:"], capture_output=True, text=True, timeout=30)
        return int(out.stdout.strip() or 0)

    @staticmethod
    def difference(a, b, box=None):
        """The share of pixels that differ between two pictures of one size (0 to 1); with box
        (x, y, width, height), of that part only."""
        crop = "[%dx%d+%d+%d]" % (box[2], box[3], box[0], box[1]) if box else ""
        run = subprocess.run(["compare", "-metric", "AE", "-fuzz", "5%", a + crop, b + crop, "null:"],
                             capture_output=True, text=True, timeout=30)
        if box:
            return float(run.stderr.split()[0]) / (box[2] * box[3])
        size = subprocess.run(["convert", a, "-format", "%[fx:w*h]", "info:"], capture_output=True, text=True,
                              timeout=30)
        return float(run.stderr.split()[0]) / float(size.stdout)

    def settled_shot(self, what, name, wanted=lambda path: True, timeout=30.0, below=0):
        """The picture `name` once the window has stopped changing (the same picture twice in a
        row: animations done) and shows what `wanted` looks for."""
        names = [name + "-a", name + "-b"]
        previous = [None]

        def ready():
            names.reverse()
            path = self.shot(names[0], below)
            same = previous[0] is not None and self.difference(path, previous[0]) < 0.001
            previous[0] = path
            return path if same and wanted(path) else None

        found = wait_until(what, ready, timeout, interval=0.3)
        final = os.path.join(self.shots, name + ".png")
        shutil.copy(found, final)
        for n in names:
            os.remove(os.path.join(self.shots, n + ".png"))
        return final

    def click(self, point):
        """A left click at point (x, y) of the client area, in physical pixels."""
        x, y = self.geometry[0] + point[0], self.geometry[1] + point[1]
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "1")

    def rest_pointer(self):
        # Off the window: no hover tint in the pictures.
        self.xdotool("mousemove", "--sync", "1910", "1430")

    def click_until(self, what, point, name, wanted, tries=3, timeout=20.0, below=0):
        """Clicks at point until the settled picture shows what `wanted` looks for; a click Wine
        dropped (no answer within timeout) is repeated."""
        for attempt in range(1, tries + 1):
            self.click(point)
            try:
                return self.settled_shot(what, name, wanted, timeout, below)
            except Failure:
                if attempt == tries:
                    raise
                log(f"no answer to the click for {what}; clicking again")

    def start_window(self, dpi):
        if not wine_prefix.set_dpi(self.wine, self.env, dpi):
            raise Failure(f"cannot set {dpi} DPI")
        env = dict(self.env, KESTOVA_VIRTUAL_PORTS=self.com_entry)
        self.window = subprocess.Popen([self.wine, os.path.join(self.folder, "Kestova.exe")], env=env,
                                       cwd=self.tmp, stdout=open(os.path.join(self.tmp, "kestova.out"), "w"),
                                       stderr=open(os.path.join(self.tmp, "kestova.err"), "w"))
        self.procs.append(self.window)
        self.geometry = wait_until("the Kestova window", self.window_geometry, 90)
        log(f"window at {dpi} DPI:", self.geometry)

    def close_window(self):
        """Asks the window to close as the system would (WM_CLOSE) and waits for the question."""
        run = wine_prefix.run(self.wine, self.env, ["taskkill", "/IM", "Kestova.exe"], timeout=60)
        if run.returncode != 0:
            raise Failure("taskkill: " + (run.stdout + run.stderr).decode(errors="replace"))


def step_cli(s):
    """kestova-cli.exe prints what the Linux tool prints, and reads with the same requests."""
    for command in (["list"], ["info"]):
        linux = s.linux_cli(*command)
        windows = s.windows_cli(*command)
        pty = s.entry.rsplit("@", 1)[0]
        expect(f"kestova-cli.exe {command[0]} (status, output)", (windows[0], windows[1]),
               (linux[0], linux[1].replace(pty, COM)))
        if linux[0] != 0:
            raise Failure(f"kestova-cli {command[0]} failed: {linux[2]}")

    before = len(s.sim_text())
    status, linux_doc, err = s.linux_cli("read")
    if status != 0:
        raise Failure("kestova-cli read: " + err)
    linux_requests = requests(s.sim_text()[before:])
    before = len(s.sim_text())
    status, windows_doc, err = s.windows_cli("read")
    expect("kestova-cli.exe read status", status, 0)
    windows_requests = requests(s.sim_text()[before:])
    expect("the profile kestova-cli.exe read", json.loads(windows_doc), json.loads(linux_doc))
    expect(f"the unit's request log of kestova-cli.exe read ({len(linux_requests)} requests)",
           windows_requests, linux_requests)
    s.full_read = linux_requests
    s.unit = json.loads(linux_doc)
    s.first_unit = json.loads(linux_doc)


def step_window(s, dpi, scale):
    """The window at `dpi`: its size, the splash, then the home page after the full read."""
    before = len(s.sim_text())
    s.start_window(dpi)
    # The X window Wine shows is the client area (no window manager draws a frame here): the
    # window is 1024 x 480 logical pixels with its frame, in physical pixels at this DPI.
    width, height = s.geometry[2], s.geometry[3]
    if not (1024 * scale - 40 * scale <= width <= 1024 * scale and 480 * scale - 80 * scale <= height <= 480 * scale):
        raise Failure(f"client area {width} x {height} at {dpi} DPI: not 1024 x 480 at {scale:.0%} less a frame")
    log(f"ok: client area {width} x {height} at {dpi} DPI")
    s.content = s.geometry

    # The splash: the first picture with something drawn on it.
    splash = wait_until("the splash", lambda: (lambda p: p if s.colours(p) > 16 else None)(s.shot(f"{dpi}dpi-splash")),
                        30)
    # The home page replaces it after at least 3 s and the full read; the read ends when the
    # unit has seen every request of a full read.
    wanted = len(s.full_read)
    wait_until("the full read at start", lambda: len(requests(s.sim_text()[before:])) >= wanted, 90)

    def home_page():
        path = s.shot(f"{dpi}dpi-home")
        return path if s.difference(path, splash) > 0.2 and s.colours(path) > 16 else None

    wait_until("the home page", home_page, 60)
    # Settled: the overlay and the tab animation are done.
    home = s.settled_shot("the home page to settle", f"{dpi}dpi-home")
    # Qt's window covers the whole client area: its last rows and columns are painted, not
    # the black of an empty native window.
    for edge, box in (("bottom", (0, height - 3, width, 3)), ("right", (width - 3, 0, 3, height))):
        if black_share(home, box) > 0.1:
            raise Failure(f"the window's {edge} edge is left black at {dpi} DPI: Qt's window does not fill the view")
    log(f"ok: the window's content fills its client area at {dpi} DPI")
    # Between the start and the home page the unit saw a whole full read, request for request
    # as kestova-cli read asks it (the scan and the status poll come around it).
    seen = requests(s.sim_text()[before:])
    n = len(s.full_read)
    if not any(seen[i:i + n] == s.full_read for i in range(len(seen) - n + 1)):
        raise Failure(f"the window's {len(seen)} requests at start hold no full read of {n} requests: {seen}")
    log(f"ok: the unit's request log at {dpi} DPI holds the full read ({n} of {len(seen)} requests)")
    return before


def writes(lines):
    """The write requests among request lines (command codes 16 and up)."""
    return [line for line in lines if int(line[:2], 16) >= 16]


class Twin:
    """The Linux program with its test probe, on a display of its own, at the Wine window's
    client size in logical pixels, against a virtual unit in the Wine unit's state: it shows
    where section 0's level list, the option one level below and "Send Parameters" are, and
    which writes the send makes."""

    def __init__(self, s, size):
        args = argparse.Namespace(build=None, kestova=s.args.twin, sim=s.args.sim, cli=s.args.cli, source=s.source,
                                  shots=None, keep=s.args.keep)
        self.w = linux_window.Session(args)
        self.size = size
        self.source = s.source
        self.sim_log = os.path.join(self.w.tmp, "sim.log")

    def sim_text(self):
        with open(self.sim_log, errors="replace") as f:
            return f.read()

    def start(self, unit_doc):
        w = self.w
        w.start_display()
        unit = os.path.join(self.source, "sim", "units", "CA-3432.json")
        sim = subprocess.Popen([w.sim, "--unit", unit, "--verbose"], stdout=subprocess.PIPE,
                               stderr=open(self.sim_log, "w"), text=True)
        w.procs.append(sim)
        w.sim_port = sim.stdout.readline().strip()
        if "@" not in w.sim_port:
            raise Failure("the twin's kestova-sim did not start: " + self.sim_text())
        if unit_doc is not None:
            path = os.path.join(w.tmp, "unit.json")
            with open(path, "w") as f:
                json.dump(unit_doc, f)
            w.cli("write", path)
        w.start_window()
        wait_until("the twin's configuration tab after its first read",
                   lambda: any(x["hit"] for x in w.find(name="configTab")) and not w.state()["overlay"], 60)
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(w.window.pid)], env=w.env,
                             capture_output=True, text=True, timeout=30).stdout.split()
        if not ids:
            raise Failure("the twin's window is not on its display")
        subprocess.run(["xdotool", "windowsize", ids[-1], str(self.size[0]), str(self.size[1])], env=w.env,
                       check=True, timeout=30)

        def resized():
            tops = w.find(class_="MyApp")
            return tops[0] if len(tops) == 1 and (tops[0]["w"], tops[0]["h"]) == self.size else None

        top = wait_until(f"the twin's window at {self.size[0]} x {self.size[1]}", resized, 15)
        self.origin = (top["x"], top["y"])

    def box(self, widget, prefix="v"):
        """(x, y, width, height) of the shown part of widget, from the window's top left."""
        return (widget[prefix + "x"] - self.origin[0], widget[prefix + "y"] - self.origin[1], widget[prefix + "w"],
                widget[prefix + "h"])

    def change_level_and_send(self):
        """Section 0's level one option lower, then "Send Parameters", by real clicks."""
        w = self.w
        first = linux_window.level_selectors(w)[0]
        at = [first["x"] + 1, first["y"] + 1]
        first = w.wait_widget("section 0's level list", class_="DropdownSelector", at=at)
        self.old = int(first["text"])
        self.target = self.old - 2
        self.selector = self.box(first)
        w.click(first)
        row = w.wait_item(f"the option {self.target}", str(self.target), 10, class_="DropdownSelector", at=at)
        self.row = self.box(row, "")
        w.click_item(row)
        wait_until(f"the twin's section 0 level at {self.target}",
                   lambda: any(x["text"] == str(self.target) for x in w.find(class_="DropdownSelector", at=at)), 10)
        send = w.wait_widget("Send Parameters", name="sendButton")
        self.send = self.box(send)
        before = len(self.sim_text())
        w.run_and_wait_overlay("the twin's Send Parameters", lambda: w.click(send))
        self.writes = writes(requests(self.sim_text()[before:]))
        if not self.writes:
            raise Failure("the twin's send wrote nothing")

    def stop(self):
        self.w.stop()


def centre(box, scale):
    return (round((box[0] + box[2] / 2) * scale), round((box[1] + box[3] / 2) * scale))


def scaled(box, scale):
    return tuple(round(v * scale) for v in box)


def step_send_level(s, dpi, scale):
    """Section 0's level chosen one option lower and sent, by real clicks where the twin shows
    them: the unit receives the twin's writes, and the window comes back from the send."""
    size = (round(s.geometry[2] / scale), round(s.geometry[3] / scale))
    twin = Twin(s, size)
    try:
        # The twin's unit is written to the Wine unit's state when an earlier send changed it.
        twin.start(None if s.unit == s.first_unit else s.unit)
        twin.change_level_and_send()
    finally:
        twin.stop()
    log(f"twin at {size[0]} x {size[1]}: level list {twin.selector}, option {twin.target} {twin.row}, "
        f"send {twin.send}; its send wrote {len(twin.writes)} requests")

    # The list opens below the level, past the window's bottom edge: those pictures reach it
    # (and the two options under the one chosen).
    row, selector = scaled(twin.row, scale), scaled(twin.selector, scale)
    below = max(0, row[1] + 3 * row[3] + round(8 * scale) - s.geometry[3])
    s.rest_pointer()
    home = s.settled_shot("the home page before the level is changed", f"{dpi}dpi-before-level", below=below)
    opened = s.click_until(f"section 0's level list to open at {dpi} DPI", centre(twin.selector, scale),
                           f"{dpi}dpi-level-list", lambda p: s.difference(p, home, row) > 0.2, below=below)
    s.click_until(f"the option {twin.target} chosen at {dpi} DPI", centre(twin.row, scale), f"{dpi}dpi-level-chosen",
                  lambda p: s.difference(p, opened, row) > 0.2 and s.difference(p, home, selector) > 0.01, below=below)
    os.remove(home)
    s.rest_pointer()
    chosen = s.settled_shot("the chosen level at rest", f"{dpi}dpi-level-chosen")

    mark = len(s.sim_text())
    wanted = len(twin.writes)
    for attempt in range(1, 4):
        s.click(centre(twin.send, scale))
        try:
            wait_until("the send's first write", lambda: writes(requests(s.sim_text()[mark:])), 20)
            break
        except Failure:
            if attempt == 3:
                raise
            log("no write after the click on Send Parameters; clicking again")
    s.rest_pointer()
    wait_until(f"the send's {wanted} writes", lambda: len(writes(requests(s.sim_text()[mark:]))) >= wanted, 90)
    expect(f"the writes of the send at {dpi} DPI, as the Linux program's", writes(requests(s.sim_text()[mark:])),
           twin.writes)
    # Done: the overlay gone, no notice, the chosen level shown as before the send.
    s.settled_shot("the window back from the send", f"{dpi}dpi-sent", lambda p: s.difference(p, chosen) < 0.01, 60)
    log(f"ok: section 0's level {twin.old} -> {twin.target} sent at {dpi} DPI")
    s.unit["sections"][0]["selectedLevelValue"] = twin.target


def step_unit_after(s):
    """The unit, read by the Linux tool once the window has ended, holds what was sent."""
    status, doc, err = s.linux_cli("read")
    if status != 0:
        raise Failure("kestova-cli read: " + err)
    expect("the unit's configuration after the window's sends", json.loads(doc), s.unit)


def black_share(path, box):
    """The share of pure black pixels in box (x, y, width, height) of a picture."""
    run = subprocess.run(["convert", path + "[%dx%d+%d+%d]" % (box[2], box[3], box[0], box[1]), "-fill", "white", "+opaque", "black",
                          "-format", "%[fx:1-mean]", "info:"], capture_output=True, text=True, timeout=30)
    return float(run.stdout.strip())


def dialog_box(path):
    """(left, top, right, bottom) of the white card of a question in a picture, or None."""
    run = subprocess.run(["convert", path, "-fuzz", "3%", "-fill", "black", "+opaque", "white",
                          "-format", "%@", "info:"], capture_output=True, text=True, timeout=30)
    # "WxH+X+Y" of what is left after trimming everything but white
    try:
        size, x, y = run.stdout.strip().split("+")
        w, h = size.split("x")
    except ValueError:
        return None
    w, h, x, y = int(w), int(h), int(x), int(y)
    return (x, y, x + w, y + h) if w > 100 and h > 50 else None


def click_yes(s, picture):
    """"Yes" is the right one of the two buttons at the bottom right of the question's card."""
    box = dialog_box(picture)
    if not box:
        raise Failure(f"no question card found in {picture}")
    x = s.content[0] + box[2] - round(41 * s.scale)
    y = s.content[1] + box[3] - round(25 * s.scale)
    s.xdotool("mousemove", "--sync", str(x), str(y))
    s.xdotool("click", "1")


def step_exit(s, dpi):
    """Closing asks the exit question; "Yes" ends the program with status 0."""
    home = os.path.join(s.shots, f"{dpi}dpi-sent.png")
    s.close_window()

    def question():
        if s.window.poll() is not None:
            raise Failure(f"Kestova.exe ended without asking (status {s.window.returncode})")
        path = s.shot(f"{dpi}dpi-exit-question")
        return path if s.difference(path, home) > 0.02 else None

    picture = wait_until("the exit question", question, 30)
    click_yes(s, picture)
    try:
        status = s.window.wait(60)
    except subprocess.TimeoutExpired:
        raise Failure("Kestova.exe did not end after \"Yes\"")
    expect(f"exit status after \"Yes\" at {dpi} DPI", status, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--folder", required=True)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--twin", required=True, help="kestova-test, the Linux window with its probe")
    parser.add_argument("--source", required=True)
    parser.add_argument("--shots")
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()

    missing = [tool for tool in ("Xvfb", "xdotool", "import", "compare") if not shutil.which(tool)]
    if not wine_prefix.find_wine():
        missing.append("wine64")
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    if not os.path.exists(os.path.join(args.folder, "Kestova.exe")):
        print(f"skipped: no Windows program folder in {args.folder} (no Qt for Windows to build it)")
        return SKIP

    s = Session(args)
    try:
        s.start_display()
        s.boot_prefix()
        s.start_sim()
        step_cli(s)
        for dpi, scale in ((96, 1.0), (144, 1.5)):
            s.scale = scale
            step_window(s, dpi, scale)
            step_send_level(s, dpi, scale)
            step_exit(s, dpi)
            step_unit_after(s)
        log("passed; pictures in", s.shots)
        return 0
    except (Failure, linux_window.Failure, RuntimeError, subprocess.SubprocessError, OSError) as e:
        log("FAILED:", e)
        s.dump_logs()
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    sys.exit(main())
