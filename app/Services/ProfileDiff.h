#pragma once

// What differs between two profile documents (or a document and a unit's configuration
// read as one), as a readable list: by unit, by section, by input and by channel, in that
// order. Used before a write to show what will change, by `kestova-cli diff` and by the
// installation report (changes since the previous visit).

#include "core/Json.h"
#include "core/Wording.h"

#include <QList>
#include <QString>

namespace kestova::profile {

struct Difference {
    QString place;  // "unit", "section 0", "section 0 input 1 \"UHF 1\""
    QString change; // "level 112 -> 110", "channel 21 (474 MHz) added"

    QString line() const { return place + QStringLiteral(": ") + change; }
    bool operator==(const Difference &) const = default;
};

// English for what scripts and records read (`kestova-cli diff`); the installer's language,
// with the locale's figures and a channel's trim as the screens show it (not its slot's
// level), for what the window and the report show.
using Wording = kestova::Wording;

// The differences that turn document `from` into document `to`. Documents are outside
// data: a missing or mistyped member reads as empty, never as a failure. The description
// and the channel plan are not compared (a write sends neither).
QList<Difference> differences(const Json &from, const Json &to, Wording wording = Wording::English);

// The words differences are made of, also used by the plan check: a channel by its plan
// name and frequency ("channel 21 (474 MHz)", "channel at 177.5 MHz"), a section, and an
// input of a section (`section` as sectionText gives it; `title` may be empty).
QString channelText(const QString &label, qint64 kHz, Wording wording);
QString sectionText(qint64 section, Wording wording);
QString inputText(const QString &section, qint64 input, const QString &title, Wording wording);

} // namespace kestova::profile
