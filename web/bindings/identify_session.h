#pragma once
// The engine's identification road on a page line: which supply answers on
// a port, with the engine's read bounds and retry cycle. The page drives it
// by events (bytes arrived, a deadline passed, a tick of the retry cycle)
// and arms its timers at the times the engine names.

#include <emscripten/val.h>

#include <string>

#include "exchange/exchange_engine.h"
#include "js_line.h"

namespace ro400::page {

class IdentifySession final : exchange::RoadClient {
public:
    IdentifySession(emscripten::val line, std::string port);

    // ---- Events ----
    void start();
    void tick();
    void received(const emscripten::val& bytes);  // a Uint8Array
    void deadlinePassed();

    // ---- State ----
    // Milliseconds from now until deadlinePassed or tick is due; -1 when
    // nothing is due.
    double deadlineIn() const;
    double nextTickIn() const;
    bool busy() const { return engine_.busy(); }
    bool retryCycleActive() const { return engine_.retryCycleActive(); }
    int retryCount() const { return engine_.retryCount(); }
    // "idle", "identified", "missing" (a try had no usable answer; the
    // retry cycle runs) or "failing" (the retry cycle gave up).
    std::string outcome() const { return outcome_; }
    // The supply's designation after an identification.
    std::string designation() const { return designation_; }
    int tries() const { return tries_; }

private:
    bool tryBegins(exchange::Road) override;
    std::string portForTry() override { return port_; }
    void identificationMissing(const Bytes&) override { outcome_ = "missing"; }
    exchange::NextStep identified(const Identification& id, exchange::Road) override;
    void communicationFailing() override { outcome_ = "failing"; }

    static double msUntil(const std::optional<exchange::Micros>& at, exchange::Micros now);

    exchange::SteadyClock clock_;
    JsLine line_;
    std::string port_;
    exchange::ExchangeEngine engine_;
    std::string outcome_ = "idle";
    std::string designation_;
    int tries_ = 0;
};

}  // namespace ro400::page
