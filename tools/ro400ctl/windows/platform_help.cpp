/*
 * Gives the Windows wording of the help: the ports command, the port options, what the console's
 * stop requests do, and a list of example command lines.
 */
#include "tools/ro400ctl/platform_help.h"

namespace ro400::ctl {

const PlatformHelp& platformHelp()
{
    // A function-local static is built on the first call only and shared afterwards; the exit
    // statuses quoted here are the ones stop_signals.cpp gives to SIGINT, SIGHUP and SIGTERM, so
    // the two must change together.
    static const PlatformHelp help{
        "  ports     list COM1 to COM20 and every port Windows has above them: the\n"
        "            adapter's name and serial number where Windows gives them\n",
        "  --port PORT         the supply's port as Windows names it: COM1 to COM256\n"
        "                      (the Device Manager shows the number of a USB adapter)\n"
        "  --map COMn=DEVICE   let COMn open another device name (\\\\.\\CNCA0) instead\n",
        "Ctrl+C, Ctrl+Break and closing the console window give up the exchange\n"
        "under way and close the port with its settings as found; the exit status\n"
        "is then 130 (Ctrl+C, Ctrl+Break) or 129 (console closed), 143 at logoff or\n"
        "shutdown. A station finishes the unit under way and prints its summary.\n",
        {
            "{program} identify --port COM3",
            "{program} load --port COM3 -o supply-17.txt",
            "{program} send plant-a.txt --port COM3",
            "{program} diff plant-a.txt --port COM3",
            "{program} diff plant-a.txt plant-b.txt",
            "{program} scan --json",
            "{program} station plant-a.txt --port COM3 --port COM4 --log plant-a.jsonl",
            "for %p in (COM3 COM4) do {program} send plant-a.txt --port %p",
        }};
    return help;
}

}  // namespace ro400::ctl
