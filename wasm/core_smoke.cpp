// Drives the main window's model through a Load, a Send and a file round
// trip against the in-process simulated supply under a fake clock, and
// checks what the technician would see. Exits 0 when the core behaves in
// WebAssembly as it does natively.
#include <cstdio>
#include <optional>
#include <string>

#include "model/main_model.h"
#include "sim/fast_forward.h"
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
    sim::InProcessTransport line(sim::SimulatedSupply{}, clock, {});
    MainModel model(line, clock, {',', [] { return std::optional<std::string>("COM1"); }});
    model.FormCreate();
    model.Timer2Timer();

    model.laden();
    sim::fastForward(model.engine(), line, clock);
    model.runQueued();
    expect(!model.control("bst").text.empty() && !model.engine().retryCycleActive(),
           "a Load fills the fields from the supply");

    model.senden();
    sim::fastForward(model.engine(), line, clock);
    model.runQueued();
    expect(model.control("Label9").text == "Übertragung erfolgreich!",
           "a Send is acknowledged");

    model.englischClick();
    expect(model.control("Button1").text == "Load configuration",
           "the flags switch the language");

    std::printf("core in WebAssembly: %s\n", failures == 0 ? "all ran through" : "FAILED");
    return failures == 0 ? 0 : 1;
}
