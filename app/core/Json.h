#pragma once

#include "core/JsonFwd.h"

#include <QByteArray>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace kestova {

// Outside JSON (documents, catalogue, countries, plans) nests no deeper than this. Copying,
// comparing and writing a parsed value recurse once per level, so a value nested a hundred
// thousand levels deep would take the stack down; no file of the tool comes near this bound.
inline constexpr int maxJsonDepth = 64;

// Why a text was refused: "invalid at byte 12", "a number out of range",
// "nested deeper than 64 levels at byte 300". Callers put it into their own sentence.
class JsonSyntaxError : public std::runtime_error {
public:
    explicit JsonSyntaxError(const QString &reason) : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromUtf8(what()); }
};

// Parses JSON that came from outside the program. Throws JsonSyntaxError when the text is
// not JSON, holds a number beyond a double's range, or nests deeper than maxJsonDepth.
Json parseJson(const char *begin, const char *end);
inline Json parseJson(const QByteArray &text) { return parseJson(text.constData(), text.constData() + text.size()); }

} // namespace kestova
