#pragma once
// The texts of what only the browser page has: the ports bar above the
// windows. Both languages, chosen by the window's language as every other
// text of the program.

#include <array>

#include "texts/bilingual_text.h"
#include "texts/port_trouble_texts.h"

namespace ro400::page {

inline constexpr std::array<ControlText, 8> kPortsBarTexts{{
    {"ports_caption", "Schnittstellen:", "Ports:"},
    {"connect_adapter", kConnectAdapterCaption},
    {"sim_caption", "Simulierter RO400 an", "Simulated RO400 on"},
    {"sim_off", "aus", "off"},
    {"sim_model_caption", "Modell", "Model"},
    {"sim_fault_caption", "Leitungsfehler", "Line fault"},
    {"no_web_serial",
     "Dieser Browser erreicht keine seriellen Schnittstellen (Web Serial fehlt): Chrome oder "
     "Edge über https oder localhost öffnen. Der simulierte RO400 steht bereit.",
     "This browser cannot reach serial ports (no Web Serial): open the page in Chrome or Edge "
     "over https or localhost. The simulated RO400 is ready."},
    {"adapter_gone", "USB-Adapter abgezogen", "USB adapter unplugged"},
}};

// Hint of a COM number that leads to a USB adapter; the adapter's USB ids
// follow where the browser gives them.
inline constexpr BilingualText kAdapterHint{"USB-Adapter", "USB adapter"};
// Hint of the COM number the simulated supply answers on.
inline constexpr BilingualText kSimulatedHint{"simulierter RO400", "simulated RO400"};

// The close box of the page's instructions and about windows, drawn by the
// page where the desktop's system draws its own, as screen readers name it.
inline constexpr BilingualText kCloseBoxName{"Schließen", "Close"};

// The simulated supply's line faults as the ports bar lists them, by the
// simulator's name of each fault.
inline constexpr std::array<ControlText, 10> kLineFaultTexts{{
    {"none", "keiner", "none"},
    {"silence", "keine Antwort", "no reply"},
    {"late", "Antwort zu spät", "late reply"},
    {"wrong-check", "falsches Prüfbyte", "wrong check byte"},
    {"split", "Antwort geteilt", "split reply"},
    {"oversize", "Antwort zu lang", "oversized reply"},
    {"bad-ack", "falsche Quittung", "bad acknowledgement"},
    {"garbage", "unsinnige Bytes", "garbage bytes"},
    {"store-other", "speichert anderes", "stores something else"},
    {"stale-read-out", "veraltete Auslesung", "stale read-out"},
}};

}  // namespace ro400::page

