#pragma once
// The exchange engine's transport in the page: the engine's open, write and
// close go to a JavaScript object (a Web Serial port the page opened for
// this try, or a stand-in in tests). It moves bytes only: the read bounds,
// the retry cycle and every decision stay with the engine.

#include <emscripten/val.h>

#include "exchange/transport.h"

namespace ro400::page {

class JsLine final : public exchange::Transport {
public:
    // `line` has open(portName) -> '' when the page has that port open for
    // this try, else why not (exchange::webSerialOpening), write(Uint8Array)
    // and close().
    explicit JsLine(emscripten::val line) : line_(std::move(line)) {}

    exchange::OpenResult open(const std::string& port) override;
    void write(const Bytes& bytes) override;
    void close() override;
    // The bytes the page handed over since the last take.
    Bytes takeArrived() override;
    // Bytes from the port, as Web Serial hands them to the page; those that
    // come while no try has the line open answer no request.
    void arrived(const Bytes& bytes);

private:
    emscripten::val line_;
    bool open_ = false;
    Bytes arrived_;
};

}  // namespace ro400::page
