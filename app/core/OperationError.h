#pragma once

#include <QString>
#include <stdexcept>

namespace kestova {

// The failure of an asynchronous operation; what() is the text shown to the user.
class OperationError : public std::runtime_error {
public:
    explicit OperationError(const QString &text) : std::runtime_error(text.toStdString()) {}
    explicit OperationError(const char *text) : std::runtime_error(text) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// A unit that was found but whose port this user may not open. Its text tells the user what
// fixes it, so controllers pass it on instead of replacing it with their own.
class PortAccessError : public OperationError {
public:
    using OperationError::OperationError;
};

} // namespace kestova
