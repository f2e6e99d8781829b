#pragma once
// Serves a simulated supply on a pseudo-terminal: the tool opens the
// terminal's device path like a serial port. Runs on a thread of its own.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "sim/faults.h"
#include "sim/reply_shaping.h"
#include "sim/simulated_supply.h"

namespace ro400::sim {

struct ServerOptions {
    bool paced = false;  // bytes take their time on a 9600-baud line
    FaultPlan faults;
    std::string linkPath;  // when set: a symbolic link to the terminal, made at start
};

class PtyServer {
public:
    PtyServer(SimulatedSupply supply, ServerOptions options);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Opens the pseudo-terminal and starts serving; false with a reason on failure.
    bool start(std::string* error = nullptr);
    // Stops serving and closes the terminal; its device path goes away.
    void stop();

    // The path the tool opens: the link path when given, else the terminal's.
    std::string devicePath() const;
    std::string terminalPath() const { return terminalPath_; }

    // Thread-safe views of the supply and a way to change the faults.
    std::vector<Request> requests() const;
    StoredConfig storedConfig() const;
    void setFaults(const FaultPlan& faults);
    // Waits until the supply has recorded at least n requests, or the time is up.
    bool waitForRequests(std::size_t n, int timeoutMs) const;

private:
    void serve();
    void sendReply(const Reply& reply, std::chrono::steady_clock::time_point requestStart,
                   std::size_t requestLength);
    void writeBytes(const Bytes& bytes);
    bool sleepUnlessStopped(std::chrono::steady_clock::duration d);

    SimulatedSupply supply_;
    ServerOptions options_;
    ReplyShaper shaper_;  // under mutex_
    int master_ = -1;
    int slaveKeeper_ = -1;  // keeps the terminal alive while the tool has it closed
    int wakePipe_[2] = {-1, -1};
    std::string terminalPath_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
};

}  // namespace ro400::sim
