#!/usr/bin/env python3
"""The Windows installer, made by scripts/package-windows, installed silently under Wine.

Checked: the installer carries the project's version; /S /CurrentUser /D=<folder> installs
every file of the program folder there, with a Start-menu entry and an uninstall entry for the
current user; the installed Kestova.exe starts and opens its window, and the installed
kestova-cli.exe prints its version; the uninstaller, run silently, removes what was installed;
the installer opens in the system's language.

    wine_installer.py --folder WINDOWS_FOLDER --source SOURCE_DIR [--keep]

Exit status 0 when every step passed, 1 on a failure, 77 when Wine, Xvfb, xdotool or makensis
is missing.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_prefix  # noqa: E402

SKIP = 77
START = time.monotonic()
TARGET = "C:\\Kestova Test Ordner ä"
UNINSTALL_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestova"


class Failure(Exception):
    pass


def log(*parts):
    print(f"[{time.monotonic() - START:6.1f}s]", *parts, flush=True)


def wait_until(what, predicate, timeout=30.0, interval=0.2):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def files_under(folder):
    found = set()
    for root, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return found


def start_menu_folder(wine, env):
    """The current user's Start-menu folder of Kestova, as a path on this machine."""
    programs = wine_prefix.run(wine, env, ["cmd", "/c", "echo", "%APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs"])
    # cmd echoes the argument as Wine quoted it (it holds spaces)
    windows_path = programs.stdout.decode(errors="replace").strip().strip('"')
    unix = wine_prefix.run(wine, env, ["winepath", "-u", windows_path]).stdout.decode(errors="replace").strip()
    if not unix:
        raise Failure(f"no path on this machine for {windows_path}")
    return os.path.join(unix, "Kestova")


def shortcuts(folder):
    """The shortcuts in folder, by name, with their bytes."""
    if not os.path.isdir(folder):
        raise Failure(f"no Start-menu folder {folder}")
    return {name: open(os.path.join(folder, name), "rb").read() for name in os.listdir(folder)}


def names(link, path):
    """Whether a shortcut's bytes hold path, in the ANSI or the UTF-16 form a .lnk stores."""
    return any(form in link for form in (path.encode("utf-16-le"), path.encode("cp1252", errors="replace")))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--folder", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()

    missing = [tool for tool in ("Xvfb", "xdotool", "makensis") if not shutil.which(tool)]
    wine = wine_prefix.find_wine()
    if not wine:
        missing.append("wine64")
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    if not os.path.exists(os.path.join(args.folder, "kestova_engine.dll")):
        print(f"skipped: no Windows program folder in {args.folder} (no Qt for Windows to build it)")
        return SKIP

    tmp = tempfile.mkdtemp(prefix="kestova-wine-installer-")
    procs = []
    env = None
    try:
        version = re.search(r"^project\(Kestova VERSION ([0-9.]+)", open(os.path.join(args.source, "CMakeLists.txt")).read(),
                            re.M).group(1)
        installer = os.path.join(tmp, "Kestova-setup.exe")
        made = subprocess.run([os.path.join(args.source, "scripts", "package-windows"), args.folder, "--output", installer, "--fast"],
                              capture_output=True, text=True, timeout=600)
        if made.returncode != 0:
            raise Failure("scripts/package-windows: " + made.stdout + made.stderr)
        log(made.stdout.strip().splitlines()[-1])
        # The installer's own version block carries the project's version.
        strings = subprocess.run(["strings", "-el", installer], capture_output=True, text=True).stdout
        if version not in strings.split("\n"):
            raise Failure(f"the installer's version block lacks {version}")

        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x900x24", "-nolisten", "tcp"],
                                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        procs.append(xvfb)
        with os.fdopen(read_fd) as f:
            display = ":" + f.readline().strip()
        prefix = os.path.join(tmp, "prefix")
        env = wine_prefix.boot(prefix, wine, display, log=log)

        # NSIS takes /D= unquoted as the command line's end; Wine quotes an argument with
        # spaces, so the folder goes in as words.
        run = wine_prefix.run(wine, env, [installer, "/S", "/CurrentUser", *("/D=" + TARGET).split(" ")], timeout=300)
        if run.returncode != 0:
            raise Failure(f"silent install ended with status {run.returncode}")
        installed = os.path.join(prefix, "drive_c", TARGET[3:])
        shipped = files_under(args.folder)
        present = files_under(installed)
        if shipped - present:
            raise Failure("not installed: " + ", ".join(sorted(shipped - present)[:20]))
        if "Uninstall.exe" not in present:
            raise Failure("no uninstaller installed")
        log(f"installed {len(shipped)} files into {TARGET}")

        # The Start-menu folder and the uninstall entry are the current user's.
        menu = start_menu_folder(wine, env)
        entries = shortcuts(menu)
        expect_entries = {"Kestova.lnk": "Kestova.exe", "Uninstall Kestova.lnk": "Uninstall.exe"}
        if set(entries) != set(expect_entries):
            raise Failure(f"Start-menu folder {menu} holds {sorted(entries)}, not {sorted(expect_entries)}")
        for name, target in expect_entries.items():
            if not names(entries[name], TARGET + "\\" + target):
                raise Failure(f"the Start-menu entry {name} does not lead to {TARGET}\\{target}")
        key = wine_prefix.run(wine, env, ["reg", "query", UNINSTALL_KEY])
        text = key.stdout.decode(errors="replace")
        if key.returncode != 0 or version not in text or "Uninstall.exe" not in text:
            raise Failure("no uninstall entry: " + text)
        log("Start-menu entry and uninstall entry present")

        cli = wine_prefix.run(wine, env, [TARGET + "\\kestova-cli.exe", "--version"], timeout=120)
        if cli.returncode != 0 or version.encode() not in cli.stdout:
            raise Failure(f"installed kestova-cli.exe --version: status {cli.returncode}, {cli.stdout!r} {cli.stderr!r}")

        window = subprocess.Popen([wine, TARGET + "\\Kestova.exe"], env=env, cwd=tmp,
                                  stdout=subprocess.DEVNULL, stderr=open(os.path.join(tmp, "kestova.err"), "w"))
        procs.append(window)
        xenv = dict(os.environ, DISPLAY=display)
        wait_until("the installed Kestova.exe's window", lambda: window.poll() is None and subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Kestova$"], env=xenv, capture_output=True).returncode == 0, 90)
        log("the installed Kestova.exe opened its window")
        wine_prefix.kill(wine, env)
        window.wait(30)

        # As a user runs it: the uninstaller copies itself away and returns at once, so its
        # work is awaited by its result.
        run = wine_prefix.run(wine, env, [TARGET + "\\Uninstall.exe", "/S", "/CurrentUser"], timeout=300)
        if run.returncode != 0:
            raise Failure(f"silent uninstall ended with status {run.returncode}")
        wait_until("the uninstaller to remove the folder", lambda: not os.path.exists(installed), 120, 0.5)
        if wine_prefix.run(wine, env, ["reg", "query", UNINSTALL_KEY]).returncode == 0:
            raise Failure("the uninstall entry is still there")
        if os.path.exists(menu):
            raise Failure(f"the Start-menu folder is still there: {sorted(os.listdir(menu))}")
        log("uninstalled without a trace")

        # The installer speaks the system's language, English where it knows none of it.
        # (xdotool's pattern is matched byte by byte: no letters beyond ASCII in it.)
        for locale, caption in (("de_DE.UTF-8", "^Installation von Kestova"), ("lt_LT.UTF-8", "^Kestova .+diegimas"),
                                ("C.UTF-8", "^Kestova Setup")):
            shown = subprocess.Popen([wine, installer], env=dict(env, LANG=locale, LC_ALL=locale), cwd=tmp,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            procs.append(shown)
            wait_until(f"the installer's window {caption} under {locale}", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", caption], env=xenv,
                capture_output=True).returncode == 0, 90)
            wine_prefix.kill(wine, env)
            shown.wait(30)
        log("the installer spoke German, Lithuanian and English")
        return 0
    except (Failure, RuntimeError, subprocess.SubprocessError, OSError) as e:
        log("FAILED:", e)
        err = os.path.join(tmp, "kestova.err")
        if os.path.exists(err):
            print(open(err, errors="replace").read()[-3000:])
        return 1
    finally:
        if env:
            try:
                wine_prefix.kill(wine, env)
            except (OSError, subprocess.SubprocessError):
                pass
        for p in reversed(procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if args.keep:
            log("kept", tmp)
        else:
            shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
