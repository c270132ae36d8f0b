#pragma once

// The JSON type by name only, for headers: a source that reads or builds JSON includes
// core/Json.h.

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace kestova {

// Key order is part of every document the tool writes, so only the ordered form is used.
using Json = nlohmann::ordered_json;

inline QString toQString(const std::string &s) { return QString::fromStdString(s); }
inline std::string toStd(const QString &s) { return s.toStdString(); }

} // namespace kestova
