/*
 * Runs the engine's Identify road for the page: events from JavaScript pass straight to the
 * engine, the engine's callbacks record tries, outcome and designation, and the timing queries
 * turn the engine's times into milliseconds for the page's timers.
 */
#include "identify_session.h"

#include <emscripten/val.h>

#include <vector>

namespace ro400::page {

// engine_ takes line_ and clock_ by reference; both are declared before it, so they are built
// first.
IdentifySession::IdentifySession(emscripten::val line, std::string port)
    : line_(std::move(line)), port_(std::move(port)), engine_(line_, clock_, *this)
{
}

void IdentifySession::start() { engine_.start(exchange::Road::Identify); }

void IdentifySession::tick() { engine_.tick(); }

void IdentifySession::received(const emscripten::val& bytes)
{
    engine_.received(emscripten::vecFromJSArray<std::uint8_t>(bytes));
}

void IdentifySession::deadlinePassed() { engine_.deadlinePassed(); }

double IdentifySession::msUntil(const std::optional<exchange::Micros>& at, exchange::Micros now)
{
    if (!at)
        return -1;
    return *at > now ? static_cast<double>(*at - now) / exchange::kMillisecond : 0;
}

double IdentifySession::deadlineIn() const { return msUntil(engine_.deadline(), clock_.now()); }

double IdentifySession::nextTickIn() const
{
    return engine_.retryCycleActive() ? msUntil(engine_.nextTickAt(), clock_.now()) : -1;
}

bool IdentifySession::tryBegins(exchange::Road)
{
    ++tries_;
    return true;
}

exchange::NextStep IdentifySession::identified(const Identification& id, exchange::Road)
{
    outcome_ = "identified";
    designation_ = statusDesignation(id);
    return exchange::NextStep::done();
}

}  // namespace ro400::page
