/*
 * Builds the description that the engine is started from and converts Windows UTF-16 text to the
 * UTF-8 it holds.
 */
#include "ProjectDescription.h"

#include <windows.h>

#include <shellapi.h>

namespace kestova::host {

ProjectDescription::ProjectDescription(const std::wstring &dataFolder)
{
    const std::string folder = utf8FromUtf16(dataFolder.c_str());
    assetsPath = folder + "\\assets";
    icuDataPath = folder + "\\icudtl.dat";
    appModulePath = folder + "\\app.so";
}

const KestovaProject &ProjectDescription::asEngineProject()
{
    // Rebuilt at each call, since the strings may have changed and a copied object still carries
    // the pointers of its source.
    m_argumentPointers.clear();
    for (const std::string &argument : entryArguments)
        m_argumentPointers.push_back(argument.c_str());
    m_project.assets_path = assetsPath.c_str();
    m_project.icu_data_path = icuDataPath.c_str();
    m_project.app_module_path = appModulePath.c_str();
    m_project.argument_count = m_argumentPointers.size();
    // Taken after the loop, because push_back may move the array.
    m_project.arguments = m_argumentPointers.empty() ? nullptr : m_argumentPointers.data();
    return m_project;
}

std::string utf8FromUtf16(const wchar_t *text)
{
    if (!text || !*text)
        return {};
    // Unpaired surrogates fail the conversion instead of turning into replacement characters.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    // The length includes the terminator, so "abc" gives 4; 0 means that the conversion failed.
    if (length <= 1)
        return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, utf8.data(), length, nullptr, nullptr) != length)
        return {};
    utf8.resize(static_cast<size_t>(length) - 1); // the terminator
    return utf8;
}

std::vector<std::string> commandLineArguments()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> converted;
    // Index 0 is the program path. An argument that cannot be converted stays as an empty text, so
    // the later ones keep their positions.
    for (int i = 1; i < count; ++i)
        converted.push_back(utf8FromUtf16(arguments[i]));
    LocalFree(arguments);
    return converted;
}

} // namespace kestova::host
