#!/usr/bin/env python3
"""A fresh Wine prefix, booted and ready, for every test that runs the Windows program.

A prefix that boots while the machine is loaded can come up half made (once: "could not load
kernel32.dll"). A boot counts only when a program then runs in the prefix and answers; a
failed boot is wiped and tried again, waiting longer each time. Nothing here sleeps a fixed
time and hopes.

    wine_prefix.py boot --prefix DIR [--wine WINE64] [--attempts N]
        boots DIR (made when missing; wiped on a failed attempt); exit status 0 when ready
    wine_prefix.py kill --prefix DIR [--wine WINE64]
        ends the prefix's wineserver and whatever still runs in it

As a module: environment(), boot(), run(), set_dpi(), map_com_port(), kill().
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

DEFAULT_WINE = "/usr/lib/wine/wine64"


def find_wine(wine=None):
    if wine:
        return wine
    if os.path.exists(DEFAULT_WINE):
        return DEFAULT_WINE
    return shutil.which("wine64")


def environment(prefix, display=None, base=None):
    """The environment of a program run in `prefix`: no debug chatter, no downloads of Mono
    or Gecko, no menu entries."""
    env = dict(base if base is not None else os.environ)
    env["WINEPREFIX"] = prefix
    env["WINEDEBUG"] = "-all"
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml=;winemenubuilder.exe=d"
    if display:
        env["DISPLAY"] = display
    return env


def run(wine, env, args, timeout=120, cwd=None):
    """Runs `wine args...`; a CompletedProcess (returncode -9 when it ran out of time)."""
    try:
        return subprocess.run([wine, *args], env=env, cwd=cwd, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired as e:
        return subprocess.CompletedProcess(e.cmd, -9, e.stdout or b"", e.stderr or b"")


def kill(wine, env):
    server = os.path.join(os.path.dirname(wine), "wineserver")
    if not os.path.exists(server):
        server = shutil.which("wineserver") or "wineserver"
    subprocess.run([server, "--kill"], env=env, capture_output=True, timeout=60)
    # Returns once the server has gone, so that the prefix can be wiped or reused at once.
    subprocess.run([server, "--wait"], env=env, capture_output=True, timeout=60)


def ready(wine, env):
    """True when a program runs in the prefix and answers: the prefix is whole."""
    answer = run(wine, env, ["cmd", "/c", "echo", "kestova-ready"], timeout=120)
    return answer.returncode == 0 and b"kestova-ready" in answer.stdout


def boot(prefix, wine=None, display=None, attempts=4, log=None):
    """Makes `prefix` a ready Wine prefix; returns its environment. Raises RuntimeError with
    the last attempt's output after `attempts` failed boots."""
    wine = find_wine(wine)
    if not wine:
        raise RuntimeError("wine64 not found")
    env = environment(prefix, display)
    last = ""
    for attempt in range(1, attempts + 1):
        os.makedirs(prefix, exist_ok=True)
        result = run(wine, env, ["wineboot", "--init"], timeout=300)
        # wineboot returns before the services it started have settled; the server's --wait
        # is not an option while it serves them, so readiness is asked of a program instead.
        if result.returncode == 0 and ready(wine, env):
            if log:
                log(f"Wine prefix ready after {attempt} boot(s)")
            return env
        last = (result.stdout + result.stderr).decode(errors="replace").strip()
        if log:
            log(f"Wine prefix boot {attempt} failed (status {result.returncode}): {last[-400:]}")
        kill(wine, env)
        shutil.rmtree(prefix, ignore_errors=True)
        time.sleep(2 * attempt)  # back off: the boot failed under load
    raise RuntimeError(f"the Wine prefix did not boot in {attempts} attempts: {last[-2000:]}")


def set_dpi(wine, env, dpi):
    """The system DPI of the prefix (100 % = 96); read by programs started afterwards."""
    result = run(wine, env, ["reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                             "/t", "REG_DWORD", "/d", str(dpi), "/f"])
    return result.returncode == 0


def map_com_port(wine, env, com, device):
    """Maps the COM port `com` (e.g. "COM5") of the prefix to the device file `device` (a
    pseudo-terminal). Wine's mount manager makes dosdevices/comN from the prefix's port table
    when its server starts (a bare link there it would replace), so the server is restarted
    and the link awaited. Returns the link's path."""
    result = run(wine, env, ["reg", "add", "HKLM\\Software\\Wine\\Ports", "/v", com, "/t", "REG_SZ",
                             "/d", device, "/f"])
    if result.returncode != 0:
        raise RuntimeError(f"cannot map {com}: " + (result.stdout + result.stderr).decode(errors="replace"))
    kill(wine, env)
    listed = run(wine, env, ["reg", "query", "HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM"])
    link = os.path.join(env["WINEPREFIX"], "dosdevices", com.lower())
    if com.encode() not in listed.stdout or os.path.realpath(link) != os.path.realpath(device):
        raise RuntimeError(f"{com} is not mapped to {device}: " + listed.stdout.decode(errors="replace"))
    return link


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("command", choices=("boot", "kill"))
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--wine")
    parser.add_argument("--attempts", type=int, default=4)
    args = parser.parse_args()
    wine = find_wine(args.wine)
    if args.command == "kill":
        kill(wine, environment(args.prefix))
        return 0
    try:
        boot(args.prefix, wine, attempts=args.attempts, log=lambda text: print(text, file=sys.stderr))
    except RuntimeError as e:
        print(f"wine_prefix: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
