#!/usr/bin/env python3
"""The Windows program, as installed, under Wine in its own Xvfb, against a virtual unit.

kestova-sim (the Linux one) serves a unit on a pseudo-terminal; the Wine prefix maps it to a
COM port (dosdevices/comN), where the serial-port plug-in (libserialport) lists and opens it.
The port cannot tell the unit's USB identity, so the programs are told it the way virtual
units are named (KESTOVA_VIRTUAL_PORTS=COMn@VID:PID:SERIAL).

Checked: kestova-cli.exe list / info / read print what the Linux kestova-cli prints against
the same unit, and the unit saw the same requests for the read; Kestova.exe at 96 and 144 DPI
opens a window of the right size, shows the splash and then the home page after reading the
unit at start, and on close asks its exit question, after whose "Yes" it ends with status 0.
The program runs from a folder with a non-ASCII name.

    wine_e2e.py --folder WINDOWS_FOLDER --sim KESTOVA_SIM --cli KESTOVA_CLI --source SOURCE_DIR
                [--shots DIR] [--keep]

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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_prefix  # noqa: E402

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
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24",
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

    def shot(self, name):
        path = os.path.join(self.shots, f"{name}.png")
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (self.geometry[2], self.geometry[3],
                        self.geometry[0], self.geometry[1]), "+repage", path],
                       env=dict(os.environ, DISPLAY=self.display), check=True, timeout=30, capture_output=True)
        return path

    @staticmethod
    def colours(path):
        """How many distinct colours a picture has: 1 for a blank window."""
        out = subprocess.run(["convert", path, "-format", "%k", "info:"], capture_output=True, text=True, timeout=30)
        return int(out.stdout.strip() or 0)

    @staticmethod
    def difference(a, b):
        """The share of pixels that differ between two pictures of one size (0 to 1)."""
        run = subprocess.run(["compare", "-metric", "AE", "-fuzz", "5%", a, b, "null:"], capture_output=True,
                             text=True, timeout=30)
        size = subprocess.run(["convert", a, "-format", "%[fx:w*h]", "info:"], capture_output=True, text=True,
                              timeout=30)
        return float(run.stderr.split()[0]) / float(size.stdout)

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
    # Settled: the same picture twice in a row (the overlay and the tab animation are done).
    settled_shots = [f"{dpi}dpi-home-a", f"{dpi}dpi-home-b"]
    previous = [s.shot(settled_shots[0])]

    def settled():
        settled_shots.reverse()
        path = s.shot(settled_shots[0])
        same = s.difference(path, previous[0]) < 0.001
        previous[0] = path
        return same

    wait_until("the home page to settle", settled, 30, interval=0.5)
    shutil.copy(previous[0], os.path.join(s.shots, f"{dpi}dpi-home.png"))
    for name in settled_shots:
        os.remove(os.path.join(s.shots, name + ".png"))
    # Between the start and the home page the unit saw a whole full read, request for request
    # as kestova-cli read asks it (the scan and the status poll come around it).
    seen = requests(s.sim_text()[before:])
    n = len(s.full_read)
    if not any(seen[i:i + n] == s.full_read for i in range(len(seen) - n + 1)):
        raise Failure(f"the window's {len(seen)} requests at start hold no full read of {n} requests: {seen}")
    log(f"ok: the unit's request log at {dpi} DPI holds the full read ({n} of {len(seen)} requests)")
    return before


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
    home = os.path.join(s.shots, f"{dpi}dpi-home.png")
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
            step_exit(s, dpi)
        log("passed; pictures in", s.shots)
        return 0
    except (Failure, RuntimeError, subprocess.SubprocessError, OSError) as e:
        log("FAILED:", e)
        s.dump_logs()
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    sys.exit(main())
