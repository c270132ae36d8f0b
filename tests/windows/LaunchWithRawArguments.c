/* Starts Kestova.exe (beside this program) with the rest of this program's command line, after
   turning each "\uXXXX" in it into that UTF-16 code unit, so that a test can hand the host
   arguments that no Unix command line can carry (an unpaired surrogate). Exits with the
   host's exit code, or 100 when it could not start it. */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

static const wchar_t *skipProgramPath(const wchar_t *line)
{
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

int wmain(void)
{
    static wchar_t command[32768];
    static wchar_t program[MAX_PATH];
    DWORD length = GetModuleFileNameW(NULL, program, MAX_PATH);
    while (length > 0 && program[length - 1] != L'\\' && program[length - 1] != L'/')
        --length;
    wcscpy(program + length, L"Kestova.exe");

    const wchar_t *arguments = skipProgramPath(GetCommandLineW());
    size_t out = (size_t)swprintf(command, 32768, L"\"%ls\" ", program);
    for (const wchar_t *in = arguments; *in && out < 32760; ++in) {
        unsigned value = 0;
        if (in[0] == L'\\' && in[1] == L'u' && swscanf(in + 2, L"%4x", &value) == 1) {
            command[out++] = (wchar_t)value;
            in += 5;
        } else {
            command[out++] = *in;
        }
    }
    command[out] = 0;

    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process;
    if (!CreateProcessW(program, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        fprintf(stderr, "cannot start %ls: error %lu\n", program, GetLastError());
        return 100;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 100;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}
