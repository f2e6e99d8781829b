// Holds a serial port open the way the tool does, so a test can try the port
// while another program has it. Prints "open" or "failed", then waits until
// its standard input closes.
#include <cstdio>

#include "serial/serial_link.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: port_holder DEVICE\n");
        return 2;
    }
    ro400::SerialLink link;
    const bool open = link.open(argv[1]);
    std::printf("%s\n", open ? "open" : "failed");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    link.close();
    return open ? 0 : 1;
}
