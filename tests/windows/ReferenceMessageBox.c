// SPDX-License-Identifier: GPL-3.0-or-later
// A message box that Windows draws itself, with the text given as its one
// argument and the title "reference": the Wine test sets the program's own
// box beside it, at the same screen density, to see that its text reads as
// Windows' own does. Aware of the density as the program is, so that Windows
// neither stretches nor shrinks it.
#include <windows.h>

#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2)
        return 2;
    MessageBoxW(NULL, arguments[1], L"reference", MB_OK);
    LocalFree(arguments);
    return 0;
}
