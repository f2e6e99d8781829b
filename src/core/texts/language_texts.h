#pragma once
// The main window's texts in both languages, in the order the language
// switch writes them. Plain data, UTF-8.

#include <array>
#include <string_view>

#include "texts/bilingual_text.h"

namespace ro400 {

// Written by both switches in this order, from the status line down to Info1.
inline constexpr std::array<ControlText, 34> kMainCaptions{{
    {"Label9", "", ""},
    {"Label8", "", ""},
    {"bst_text", "Betriebsstundensignalgeber [h]", "Maintenance interval [hrs]"},
    {"pgood_text", "Power Good Schwellwert [V]", "Power good threshold [V]"},
    {"ueab_text", "Überstromverhalten", "Over-current mode"},
    {"ueabzeit_text", "Überstromabschaltzeit [s]", "Over-current switch off time [s]"},
    {"min_uin_text", "Minimale Eingangsspannung [V]", "Min. input voltage threshold [V]"},
    {"max_uin_text", "Maximale Eingangsspannung [V]", "Max. input voltage threshold [V]"},
    {"prog", "Programmierung erlauben", "Programming allowed"},
    {"Button1", "Konfiguration laden", "Load configuration"},
    {"BTNexit", "Konfiguration senden", "Send configuration"},
    {"ZELKO", "Werkseinstellung", "Factory settings"},
    {"port_text", "Bitte Port wählen", "Select port"},
    {"f1", "Betriebsstundensignalgeber", "Maintenance interval"},
    {"f2", "Ausgangsspannung unterhalb Power Good", "Output voltage under power good"},
    {"f3", "Ausgangsstrom zu hoch", "Output current too high"},
    {"f4", "Gerätefehler", "Hardware fault"},
    {"f5", "Eingangsspannung zu hoch", "Input voltage too high"},
    {"f6", "Eingangsspannung zu niedrig", "Input voltage too low"},
    {"f7", "Eingangsfrequenz zu hoch", "Input frequency too high"},
    {"f8", "Eingangsfrequenz zu niedrig", "Input frequency too low"},
    {"f9", "Drehfeldrichtung links", "Rotating field left"},
    {"f10", "Phasenausfall", "Single phase failure"},
    {"f11", "Netzausfall", "Power failure"},
    {"f12", "Kommunikationsfehler mit Line Monitor", "Communication fault with line monitor"},
    {"f13", "Ausgang invertieren", "Output inverted"},
    {"oeffnen1", "Datei", "File"},
    {"oeffne_datei", "Öffnen", "Open"},
    {"speicher_datei", "Speichern", "Save"},
    {"Beenden1", "Beenden", "Exit"},
    {"Hilfe1", "Hilfe", "Help"},
    {"Bedienung1", "Anleitung", "Instructions"},
    {"uout_text", "Ausgangsspannung (SOLL-Wert)", "Output voltage (setpoint value)"},
    {"Info1", "Info...", "Info..."},
}};

// Written after the over-current list is rebuilt; the same in both languages.
inline constexpr std::array<ControlText, 2> kPortCaptions{{
    {"Port1", "Port1", "Port1"},
    {"Port4", "Port4", "Port4"},
}};

// Items of the over-current list. A language switch writes them as the
// caption table does; an identification and an opened file write the
// English ones in lower case.
struct FusItems {
    BilingualText constantCurrent;
    BilingualText fuseMode;  // second item of adjustable-output supplies
    BilingualText hiccup;    // second item of fixed-output supplies
};
inline constexpr FusItems kFusItems{
    {"Konstantstrom", "Constant current"}, {"Fuse Mode", "Fuse mode"}, {"Hick up", "Hiccup"}};
inline constexpr FusItems kFusItemsLowerCase{
    {"Konstantstrom", "constant current"}, {"Fuse Mode", "fuse mode"}, {"Hick up", "hiccup"}};

inline constexpr BilingualText kWindowCaption{"Konfiguration", "Configuration"};

// The German note breaks its line with a single CR.
inline constexpr BilingualText kProductNote{
    "Konfigurationssoftware, zur Parametrierung der Stromversorgungen KT(A)N 400\rund KT(A)M 400",
    "Software for configuration of power supplies KTAN 400 and KTAM 400"};

inline constexpr std::string_view kApplicationTitle = "Zedovovirodor AZEz 400";

}  // namespace ro400
