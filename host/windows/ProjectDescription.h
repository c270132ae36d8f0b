#pragma once

#include "kestova_engine.h"

#include <string>
#include <vector>

namespace kestova::host {

// What the engine runs: the application module, the engine's ICU data and the asset folder,
// all inside one data folder beside the executable, plus the entry arguments (UTF-8).
class ProjectDescription {
public:
    explicit ProjectDescription(const std::wstring &dataFolder);

    std::string assetsPath;
    std::string icuDataPath;
    std::string appModulePath;
    std::vector<std::string> entryArguments;

    // The C form for the engine; it points into this object and is valid while the object
    // lives unchanged.
    const KestovaProject &asEngineProject();

private:
    KestovaProject m_project{};
    std::vector<const char *> m_argumentPointers;
};

// UTF-8 form of a UTF-16 text; the empty text when it is not valid UTF-16.
std::string utf8FromUtf16(const wchar_t *text);

// The process's command-line arguments without the program path, split by the system's
// rules and converted to UTF-8.
std::vector<std::string> commandLineArguments();

} // namespace kestova::host
