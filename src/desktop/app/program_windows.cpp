#include "app/program_windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

#include "version/program_version.h"
#include "texts/language_texts.h"
#include "widgets/built_pictures.h"

namespace ro400 {

namespace {

// Runs a job once the watched window has painted its first frame, after the
// frame has gone to the screen.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> job) : job_(std::move(job))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && job_) {
            watched->removeEventFilter(this);
            // Queued, so the painting in progress ends first; then the frame
            // is pushed to the display before the job holds the thread.
            QTimer::singleShot(0, this, [job = std::move(job_)] {
                QGuiApplication::sync();
                job();
            });
        }
        return false;
    }

private:
    std::function<void()> job_;
};

}  // namespace

ProgramWindows::ProgramWindows() : ProgramWindows(std::nullopt) {}

ProgramWindows::ProgramWindows(const std::optional<sim::SupplyModel>& demoSupply) : lcd(demoSupply)
{
    lcd.show();
    lcd.setSecondaryWindowMaker([this] { createSecondaryWindows(); });
    firstFrameWatch = std::make_unique<AfterFirstFrame>(&lcd, [this] { createSecondaryWindows(); });
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::createSecondaryWindows()
{
    if (Info)
        return;
    Info = std::make_unique<TInfo>(lcd.model().english());
    anleitung = std::make_unique<Tanleitung>(lcd.language());
    Info->setAttribute(Qt::WA_QuitOnClose, false);
    anleitung->setAttribute(Qt::WA_QuitOnClose, false);
    lcd.setSecondaryWindows(Info.get(), anleitung.get());
}

TInfo& ProgramWindows::info()
{
    createSecondaryWindows();
    return *Info;
}

Tanleitung& ProgramWindows::instructions()
{
    createSecondaryWindows();
    return *anleitung;
}

void setApplicationIdentity()
{
    QApplication::setApplicationName(QStringLiteral("ro400-config"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size()));
    // On X11 the desktop shows this beside each window caption.
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(kApplicationTitle.data(), kApplicationTitle.size()));
    // Drawn once for all three windows.
    QApplication::setWindowIcon(builtWindowIcon());
}

}  // namespace ro400
