#pragma once
// The status-line and caption texts of the device exchanges, each in German
// and English. Texts are UTF-8.

namespace ro400 {

struct TextPair {
    const char* german;
    const char* english;
};

inline constexpr TextPair kLineMonitorIntegrated{"Line Monitor integriert", "line monitor integrated"};
inline constexpr TextPair kWithoutLineMonitor{"ohne Line Monitor", "without line monitor"};
inline constexpr TextPair kFillAllFields{"Bitte alle Felder korrekt ausfüllen",
                                         "all labels fill correctly, please"};
inline constexpr TextPair kTransmissionSuccessful{"Übertragung erfolgreich!", "transmission successful"};
inline constexpr TextPair kSystem400{"400 Volt System", "400 volt system"};
inline constexpr TextPair kSystem500{"500 Volt System", "500 volt system"};
inline constexpr TextPair kRefused400{"Abbruch, da 400 Volt System erkannt!",
                                      "failure, 400 volt system recognized"};
inline constexpr TextPair kRefused500{"Abbruch, da 500 Volt System erkannt!",
                                      "failure, 500 volt system recognized"};
// The two items of the over-current list on fixed-output supplies.
inline constexpr TextPair kFusConstantCurrent{"Konstantstrom", "constant current"};
inline constexpr TextPair kFusHiccup{"Hick up", "hiccup"};

// The mains-system word shown after an identification, and the refusal of a
// Send of the other system.
inline constexpr TextPair mainsSystemText(int system)
{
    return system == 500 ? kSystem500 : kSystem400;
}
inline constexpr TextPair mainsRefusalText(int system)
{
    return system == 500 ? kRefused500 : kRefused400;
}

}  // namespace ro400
