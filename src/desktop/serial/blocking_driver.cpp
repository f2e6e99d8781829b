#include "serial/blocking_driver.h"

#include <ctime>
#include <poll.h>

namespace ro400 {

void BlockingDriver::waitFor(exchange::Micros until, bool watchLine)
{
    const exchange::Micros left = until - clock().now();
    if (left <= 0)
        return;
    const timespec timeout{static_cast<time_t>(left / 1'000'000),
                           static_cast<long>(left % 1'000'000) * 1000};
    // A line that went away would report ready at once, again and again:
    // then only the time is waited for.
    pollfd p{watchLine ? line().readableDescriptor() : -1, POLLIN, 0};
    ::ppoll(&p, 1, &timeout, nullptr);  // EINTR: the loop looks again
}

}  // namespace ro400
