#pragma once

// Reading and writing whole files by the file system's own name for them. On POSIX a name
// is bytes, not text: a name that is not valid in the locale's encoding still names exactly
// one file, and these functions open that file and no other.

#include <QByteArray>
#include <QString>
#include <filesystem>

namespace kestova::files {

// What a write does with a target that exists and is not a regular file.
enum class SpecialTarget {
    Refuse,    // fails: a profile folder holds regular files only
    WriteInto, // writes straight into it: a named pipe, /dev/stdout, a terminal
};

// Writes `bytes` as the whole content of `path`. A regular file (or a new one) is replaced
// in one step: the bytes go to a file beside it, reach the disk, and take its place, so a
// failure leaves the previous content behind, never a cut one; a replaced file keeps its
// permissions, a link to a regular file keeps pointing at it. Throws OperationError
// "NAME: reason".
void writeFile(const std::filesystem::path &path, const QByteArray &bytes, SpecialTarget special);

// Writes `bytes` as a new file at `path`, complete or not at all, and never over an existing
// one: answers false (writing nothing) when `path` exists already, so that two writers
// choosing the same name both keep their file under different names. Throws OperationError
// "NAME: reason" on any other failure.
bool writeNewFile(const std::filesystem::path &path, const QByteArray &bytes);

// The whole content of a regular file of at most `maxBytes`; a pipe, a device or a folder
// is refused without blocking. Throws OperationError "NAME: reason".
QByteArray readRegularFile(const std::filesystem::path &path, qint64 maxBytes);

// The path of a name given as text (as the locale encodes it) or as the file system's bytes.
std::filesystem::path fromText(const QString &name);
std::filesystem::path fromBytes(const QByteArray &name);
// A name as the user sees it in a message; bytes that the locale cannot show are written \xNN.
QString displayName(const std::filesystem::path &path);
// Whether a name of bytes survives the trip to text and back, so that a QString can name it.
bool roundTrips(const QByteArray &name);

} // namespace kestova::files
