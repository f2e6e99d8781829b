/*
 * Holds the Linux wording of the help: the ports command, the --port and --map options, what the
 * stop signals do, and examples with a {program} placeholder. The text is built once and handed
 * out by reference.
 */
#include "tools/ro400ctl/platform_help.h"

namespace ro400::ctl {

const PlatformHelp& platformHelp()
{
    // A function-local static is built on the first call, and C++ makes that thread-safe. The
    // returned reference stays valid until the program exits.
    static const PlatformHelp help{
        "  ports     list COM1 to COM20: the device each opens, its description and\n"
        "            serial number, and whether --map set it\n",
        "  --port PORT         the supply's port: a device path such as /dev/ttyUSB0,\n"
        "                      or COM1 to COM20 as 'ports' lists them (USB and ACM\n"
        "                      adapters by socket, then built-in serial ports, then\n"
        "                      /dev/ttyS0, /dev/ttyS1...)\n"
        "  --map COMn=DEVICE   let COMn open DEVICE instead, as ro400-config --port does\n",
        "Ctrl-C, SIGTERM and SIGHUP give up the exchange under way, close the port\n"
        "with its settings as found and remove its lock; the exit status is then 130,\n"
        "143 or 129. A station finishes the unit under way and prints its summary.\n",
        {
            "{program} identify --port /dev/ttyUSB0",
            "{program} load --port COM1 -o supply-17.txt",
            "{program} send plant-a.txt --port COM3 --map COM3=/dev/ttyUSB0",
            "{program} diff plant-a.txt --port /dev/ttyUSB0",
            "{program} diff plant-a.txt plant-b.txt",
            "{program} scan --json",
            "{program} station plant-a.txt --port COM3 --port COM4 --log plant-a.jsonl",
            "for p in /dev/ttyUSB0 /dev/ttyUSB1; do {program} send plant-a.txt --port $p || break; done",
        }};
    return help;
}

}  // namespace ro400::ctl
