#include "tools/ro400ctl/program_start.h"

#include <windows.h>
#include <shellapi.h>

#include "process/console_stops.h"
#include "text/utf16.h"

namespace ro400::ctl {

std::vector<std::string> programArguments(int, char**)
{
    // Messages on standard error go out as UTF-8 bytes: the console is to
    // read them so (standard output is handed over as UTF-16 anyway).
    ::SetConsoleOutputCP(CP_UTF8);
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

void programEnds() { process::programHasStopped(); }

}  // namespace ro400::ctl
