/*
 * Converts between the tick array and the five signal bytes through each box's byte and mask in
 * kSignalBoxes.
 */
#include "params/signal_boxes.h"

namespace ro400 {

SignalBytes signalBytesFromTicks(const SignalTicks& ticks)
{
    SignalBytes bytes{};
    for (int i = 0; i < kSignalBoxCount; ++i) {
        if (ticks[i])
            bytes[kSignalBoxes[i].byte] |= kSignalBoxes[i].mask;
    }
    return bytes;
}

SignalTicks ticksFromSignalBytes(const SignalBytes& bytes)
{
    SignalTicks ticks{};
    for (int i = 0; i < kSignalBoxCount; ++i)
        ticks[i] = (bytes[kSignalBoxes[i].byte] & kSignalBoxes[i].mask) != 0;
    return ticks;
}

int signalBoxIndex(std::string_view name)
{
    for (int i = 0; i < kSignalBoxCount; ++i) {
        if (kSignalBoxes[i].name == name)
            return i;
    }
    return -1;
}

}  // namespace ro400
