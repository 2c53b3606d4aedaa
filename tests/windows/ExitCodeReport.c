// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a Windows command line and writes the exit code Windows reports for
// it into a file, for the tests under Wine. Once a program's last thread has
// ended, the wine server gives the Unix process behind it only a moment to
// exit before it kills it, and on a busy machine that moment may pass: the
// Unix exit status then says SIGKILL whatever code the program ended with.
// The code in the file is the program's own. The command inherits this
// program's standard handles, so what it writes to standard error still
// reaches the test; a GUI program itself, this one gives it no console.
// Usage: wine exit_code_report.exe WINDOWS-PATH-OF-FILE COMMAND-LINE...
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

// The command line past its first WORDS arguments, as Windows splits them
// (none of this program's own arguments holds a quote of its own).
static wchar_t *past(wchar_t *line, int words)
{
    for (; words > 0; --words) {
        int quoted = 0;
        while (*line == L' ' || *line == L'\t')
            ++line;
        for (; *line && (quoted || (*line != L' ' && *line != L'\t')); ++line) {
            if (*line == L'"')
                quoted = !quoted;
        }
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

static HANDLE inheritable(DWORD which)
{
    HANDLE copy = NULL;
    const HANDLE handle = GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE)
        DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
                        DUPLICATE_SAME_ACCESS);
    return copy;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR arguments, int show)
{
    (void)instance;
    (void)previous;
    (void)arguments;
    (void)show;
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv || count < 3)
        return 2;
    wchar_t *command = past(GetCommandLineW(), 2);
    STARTUPINFOW startup = {0};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritable(STD_INPUT_HANDLE);
    startup.hStdOutput = inheritable(STD_OUTPUT_HANDLE);
    startup.hStdError = inheritable(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process;
    DWORD code = 0;
    char text[64];
    if (CreateProcessW(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &code);
        snprintf(text, sizeof text, "%lu\n", code);
    } else {
        code = GetLastError();
        snprintf(text, sizeof text, "not started: error %lu\n", code);
    }
    const HANDLE file =
        CreateFileW(argv[1], GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    DWORD written = 0;
    WriteFile(file, text, (DWORD)strlen(text), &written, NULL);
    CloseHandle(file);
    return (int)code;
}
