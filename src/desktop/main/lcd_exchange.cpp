// The window's events go to the front-end loop, which runs them on the
// model or holds them while an exchange is on the line; the window then
// shows what changed and follows the line with its driver.
#include "main/lcd.h"

namespace ro400 {

void Tlcd::forward(const std::function<void()>& event)
{
    event();
    showModel();
    exchanges_.follow();
}

void Tlcd::handle(const char* name)
{
    forward([&] { loop_.handle(name); });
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
