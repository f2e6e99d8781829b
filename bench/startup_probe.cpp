// Preloaded into a Qt program by bench/startup when no X server can be had
// and the program runs on the offscreen platform, where nothing outside the
// program sees a frame. It writes the moment the first window has finished
// its first paint (CLOCK_MONOTONIC, nanoseconds) to the descriptor named in
// STARTUP_PROBE_FD. Never linked into the program itself.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void reportFirstFrame()
{
    const char* fd = std::getenv("STARTUP_PROBE_FD");
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n",
                                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    if (fd && n > 0) [[maybe_unused]]
        auto written = write(std::atoi(fd), line, static_cast<size_t>(n));
}

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint in progress has been flushed.
            QTimer::singleShot(0, reportFirstFrame);
        }
        return false;
    }
};

void installProbe()
{
    if (std::getenv("STARTUP_PROBE_FD"))
        QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
