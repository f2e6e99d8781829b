// The window's events go to the model; an exchange that one starts is
// waited for on the event loop, without the user's input: the window
// repaints and its timers tick, a click made meanwhile runs after it.
#include <exception>

#include "main/lcd.h"

namespace ro400 {

void Tlcd::forward(const std::function<void()>& event)
{
    event();
    showModel();
    // An event that arrives while an exchange is waited for was queued by
    // the model; the wait in progress runs it afterwards.
    if (waiting_)
        return;
    waiting_ = true;
    try {
        while (model_->busy()) {
            exchanges_.waitWhileBusy();
            model_->runQueued();
            showModel();
        }
    } catch (...) {
        waiting_ = false;
        throw;
    }
    waiting_ = false;
}

// ---- Events ----

void Tlcd::Timer1Timer()
{
    forward([this] { model_->Timer1Timer(); });
}
void Tlcd::Timer2Timer()
{
    forward([this] { model_->Timer2Timer(); });
}
void Tlcd::Timer3Timer()
{
    forward([this] { model_->Timer3Timer(); });
}
void Tlcd::deutschClick()
{
    forward([this] { model_->deutschClick(); });
}
void Tlcd::englischClick()
{
    forward([this] { model_->englischClick(); });
}
void Tlcd::laden()
{
    forward([this] { model_->laden(); });
}
void Tlcd::senden()
{
    forward([this] { model_->senden(); });
}
void Tlcd::ladezelko()
{
    forward([this] { model_->ladezelko(); });
}
void Tlcd::sendefehler()
{
    forward([this] { model_->sendefehler(); });
}
void Tlcd::sendestring()
{
    forward([this] { model_->sendestring(); });
}
void Tlcd::check_befor_senden()
{
    forward([this] { model_->check_befor_senden(); });
}
void Tlcd::showStatus(const BilingualText& message, TextColour colour)
{
    forward([&] { model_->showStatus(message, colour); });
}

}  // namespace ro400
