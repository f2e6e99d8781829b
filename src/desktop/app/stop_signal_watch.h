#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP end the window program as its Exit
// does: the handler only writes the signal into a pipe; the event loop
// reads it there and runs the stop, so the main window closes on the
// window's thread and its destruction gives the port back as found.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace ro400 {

class StopSignalWatch final : public QObject {
public:
    // Installs the handlers; onStop runs on the event loop after a signal.
    // One watch at a time.
    explicit StopSignalWatch(std::function<void()> onStop, QObject* parent = nullptr);
    ~StopSignalWatch() override;

private:
    void signalArrived();

    std::function<void()> onStop_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace ro400
