#pragma once
// Drives an exchange engine from Qt's event loop, for the window: bytes
// that arrive on the terminal line (a socket notifier on its descriptor)
// and the engine's deadline (a single-shot timer) become engine events, so
// the thread never blocks in a read. The retry cycle's ticks are the
// window's own (its Timer1), not this driver's. The line is the terminal,
// or the simulated supply inside the program (the demo), whose bytes come
// at their delivery times on a timer.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "exchange/clock.h"
#include "exchange/exchange_engine.h"
#include "serial/terminal_transport.h"
#include "sim/in_process_transport.h"

namespace ro400 {

class EngineDriver final : public QObject {
    Q_OBJECT

public:
    explicit EngineDriver(const exchange::Clock& clock, QObject* parent = nullptr);
    // Drives the simulated supply instead of the terminal when given one;
    // it must be on the same clock and outlive the driver.
    EngineDriver(const exchange::Clock& clock, sim::InProcessTransport* simulated,
                 QObject* parent = nullptr);

    // The line the engine is given as its transport.
    exchange::Transport& transport() { return line_; }
    // The engine to drive; set once, before its first command.
    void drive(exchange::ExchangeEngine& engine) { engine_ = &engine; }

    // After a command (start, tick, sendUnanswered): watch the line and arm
    // the deadline for what the engine now waits for.
    void follow();
    // Runs the event loop, without user input, until the engine's try has
    // ended: the windows repaint meanwhile, and a click that arrives now is
    // handled after the exchange.
    void waitWhileBusy();
    // The program is ending: the try on the line is given up (the port
    // closed) and a wait in progress returns.
    void abandon();

signals:
    // The engine's try has ended (after bytes or a deadline).
    void idle();

private:
    // The line as the engine sees it; reports each opening and closing so
    // the notifier follows the descriptor.
    class WatchedLine final : public exchange::Transport {
    public:
        explicit WatchedLine(EngineDriver& driver) : driver_(driver) {}
        exchange::OpenResult open(const std::string& port) override;
        void write(const Bytes& bytes) override;
        void close() override;
        Bytes takeArrived() override;
        std::optional<exchange::Micros> nextArrival() const override;
        int readableDescriptor() const override;
        TerminalTransport terminal;
        sim::InProcessTransport* simulated = nullptr;  // the demo's line instead

    private:
        EngineDriver& driver_;
    };

    void lineOpened();
    void lineClosing();
    void bytesReady();
    void deadlineCame();
    void deliveryCame();
    // Hands the engine what has arrived by now.
    void takeArrived();
    void afterEvent();

    const exchange::Clock& clock_;
    exchange::ExchangeEngine* engine_ = nullptr;
    WatchedLine line_{*this};
    std::unique_ptr<QSocketNotifier> notifier_;  // while the line is open
    QTimer deadline_;
    QTimer delivery_;  // the simulated supply's next bytes
};

}  // namespace ro400
