#include "tools/ro400ctl/program_start.h"

#include <cstdlib>
#include <windows.h>
#include <shellapi.h>

#include "text/utf16.h"

namespace ro400::ctl {

namespace {

UINT foundCodePage = 0;

// The console goes back to the code page it had for the next program.
void restoreCodePage() { ::SetConsoleOutputCP(foundCodePage); }

}  // namespace

std::vector<std::string> programArguments(int, char**)
{
    // Messages on standard error go out as UTF-8 bytes: the console is to
    // read them so (standard output is handed over as UTF-16 anyway).
    foundCodePage = ::GetConsoleOutputCP();
    if (foundCodePage != 0 && foundCodePage != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8))
        std::atexit(restoreCodePage);
    // File names beyond the system's code page ("Prüfstand.txt") arrive
    // whole only in the wide command line.
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(windows::utf8FromUtf16(wide[i]));
    ::LocalFree(wide);
    return args;
}

}  // namespace ro400::ctl
