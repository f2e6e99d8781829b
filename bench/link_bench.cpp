// Times the tool's two exchanges against the simulated supply at the line's
// real speed and compares them with what the line allows at best: the bytes
// on the wire at 10 bits each and 9600 baud, plus the 20 ms pause that ends
// every read. Not a test: run it by hand, on a quiet machine.
//
// Usage: link_bench [RUNS]   (40 by default)
// Besides the whole exchange it prints where the time goes: opening, each
// request with its reply (against its own share of the bound) and closing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "sim/pty_server.h"
#include "exchange/link_bounds.h"
#include "serial/serial_link.h"

using namespace ro400;

namespace {

struct Phases {
    std::vector<double> open, first, second, close;
};

struct Exchange {
    const char* name;
    Bytes second;  // the request after the identification
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;

    sim::PtyServer server(sim::SimulatedSupply(), sim::ServerOptions{true, {}, {}});
    std::string error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "link_bench: %s\n", error.c_str());
        return 1;
    }
    const Bytes identification{0xFF, 0xFF};
    // The factory configuration as a write message.
    const Bytes factoryWrite{0xF1, 0x00, 0x50, 0x00, 0xCC, 0xC0, 0x20, 0x00,
                             0x00, 0x00, 0x40, 0x01, 0xE2, 0x1E, 0xC1, 0x28};
    const Exchange exchanges[] = {
        {"identification + read-out", Bytes{0xF8}},
        {"identification + write", factoryWrite},
    };

    std::printf("%d runs each, paced simulated supply at 9600 baud\n", runs);
    for (const Exchange& e : exchanges) {
        std::vector<double> times;
        Phases phases;
        qint64 firstBytes = 0, secondBytes = 0;
        for (int i = 0; i < runs; ++i) {
            SerialLink link;
            QElapsedTimer clock;
            clock.start();
            auto lap = [&clock, last = 0.0](std::vector<double>& into) mutable {
                const double now = clock.nsecsElapsed() / 1e6;
                into.push_back(now - last);
                last = now;
            };
            link.open(server.devicePath());
            lap(phases.open);
            const Bytes first = link.exchange(identification);
            lap(phases.first);
            const Bytes second = link.exchange(e.second);
            lap(phases.second);
            link.close();
            lap(phases.close);
            times.push_back(clock.nsecsElapsed() / 1e6);
            firstBytes = qint64(identification.size() + first.size());
            secondBytes = qint64(e.second.size() + second.size());
        }
        auto boundOf = [](qint64 bytes) {
            return bytes * sim::kByteSeconds * 1000 + exchange::kReadGap / 1000.0;
        };
        const qint64 wireBytes = firstBytes + secondBytes;
        const double bound = boundOf(firstBytes) + boundOf(secondBytes);
        const double m = median(times);
        std::printf(
            "%-28s %3lld bytes on the wire  median %7.1f ms  lower bound %6.1f ms  ratio %.3f\n",
            e.name, static_cast<long long>(wireBytes), m, bound, m / bound);
        std::printf("    open %5.2f ms | identification %6.2f ms (bound %5.1f) | second %6.2f ms "
                    "(bound %5.1f)"
                    " | close %5.2f ms\n",
                    median(phases.open), median(phases.first), boundOf(firstBytes),
                    median(phases.second), boundOf(secondBytes), median(phases.close));
    }
    server.stop();
    return 0;
}
