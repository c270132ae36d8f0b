#pragma once

// Saved profiles held against a channel plan: which selected channels the plan no longer
// has, and the nearest free channel of the same input band to move each to.

#include "Services/ProfileDiff.h"
#include "core/Json.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace kestova {

class Channel;

namespace plancheck {

struct Move {
    int position = 0;  // in the document's "channels"
    QString place;     // "section 0 input 1 \"UHF 1\""
    int sectionId = -1; // of the input, when the document describes it
    int inputId = 0;
    QString inputTitle;
    QString label;     // the channel as the profile has it
    int infreq = 0;    // kHz
    std::shared_ptr<const Channel> proposal; // none: no free channel left in its band
};

// The moves a document needs against `plan`. Lenient with outside documents: channels
// that are not objects are passed over.
QList<Move> check(const Json &document, const QList<std::shared_ptr<Channel>> &plan);

// The document with every move that has a proposal made: the channel takes the plan entry's
// label, frequencies, bandwidth and position, and keeps its input, level and correction (an
// output frequency that differed from the input one keeps its distance). With `country`,
// the document's country becomes it. The plan member is replaced by `plan`.
Json apply(const Json &document, const QList<Move> &moves, const QList<std::shared_ptr<Channel>> &plan,
           const QString &country);

// The one-line form of a move for a profile named `profile`.
QString describe(const QString &profile, const Move &move, const QString &country);
// The same without the profile's name; in the installer's language for the window.
QString describe(const Move &move, const QString &country, Wording wording = Wording::English);

// The country code a profile names in its mainInfo; empty when it names none.
QString countryOf(const Json &document);

// Writes `updated` as a profile next to the profile `stem` in `folder`, as STEM_planCC.json
// (STEM_planCC_2.json and on when taken): never over the original or an earlier copy.
// Returns the file name written; throws OperationError when no name is free or the write fails.
QString writeCopy(const QString &folder, const QString &stem, const Json &updated, const QString &country);

} // namespace plancheck
} // namespace kestova
