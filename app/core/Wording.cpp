/*
 * Turns a stored sentence into readable text in two steps: the English source is looked up, or
 * taken as it is, and then its placeholders are filled. The same Wording goes to the pattern and
 * to the figures, so one sentence doesn't mix two languages' number formats.
 */
#include "core/Wording.h"

#include "core/Figures.h"

#include <QCoreApplication>

#include <cstring>

namespace kestova {

QString Wording::operator()(const char *context, const char *english) const
{
    return translated() ? QCoreApplication::translate(context, english) : QString::fromUtf8(english);
}

QString Wording::sectionNumber(qint64 index) const
{
    return translated() ? figures::integer(index + 1, *this) : QString::number(index);
}

namespace {

QString argText(const Sentence::Arg &a, Wording wording)
{
    switch (a.kind) {
    case Sentence::Arg::Text: return a.text;
    case Sentence::Arg::Db: return figures::db(a.number, wording);
    case Sentence::Arg::MegaHertz: return figures::megahertz(qint64(a.number), wording);
    case Sentence::Arg::Frequency: return figures::frequency(qint64(a.number), wording);
    case Sentence::Arg::Integer: return figures::integer(qint64(a.number), wording);
    case Sentence::Arg::Section: return wording.sectionNumber(qint64(a.number));
    }
    return {};
}

} // namespace

QString Sentence::text(Wording wording) const
{
    const QString pattern = wording(context, source);
    // One pass over the pattern, so that an argument holding "%2" (a channel's name) stays
    // as it is.
    QString out;
    out.reserve(pattern.size() + 16 * args.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A placeholder is one digit from 1 to 9, so "%12" reads as argument 1 followed by a "2".
        // "%0", a lone "%" and a number beyond the arguments are copied as they stand.
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit() && pattern.at(i + 1) != u'0') {
            const int n = pattern.at(i + 1).digitValue();
            if (n <= args.size()) {
                out += argText(args.at(n - 1), wording);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool Sentence::operator==(const Sentence &o) const
{
    // Compares the characters, since equal literals may have different addresses in different
    // translation units. Neither pointer may be null; the defaults are empty strings for that
    // reason.
    return std::strcmp(context, o.context) == 0 && std::strcmp(source, o.source) == 0 && args == o.args;
}

QStringList worded(const QList<Sentence> &sentences, Wording wording)
{
    QStringList out;
    out.reserve(sentences.size());
    for (const Sentence &s : sentences)
        out.append(s.text(wording));
    return out;
}

} // namespace kestova
