// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a command line exactly as it is written, quotes and all, and ends
// with that program's exit code. Wine cannot start a program so: it builds
// the command line from the Unix arguments, quoting each that holds a space
// and escaping every quote, while a deployment tool hands Windows a line of
// its own. The line comes from the environment variable
// TAMVIRA_COMMAND_LINE, which Wine passes on in full Unicode.
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

int wmain(void)
{
    const wchar_t *line = _wgetenv(L"TAMVIRA_COMMAND_LINE");
    if (line == NULL || *line == L'\0') {
        fputs("TAMVIRA_COMMAND_LINE is not set\n", stderr);
        return 125;
    }
    // CreateProcessW may write into the line it is given.
    wchar_t *writable = _wcsdup(line);
    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, writable, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        fprintf(stderr, "CreateProcess failed with error %lu\n", GetLastError());
        return 126;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return (int)code;
}
