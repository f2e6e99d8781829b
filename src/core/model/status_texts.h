#pragma once
// What the main window writes into its status line and line-monitor text,
// in both languages, chosen when it is written.

#include "texts/bilingual_text.h"

namespace ro400 {

inline constexpr BilingualText kLineMonitorIntegrated{"Line Monitor integriert",
                                                      "line monitor integrated"};
inline constexpr BilingualText kWithoutLineMonitor{"ohne Line Monitor", "without line monitor"};
// An opened file says whether the supply had one.
inline constexpr BilingualText kLineMonitorNotIntegrated{"Line Monitor nicht integriert",
                                                         "line monitor not integrated"};
inline constexpr BilingualText kFillAllFields{"Bitte alle Felder korrekt ausfüllen",
                                              "all labels fill correctly, please"};
inline constexpr BilingualText kTransmissionSuccessful{"Übertragung erfolgreich!",
                                                       "transmission successful"};
inline constexpr BilingualText kCommunicationFailing{"Kommunikation fehlgeschlagen!",
                                                     "communication failing"};
inline constexpr BilingualText kIncorrectFile{"Datei fehlerhaft!", "incorrect file"};
inline constexpr BilingualText kSystem400{"400 Volt System", "400 volt system"};
inline constexpr BilingualText kSystem500{"500 Volt System", "500 volt system"};
inline constexpr BilingualText kRefused400{"Abbruch, da 400 Volt System erkannt!",
                                           "failure, 400 volt system recognized"};
inline constexpr BilingualText kRefused500{"Abbruch, da 500 Volt System erkannt!",
                                           "failure, 500 volt system recognized"};

// The mains-system word shown after an identification, and the refusal of a
// Send of the other system.
inline constexpr BilingualText mainsSystemText(int system)
{
    return system == 500 ? kSystem500 : kSystem400;
}
inline constexpr BilingualText mainsRefusalText(int system)
{
    return system == 500 ? kRefused500 : kRefused400;
}

}  // namespace ro400
