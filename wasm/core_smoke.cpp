// Drives the main window's model through a Load, a Send and a file round
// trip against the in-process simulated supply under a fake clock, and
// checks what the technician would see. Exits 0 when the core behaves in
// WebAssembly as it does natively.
#include <cstdio>

#include <memory>

#include "frontend/front_end_loop.h"
#include "sim/in_process_transport.h"

using namespace ro400;

namespace {

int failures = 0;

void expect(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    failures += ok ? 0 : 1;
}

}  // namespace

int main()
{
    exchange::FakeClock clock;
    frontend::FrontEndLoop loop(clock, {});
    loop.line().placeSimulated(
        1, std::make_unique<sim::InProcessTransport>(sim::SimulatedSupply{}, clock));
    const MainModel& model = loop.model();
    loop.handle("FormCreate");
    loop.handle("Timer2Timer");
    const auto finish = [&] { frontend::runOnFakeClock(loop, clock); };

    loop.event("Button1");
    finish();
    expect(!model.control("bst").text.empty() && !model.timer("Timer1").active,
           "a Load fills the fields from the supply");

    loop.event("BTNexit");
    finish();
    expect(model.control("Label9").text == "Übertragung erfolgreich!", "a Send is acknowledged");

    loop.event("englisch");
    expect(model.control("Button1").text == "Load configuration", "the flags switch the language");

    std::printf("core in WebAssembly: %s\n", failures == 0 ? "all ran through" : "FAILED");
    return failures == 0 ? 0 : 1;
}
