#!/usr/bin/env python3
"""Every message of the program has a row in the troubleshooting table of every language.

What counts as a message: a text of the program's own tables of texts (the entries of
i18n/kestova_<lang>.ts, English being their sources) that the window or kestova-cli shows
on its own to report a failure, a success or a state, or to ask a question. Precisely:

  - every entry of the contexts in WHOLE: the core's notice table ("Notices"), the notices
    and errors of the controllers and the side menu, the questions' texts, and kestova-cli's
    usage and error lines;
  - every entry of the contexts in MIXED except the texts named there, which are buttons,
    headings, column titles, tooltips of controls, help lines, progress or result lines,
    table words and fragments of longer texts;
  - nothing of the contexts in NONE (labels, report and diff wording, rule-set titles).

A context that is in none of the three fails the test, so that a new table of texts is
sorted on purpose; a new text of a known context counts as a message unless excluded.

A message is found in a language's table docs/manual/<lang>/troubleshooting.md when the
first cell of a row reads it in that language: a placeholder (%1, %n, and the detail that
may follow a text ending in a space) is written as a name in capitals ("Failed to read
Section N"); a line break is written <br>; runs of spaces count as one; "|" is written "\\|".

Usage: manual_troubleshooting.py SOURCE_DIR
"""

import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

WHOLE = {
    "Notices", "ChannelLayout", "ChannelScan", "LevelTrim", "FileManager", "MenuModel",
    "CommandLine", "DeviceCommands", "ProfileCommands", "RecordCommands",
    "PlanCheckJob", "kestova::jobs::ReportJob", "kestova::jobs::SendJob",
}

MIXED = {
    "kestova::QuestionDialog": {"Yes", "No"},
    "SendFlow": {"... and %1 more"},
    # The jobs' progress lines.
    "ChannelSearchJob": {"Scanned %1 of %2 channels"},
    "LevelTrimJob": {"Measured: %1 of %2 channels within %3 dB", "Round %1 of %2: %3 of %4 channels within %5 dB"},
    "Commands": {
        "one line per supported unit: port, VID, PID, serial number, model",
        "one read exchange; prints the payload in hex",
        "one write exchange; prints accepted or refused",
        "reads the unit; prints its identity and temperature",
        "reads the unit; prints the level chart of every channel",
        "reads the unit, then changes its country (rewrites it)",
        "clears the unit's highest recorded temperature",
        "reads the unit; its profile document to FILE or standard output (no final newline)",
        "sends the configuration of profile document FILE to the unit; --verify reads it back "
        "and names the first slot or section the unit did not keep",
        "brings every channel's measured level to its aim by stepping its trim (at most 4 "
        "rounds); --dry-run only says what it would change",
        "finds the plan's channels on air at each input of a section; the unit's channels are "
        "written back after",
        "one line per saved profile: name, date, description (tab-separated)",
        "reads the unit and measures its levels; the installation report as a PDF, kept as a visit",
        "the recorded visits: one line per unit, or per visit of the unit SERIAL",
        "what differs from profile A to profile B (a file, or unit for the unit's "
        "configuration); exit 1 when they differ",
        "saved profiles with channels no longer in the plan, and the nearest free channel; "
        "--apply writes updated copies beside them",
        "grades the levels at the outlets against a rule set (assets/rules), each channel by "
        "its signal type (remembered per unit); exit 1 when one fails",
        "the installer's manual: its topics, or the page TOPIC as text",
    },
    "kestova-cli": {
        "Usage:", "or:", "Commands:", "Options:",
        "a virtual unit to look for too (VID, PID in hex); repeatable",
        "the asset folder (catalogue, channel plans, default profiles)",
        "a shared folder for the profiles and the visit records\n(default: KESTOVA_PROFILES, "
        "else the window's choice)",
        "the diagnostic log on standard error", "this text", "the version",
        "Units are found among the USB serial ports, the virtual units named in\n"
        "KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.\n"
        "Exit status: 0 success, 1 the operation failed, 2 usage error.\n",
        "Topics of the manual (kestova-cli help TOPIC):",
    },
    "SiteCommands": {
        "Measured: %1 of %2 channels within %3 dB",
        "Round %1 of %2: %3 of %4 channels within %5 dB",
        "Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.",
        "%1 of %2 channels within %3 dB after %4 round(s). %5",
        "given, remembered for %1", "remembered for %1",
        "none given: levels at the unit's output (--loss BEST:WORST)",
        "Rule set: %1 (%2)%3", ", a summary",
        "Signal: %1, %2 to %3 dBuV at the outlet",
        "Outlet loss: best %1 dB, worst %2 dB (%3)",
        "Spread: %1 dB (at most %2): %3",
        "Tilt: %1 dB from the lowest to the highest channel",
        "Result: %1", "Scanned %1 of %2",
        "Signal: %1, graded as %2 (%3 to %4 dBuV): no published window",
        "The tool's own figures, no published source: %1",
        "A unit measures levels only: MER, C/N and BER need a meter at the outlet.",
    },
    "ChannelScanModel": {
        "Reading the unit's channels", "Scanned %1 of %2 channels", "%n channel(s) on air at %1.",
    },
    "LevelTrimModel": {
        "Measuring the channels", "Measured: %1 of %2 channels within %3 dB",
        "Round %1 of %2: %3 of %4 channels within %5 dB",
        "%1 of %2 channels within %3 dB after %4 round(s).",
    },
    "RecordsModel": {
        "write", "verified write", "report", "ok", "country change", "levelling",
        "shared folder", "this computer",
    },
    "InstallationCheck": {
        "warn %1 dB inside each window", "warn %1 dB above each minimum",
        "warn %1 dB below each maximum", "neighbours within %1 dB, all channels within %2 dB",
        "%1 graded as %2", "the window of %1",
    },
    "PlanCheck": {"input %1", "nearest free: %1 (%2)"},
    "Screens": {
        "Off", "On", "Auto", "Channels", "Level:", "Gain", "Equalizer:", "Features:",
        "Select Device", "Write", "Delete", "Load", "Close", "Name", "Date", "Description",
        "Write: ", "Search...", "New",
        "16 programmable channel filters", "2 inputs: UHF and VHF band III",
        "Switchable DC on UHF input for masthead amplifier", "Broadband gain section with 1 input",
        "Output level up to 120 dBµV", "Adjustable slope equalizer", "LTE filter",
        "Configuration over USB", "8 programmable channel filters", "1 UHF input",
        "Switchable DC for masthead amplifier", "Output level up to 110 dBµV",
        "48 programmable channel filters (32 + 16)", "6 channel-filter inputs (4 + 2)",
        "Switchable DC for masthead amplifiers",
    },
    "kestova::MenuView": {
        "Close", "Information:", "Device: ", "Device firmware: ", "Device sub-firmware: ",
        "Hardware version: ", "Device S/N: ", "Device temperature: ", "Highest Device temp.: ",
        "Reset the highest temperature", "Choose country:", "Language:", "Export report",
        "Shared folder", "Show changes before Send", "Verify after Send", "Last visits:",
        "Profiles and visits: this computer", "Profiles and visits: %1", "Report %1.pdf",
        "Shared folder for profiles and visits", "Help",
    },
    "kestova::ChannelSelection": {
        "Clear all", "Cancel", "Accept", "Selected channels: ", "Close", "Find channels",
        "▲ in a mobile band",
    },
    "kestova::ChannelScanDialog": {
        "Find channels: %1", "Channel", "MHz", "Level", "On air", "Mobile band", "Cancel",
        "Close", "Use found channels", "on air", "-",
    },
    "kestova::LevelTrimDialog": {
        "Level channels", "Channel", "Measured before", "Trim before", "Trim after",
        "Measured after", "Cancel", "Close",
    },
    "kestova::InstallationCheckDialog": {
        "Installation check", "Loss to the best outlet", "Loss to the worst outlet", "Rules",
        "worst", "Check", "Levels at the outlets: the unit's output less the cable network's loss.",
        "Channel", "Output", "Best outlet", "Worst outlet", "Grade", "Why", "Close",
        "Measuring the channels", "Signal", "Signal type of %1", "%1. Result: %2",
    },
    "kestova::ReportSavedDialog": {"Open folder", "Open report", "Close"},
    "kestova::ManualViewer": {"Back", "Forward", "Contents", "Close", "Manual"},
}

NONE = {
    # The details that follow "Verification failed: " (that row covers them).
    "kestova::jobs::Verification",
    "Figures", "InstallationReport", "InstallationCheckModel", "ProfileDiff", "RuleSets",
    "kestova::Adjustment", "kestova::HomePage", "kestova::InputView", "kestova::ReportDialog",
}

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def messages(ts_file):
    """(context, English text, text in the file's language) of every message."""
    found, unsorted = [], set()
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        if name in NONE:
            continue
        if name not in WHOLE and name not in MIXED:
            unsorted.add(name)
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            if source in MIXED.get(name, ()):
                continue
            translation = message.find("translation")
            forms = [f.text for f in translation.iter("numerusform")] if translation is not None else []
            shown = forms[0] if forms else (translation.text if translation is not None else None)
            found.append((name, source, shown or source))
    return found, unsorted


def normalized(text):
    return " ".join(text.replace("<br>", " ").replace("\\|", "|").split())


def matches(text, trailing_detail, first_cells):
    parts = PLACEHOLDER.split(" ".join(text.split()))
    regex = r"([^\s.,:;()\"]+)".join(re.escape(p) for p in parts)
    if trailing_detail:
        regex += r"(?: ([^\s.,:;()\"]+))?"
    compiled = re.compile(regex + "$")
    for cell in first_cells:
        hit = compiled.match(cell)
        names = [g for g in hit.groups() if g is not None] if hit else []
        if hit and all(g == g.upper() and any(c.isalpha() for c in g) for g in names):
            return True
    return False


def first_cells(table_file):
    cells = []
    for line in table_file.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line.startswith("|") or re.match(r"^\|[\s:|-]+\|$", line):
            continue
        cell = re.split(r"(?<!\\)\|", line[1:], maxsplit=1)[0]
        cells.append(normalized(cell))
    return cells


def main():
    source = Path(sys.argv[1])
    manual = source / "docs" / "manual"
    languages = sorted(p.name for p in manual.iterdir() if p.is_dir())
    if "en" not in languages:
        sys.exit("No English manual in " + str(manual))
    # Any .ts holds the English sources; the first one found is as good as another.
    english, unsorted = messages(sorted((source / "i18n").glob("kestova_*.ts"))[0])
    if unsorted:
        sys.exit("Contexts of texts not sorted into messages or not: " + ", ".join(sorted(unsorted)))
    failures = []
    for lang in languages:
        table = manual / lang / "troubleshooting.md"
        if not table.exists():
            failures.append(f"{lang}: no troubleshooting.md")
            continue
        cells = first_cells(table)
        if lang == "en":
            texts = [(c, s, s) for c, s, _ in english]
        else:
            ts = source / "i18n" / f"kestova_{lang}.ts"
            if not ts.exists():
                failures.append(f"{lang}: no i18n/kestova_{lang}.ts")
                continue
            texts, _ = messages(ts)
        for context, english_text, shown in texts:
            # A text that ends in a space is followed by its detail ("Failed to read Section 2").
            if not matches(shown, english_text.endswith(" "), cells):
                failures.append(f'{lang}: "{shown}" ({context}) has no row in {table.relative_to(source)}')
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(f"{len(failures)} message(s) missing from the troubleshooting tables")
    print(f"{len(english)} messages, each in the troubleshooting table of: {', '.join(languages)}")


if __name__ == "__main__":
    main()
