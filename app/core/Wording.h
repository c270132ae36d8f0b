#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestova {

// How the core words a sentence that a person may read: English with plain figures for the
// CLI's machine output, logs, records and preferences (scripts and tests read them), or the
// installer's language with the locale's figures for the window, the CLI's human lines and
// the report. The same sentence is worded either way from what it says, never from the
// other's text.
class Wording {
public:
    enum Kind { English, Translated };
    constexpr Wording(Kind kind = English) : m_kind(kind) {}

    constexpr bool translated() const { return m_kind == Translated; }
    constexpr bool operator==(const Wording &) const = default;

    // `english` (marked with QT_TRANSLATE_NOOP in `context`) as written, or translated.
    QString operator()(const char *context, const char *english) const;

    // A section's number in a sentence: as a person counts (from 1) when translated, as the
    // unit and the machine output address it (from 0) in English.
    QString sectionNumber(qint64 index) const;

private:
    Kind m_kind;
};

// A sentence kept as what it says (its English source and its arguments) until it is shown,
// so that each face words it without reading another face's text back.
struct Sentence {
    // One argument: a text shown as it is (a channel's name, a band, a code), or a figure
    // worded as the sentence is.
    struct Arg {
        enum Kind { Text, Db, MegaHertz, Frequency, Integer, Section } kind = Text;
        QString text;
        double number = 0; // dB; kHz for MegaHertz ("474") and Frequency ("474 MHz"); a section's index

        Arg(const QString &t) : text(t) {}
        Arg(Kind k, double n) : kind(k), number(n) {}
        bool operator==(const Arg &) const = default;
    };
    static Arg db(double v) { return {Arg::Db, v}; }
    static Arg megahertz(qint64 kHz) { return {Arg::MegaHertz, double(kHz)}; }
    static Arg frequency(qint64 kHz) { return {Arg::Frequency, double(kHz)}; }
    static Arg integer(qint64 v) { return {Arg::Integer, double(v)}; }
    // A section by its index, numbered as Wording::sectionNumber says it.
    static Arg section(qint64 index) { return {Arg::Section, double(index)}; }

    const char *context = "";
    const char *source = ""; // English with %1, %2...: static, marked for translation
    QList<Arg> args;

    QString text(Wording wording) const;
    bool operator==(const Sentence &o) const;
};

// Each sentence worded.
QStringList worded(const QList<Sentence> &sentences, Wording wording);

} // namespace kestova
