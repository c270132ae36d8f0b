#include "core/NoticeTexts.h"

#include <QCoreApplication>
#include <iterator>

namespace kestova {
namespace {

// The core's fixed notice texts (titles and messages). Those that end in a space or take
// arguments are followed by a detail.
constexpr const char *table[] = {
    //: Title of a notice that reports a failure.
    QT_TRANSLATE_NOOP("Notices", "Error"),
    //: Title of a notice that reports a success.
    QT_TRANSLATE_NOOP("Notices", "Success"),
    //: Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.
    QT_TRANSLATE_NOOP("Notices", "Error - "),
    QT_TRANSLATE_NOOP("Notices", "Device not found"),
    QT_TRANSLATE_NOOP("Notices", "Error USB communication"),
    QT_TRANSLATE_NOOP("Notices", "Error USB timeout"),
    QT_TRANSLATE_NOOP("Notices", "Failed to Load channel plan"),
    QT_TRANSLATE_NOOP("Notices", "Failed to Load write DC Value"),
    QT_TRANSLATE_NOOP("Notices", "Failed to change Country"),
    QT_TRANSLATE_NOOP("Notices", "Failed to create Freaquency chart"),
    QT_TRANSLATE_NOOP("Notices", "Failed to load device profile from file"),
    QT_TRANSLATE_NOOP("Notices", "Failed to read Channels"),
    QT_TRANSLATE_NOOP("Notices", "Failed to read Input"),
    QT_TRANSLATE_NOOP("Notices", "Failed to read MainInfo"),
    //: The section's number follows.
    QT_TRANSLATE_NOOP("Notices", "Failed to read Section "),
    QT_TRANSLATE_NOOP("Notices", "Failed to read Temperature"),
    QT_TRANSLATE_NOOP("Notices", "Failed to reset Temperature "),
    QT_TRANSLATE_NOOP("Notices", "Failed to write Channels"),
    QT_TRANSLATE_NOOP("Notices", "Failed to write Sections Params"),
    QT_TRANSLATE_NOOP("Notices", "Profile not compatible with device"),
    QT_TRANSLATE_NOOP("Notices", "Profile saved"),
    QT_TRANSLATE_NOOP("Notices", "Profile saved as "),
    QT_TRANSLATE_NOOP("Notices", "Profile loaded"),
    QT_TRANSLATE_NOOP("Notices", "The unit is no longer connected"),
    QT_TRANSLATE_NOOP("Notices", "The unit refused a slot"),
    QT_TRANSLATE_NOOP("Notices", "The unit's own channels were written back."),
    QT_TRANSLATE_NOOP("Notices", "Unexpected error"),
};

} // namespace

QString noticeText(const QString &english)
{
    const QByteArray key = english.toUtf8();
    for (const char *source : table) {
        if (key == source)
            return QCoreApplication::translate("Notices", source);
    }
    // A text of the table followed by its detail: the longest such beginning.
    const char *best = nullptr;
    for (const char *source : table) {
        const qsizetype n = qsizetype(qstrlen(source));
        if (n < key.size() && key.startsWith(source) && (!best || n > qsizetype(qstrlen(best))))
            best = source;
    }
    if (best && (QByteArray(best).endsWith(' ') || key.at(qstrlen(best)) == ':'))
        return QCoreApplication::translate("Notices", best) + english.mid(QString::fromUtf8(best).size());
    return english;
}

} // namespace kestova
