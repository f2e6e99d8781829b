/*
 * Defines the caption, note, hint and over-current tables that the header declares for the
 * instructions window, and the text the explanation area falls back to. Each ControlText row pairs
 * a control name with its German and its English text, and the caller picks a side by language.
 * restingText takes the chosen side of a constexpr bilingual explanation and turns it into an
 * Explanation, the same type explanationFor yields.
 */
#include "texts/instructions_texts.h"

namespace ro400 {

// The array size must match the extern declaration in the header, so adding or removing a row
// means changing the count in both places.
const std::array<ControlText, 27> kInstructionCaptions{{
    {"bst_a", "Betriebsstundensignalgeber [h]", "Maintenance interval [hrs]"},
    {"pgood_a", "Power Good Schwellwert [V]", "Power good threshold [V]"},
    {"ueab_a", "Überstromverhalten", "Over-current mode"},
    {"ueab_time_a", "Überstromabschaltzeit [s]", "Over-current switch off time [s]"},
    {"min_uin_a", "minimale Eingangsspannung [V]", "Min. input voltage threshold [V]"},
    {"max_uin_a", "maximale Eingangsspannung [V]", "Max. input voltage threshold [V]"},
    {"prog_a", "Programmierung erlauben", "Programming allowed"},
    {"Button1_a", "Konfiguration laden", "Load configuration"},
    {"BTNexit_a", "Konfiguration senden", "Send configuration"},
    {"ZELKO_a", "Werkseinstellung", "Factory settings"},
    {"port_a", "Bitte Port wählen", "Select port"},
    {"f1_a", "Betriebsstundensignalgeber", "Maintenance interval"},
    {"f2_a", "Ausgangsspannung unterhalb Power Good", "Output voltage under power good"},
    {"f3_a", "Ausgangsstrom zu hoch", "Output current too high"},
    {"f4_a", "Gerätefehler", "Hardware fault"},
    {"f5_a", "Eingangsspannung zu hoch", "Input voltage too high"},
    {"f6_a", "Eingangsspannung zu niedrig", "Input voltage too low"},
    {"f7_a", "Eingangsfrequenz zu hoch", "Input frequency too high"},
    {"f8_a", "Eingangsfrequenz zu niedrig", "Input frequency too low"},
    {"f9_a", "Drehfeldrichtung links", "Rotating field left"},
    {"f10_a", "Phasenausfall", "Single phase failure"},
    {"f11_a", "Netzausfall", "Power failure"},
    {"f12_a", "Kommunikationsfehler mit Line Monitor", "Communication fault with line monitor"},
    {"f13_a", "Ausgang invertieren", "Output inverted"},
    {"uout_text_l", "Ausgangsspannung", "Output voltage"},
    {"Port1_a", "Port1", "Port1"},
    {"Port4_a", "Port4", "Port4"},
}};

// The German product note keeps its nine blanks; the label wraps it.
const std::array<ControlText, 4> kInstructionNotes{{
    {"anleitung", "Anleitung", "Instructions"},
    {"hinweis",
     "Konfigurationssoftware, zur Parametrierung der Stromversorgungen         KT(A)N 400 und "
     "KT(A)M 400",
     "Software for configuration of power supplies KT(A)N 400 and KT(A)M 400"},
    {"Label1", "Ändern der Ausgangsspannung", ""},
    {"Label8", "Line Monitor integriert", ""},
}};

// The German hints of pgood, umin and umax quote the wording of the fault captions f2_a, f6_a and
// f5_a word for word, so a change to one of those captions leaves the quoted hint behind unless it
// is changed too.
const std::array<ControlText, 6> kInstructionHints{{
    {"bst",
     "Intervall von Betriebsstunden, bis der Signalausgang für eine Sekunde von 0V auf Uout "
     "umschaltet. Die Umschaltung erfolgt zyklisch alle eingestellten Betriebsstunden.",
     "This counter shows at which time the related signal output switched from 0V to Uout for one "
     "second. This switching is periodical in dependence of the adjusted counter."},
    {"pgood",
     "Bei Unterschreiten dieses Schwellwertes wird der Fehler signalisiert \"Ausgangsspannung "
     "unterhalb Power Good\"",
     "Activated a fault, if the output voltage is lower than the adjusted threshold."},
    {"uab_a",
     "Anzahl von Sekunden, bis die Stromversorgung bei Überstrom in den Fuse Mode wechselt",
     "Time setting to change from the constant current mode in seconds (e.g. approx. 110% Irated) "
     "to the fuse mode."},
    {"umin",
     "Bei Unterschreiten dieses Schwellwertes wird die Warnung signalisiert \"Eingangsspannung zu "
     "niedrig\"",
     "Activated a warning, if the input voltage is lower than the adjusted threshold"},
    {"umax",
     "Bei Überschreiten dieses Schwellwertes wird die Warnung signalisiert \"Eingangsspannung zu "
     "hoch\"",
     "Activated a warning, if the input voltage is higer than the adjusted threshold"},
    {"TrackBar1", "veränderbare Ausgangsspannung", "Adjustable output voltage"},
}};

// Both rows carry the same control name because they are items of the one combo, not two controls;
// only their position tells them apart, with index 0 the constant-current item and index 1 the
// fuse-mode item.
const std::array<ControlText, 2> kOvercurrentItems{{
    {"fus_a", "Konstantstrom", "Constant current"},
    {"fus_a", "Fuse Mode", "Fuse mode"},
}};

namespace {

// The German text runs over the first two lines while the English fits on one. Every line left
// empty clears that line of the explanation area, so nothing from an earlier explanation stays
// visible.
constexpr BilingualExplanation kRestingText{
    {"Anleitung",
     {"Für Erläuterungen der Bedienung dieser Software klicken Sie bitte mit der linken",
      "Maustaste auf das jeweilige Feld", "", "", "", "", "", ""}},
    {"For instructions",
     {"Please click on the respective area for explanation with the left mouse button. ", "", "",
      "", "", "", "", ""}}};

}  // namespace

// `in(english)` picks the language side of the constexpr table, and toExplanation turns its views
// into the strings that Explanation holds.
Explanation restingText(bool english) { return toExplanation(kRestingText.in(english)); }

}  // namespace ro400
