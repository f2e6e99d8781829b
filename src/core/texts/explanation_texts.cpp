/*
 * Serves the bilingual help texts shown for the controls of the configuration window. kRows holds
 * one explanation per explained control; explanationFor() looks a control up there first, then
 * treats Port4_a and the Port4 signal boxes as copies of their Port1 counterparts, found through
 * the signal-box matrix and rewritten by port4Variant(). Every result is returned as a freshly
 * built Explanation, so callers may change it; the tables are constexpr and only read. The comport
 * control has a second German layout for a mouse click, chosen by comportClickExplanation().
 */
#include "texts/explanation_texts.h"

#include <algorithm>

#include "params/signal_boxes.h"

namespace ro400 {
namespace {

// Pairs a control's object name with its German and English explanation; kRows is an array of
// these searched linearly by name.
struct ExplanationRow {
    // Compared by exact, case-sensitive equality in findRow, so it must match the control's object
    // name character for character.
    std::string_view control;
    // Both languages, each a heading and the eight lines every row here gives; blank lines are
    // empty strings and keep the layout.
    BilingualExplanation text;
};

// One row per explained element. The signal rows are those of the Port1
// boxes; the Port4 boxes derive theirs (see port4Variant). The texts are
// shown exactly as written here, odd spellings and trailing blanks included.
constexpr ExplanationRow kRows[] = {
    {"bst",
     {{"Betriebsstundensignalgeber",
       {"Intervall von Betriebsstunden, bis der Signalausgang für eine Sekunde von 0V auf Uout",
        "umschaltet. Die Umschaltung erfolgt zyklisch alle eingestellten Betriebsstunden.", "",
        "0 - 999999", "", "", "", ""}},
      {"Maintenance interval [hrs]",
       {"This counter shows at which time the related signal output switched from 0V to Uout",
        "for one second. This switching is periodical in dependence of the adjusted counter.", "",
        "0 - 999999", "", "", "", ""}}}},
    {"pgood",
     {{"Power Good Schwellwert",
       {"Programmieren Sie mit dem Power Good Schwellwert en Grenzwert der Ausgangsspannung,",
        "die Sie für kritisch halten. Bei Unterschreiten dieses Wertes wird ein Fehler generiert",
        "sowie der Fehlerport aktiviert.", "Zusätzlich leuchtet die rote LED am Gerät.", "", "",
        "18,0 - 25,0", ""}},
      {"Power good threshold [V]",
       {"Use the power good threshold to program the voltage limit that you consider",
        "to be critical. If this limit is broken it generates a fault which activates the",
        "fault port. In addition the red LED will light on the unit.", "", "", "", "18,0 - 25,0",
        ""}}}},
    {"fus_a",
     {{"Überstromverhalten",
       {"Auch die reichlich vorhandene Leistungsreserve kann einmal überschritten werden.",
        "Für diesen Fall bietet die Stromversorgung konfigurierbare Überstrom-Charakteristika.",
        "Im Fuse Mode schaltet die Stromversorgung bei einer Überlast nach dem",
        "Power Boost sofort ab. In kurzen Intervallen prüft das Gerät die Situation am Ausgang.",
        "",
        "Das Gerät bleibt solange deaktiviert, bis der Sekundärkreis einen Nennbetrieb wieder "
        "zulässt.",
        "Im Konstantstrom Modus liefert die Stromversorgung bei einer Überlast nach dem",
        "Power Boost ca. 110% des Nennstromes."}},
      {"Over-current mode",
       {"Even the ample capacity reserve can be exceeded. In this situation the unit",
        "offers configurated over-current characteristics. In fuse mode the power supply",
        "in an overload situation switches off immediately after Power Boost.",
        "At short intervals the unit tests the output, it remains deactivated until",
        "the secondary circuits operational ratings return.",
        "In constant current mode the unit, in an overload situation, provides ",
        "approx 110% nominal current after Power Boost.", ""}}}},
    {"uab_a",
     {{"Überstromabschaltzeit",
       {"Hier können Sie die Zeit einstellen, nach der die Stromversorgung im Konstantstrom ",
        "Modus bei einer Überlast und nach dem Power Boost in den Fuse Modus wechselt.", "",
        "0: Die Stromversorgung schaltet nicht ab und liefert ständig ca. 110% des Nennstromes.",
        "", "1 - 999: Nach dieser Zeit erfolgt der Wechsel in den Fuse Mode", "", ""}},
      {"Over-current switch off time [s]",
       {"Here it is possible to set the timing for when the power supply in constant-current",
        "mode in the event of overloading and after Power Boost switches to fuse mode.", "",
        "0: The power supply does not switch off and provides approx 110% of the norminal current.",
        "", "1 - 999: after this time, the unit changes to fuse mode.", "", ""}}}},
    {"umin",
     {{"Minimale Netzspannung",
       {"Es kann ein unterer Schwellwert für die Höhe der Eingangsspannung festgelegt werden.",
        "Das Unterschreiten dieses Limits wird durch die gelbe LED am Gerät und durch den",
        "Warnungs- Signalausgang sofort signalisiert.",
        "Bei semistabilisierten Geräten ist die Position des Schiebeschalters entscheidend:",
        "400 Volt Position: 340 - 400", "", "500 Volt Position: 420 - 500", ""}},
      {"Minimum input voltage threshold [V]",
       {"A minimum threshold value for the input voltage can be decided upon.",
        "If this limit is broken it generates a warning which activates the",
        "warning port. In addition the yellow LED will light on the unit.",
        "only semistabilised device:", "in a 400 volt system: 340 - 400", "",
        "in a 500 volt system: 420 - 500", ""}}}},
    {"umax",
     {{"Maximale Netzspannung",
       {"Es kann ein oberer Schwellwert für die Höhe der Eingangsspannung festgelegt werden.",
        "Das Überschreiten dieses Limits wird durch die gelbe LED am Gerät und durch den",
        "Warnungs- Signalausgang sofort signalisiert.",
        "Bei semistabilisierten Geräten ist die Position des Schiebeschalters entscheidend:",
        "400 Volt Position: 400 - 480", "", "500 Volt Position: 500 - 580", ""}},
      {"Maximum input voltage threshold [V]",
       {"A maximum threshold value for the input voltage can be decided upon.",
        "If this limit is broken it generates a warning which activates the",
        "warning port. In addition the yellow LED will light on the unit.",
        "only semistabilised device:", "in a 400 volt system: 400 - 480", "",
        "in a 500 volt system: 500 - 580", ""}}}},
    {"prog_a",
     {{"Programmierung erlauben",
       {"Sie können wählen, ob Sie eine Programmierung der Parameter am Gerät zulassen möchten.",
        "Entfernen Sie den Haken, können mittels der beiden Tasten am Gerät keine",
        "Veränderungen der Parameter durchgeführt werden.", "", "", "", "", ""}},
      {"Programming allowed",
       {"You can decide whether or not the programmed parameters in the device should be left",
        "as they are. Through the placing of a tick changes in the parameters can be carried ",
        "out using the two buttons.", "", "", "", "", ""}}}},
    {"comport",
     {{"Bitte Port wählen",
       {"Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation",
        "aktiviert werden soll.", "", "", "", "", "", ""}},
      {"Select port",
       {"Here you can select the interface of the PC that will be activated.", "", "", "", "", "",
        "", ""}}}},
    {"Button1_a",
     {{"Konfiguration laden",
       {"Durch Betätigen dieses Buttons wird die aktuelle Konfiguation aus der",
        "Stromversorgung geladen.", "", "", "", "", "", ""}},
      {"Load configuration",
       {"Using these buttons one can load the parameters from power supply", "", "", "", "", "", "",
        ""}}}},
    {"BTNexit_a",
     {{"Konfiguration senden",
       {"Durch Betätigen dieses Buttons werden die aktuellen Parameter dieser Software",
        "in die Stromversorgung übertragen.", "",
        "Diese gesendete Konfiguration ist damit die neue Reset Konfiguration der Stromversorgung.",
        "", "", "", ""}},
      {"Send configuration",
       {"Using these buttons the software parameters can be entered into the power supply.",
        "These parameters are then the new reset parameters for the unit", "", "", "", "", "",
        ""}}}},
    {"ZELKO_a",
     {{"Werkseinstellung",
       {"Durch Betätigen dieses Buttons wird die Werkseinstellung in diese", "Software geladen.",
        "", "", "", "", "", ""}},
      {"Factory setting",
       {"Here you load the factory setting into the software", "", "", "", "", "", "", ""}}}},
    {"TrackBar1",
     {{"Ausgangspannung verändern",
       {"Durch das Schieben des Reglers kann die Ausgangsspannung verändert werden.",
        "Nach dem Senden der Konfiguration stellt sich diese Ausgangsspannung automatisch ein.", "",
        "", "", "", "", ""}},
      {"adjust output voltage",
       {"Through the shifting of a slider, the output voltage will be adjust after sending of",
        "the configuration.", "", "", "", "", "", ""}}}},
    {"Port1_a",
     {{"Port1",
       {"An der Frontseite befinden sich vier Signalports, wobei zwei",
        "mittels dieser Software frei konfigurierbar sind.", "", "Port1 : Stift 1 von links",
        "Port4 : Stift 4 von links", "", "", ""}},
      {"Port1",
       {"On the frontside there are 4 signal-ports. Two ports",
        "can be configurated by this software.", "", "Port1 : pin 1 from left",
        "Port4 : pin 4 from left", "", "", ""}}}},
    {"portx_01",
     {{"Betriebsstundensignalgeber",
       {"Durch das Setzen des Hakens wird der Signalport1 für eine Sekunde aktiviert",
        "(von 0 Volt auf 24 Volt), nachdem das eingestellte Betriebsstundenintervall erreicht ist.",
        "", "", "", "", "", ""}},
      {"Maintenance interval",
       {"Through the placing of a tick, the signal-port1 will be activated for 1 second,",
        "(from 0V to 24V), after the maintenance interval has been reached.", "", "", "", "", "",
        ""}}}},
    {"port1_byte2_40",
     {{"Ausgangsspannung unterhalb Power Good",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Unterschreiten des",
        "Power Good Schwellwertes aktiviert. (von 0 Volt auf 24 Volt)", "", "", "", "", "", ""}},
      {"Output voltage under power good threshold",
       {"Through the placing of a tick, the signal-port1 will be activated if the output voltage "
        "is less",
        "than the programmed power good value. (from 0V to 24V)", "", "", "", "", "", ""}}}},
    {"port1_byte2_20",
     {{"Ausgangsstrom zu hoch",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Überschreiten des",
        "Ausgangs-Nennstromes aktiviert. (von 0 Volt auf 24 Volt)", "", "", "", "", "", ""}},
      {"Output current too high",
       {"Through the placing of a tick, the signal-port1 will be activated if the output current ",
        "is too high. (from 0V to 24V)", "", "", "", "", "", ""}}}},
    {"port1_byte2_08",
     {{"Gerätefehler",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Auftreten eines internen",
        "Gerätefehlers aktiviert. (von 0 Volt auf 24 Volt)", "", "", "", "", "", ""}},
      {"Hardware fault",
       {"Through the placing of a tick, the signal-port1 will be activated if the device",
        "detects an internal hardware fault (from 0V to 24V)", "", "", "", "", "", ""}}}},
    {"port1_byte1_01",
     {{"Eingangsspannung zu hoch",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Überschreiten der",
        "Eingangsspannung vom voreingestellten Schwellwert aktiviert. (von 0 Volt auf 24 Volt)", "",
        "nur bei integriertem Line Monitor", "", "", "", ""}},
      {"Input voltage too high",
       {"Through the placing of a tick, the signal-port1 will be activated if the input voltage",
        "is higher than the programmed value. (from 0V to 24V)", "",
        "only with integrated line monitor", "", "", "", ""}}}},
    {"port1_byte1_08",
     {{"Eingangsspannung zu niedrig",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Unterschreiten der",
        "Eingangsspannung vom voreingestellten Schwellwert aktiviert. (von 0 Volt auf 24 Volt)", "",
        "nur bei integriertem Line Monitor", "", "", "", ""}},
      {"Input voltage too low",
       {"Through the placing of a tick, the signal-port1 will be activated if the input voltage",
        "is less than the programmed value. (from 0V to 24V)", "",
        "only with integrated line monitor", "", "", "", ""}}}},
    {"port1_byte1_40",
     {{"Eingangsfrequenz zu hoch",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Überschreiten der",
        "Eingangsfrequenz von 66Hz aktiviert. (von 0 Volt auf 24 Volt)", "",
        "nur bei integriertem Line Monitor", "", "", "", ""}},
      {"Input frequency too high",
       {"Through the placing of a tick, the signal-port1 will be activated if the input frequency",
        "is higher than 66Hz. (from 0V to 24V)", "", "only with integrated line monitor", "", "",
        "", ""}}}},
    {"port1_byte1_80",
     {{"Eingangsfrequenz zu niedrig",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Unterschreiten der",
        "Eingangsfrequenz von 44Hz aktiviert. (von 0 Volt auf 24 Volt)", "",
        "nur bei integriertem Line Monitor", "", "", "", ""}},
      {"Input frequency too low",
       {"Through the placing of a tick, the signal-port1 will be activated if the input frequency",
        "is less than 44Hz. (from 0V to 24V)", "", "only with integrated line monitor", "", "", "",
        ""}}}},
    {"portx_02",
     {{"Drehfeld links",
       {"Durch das Setzen des Hakens wird der Signalport1 bei einem linksdrehenden",
        "Drehfeld aktiviert. (von 0 Volt auf 24 Volt)", "", "nur bei integriertem Line Monitor", "",
        "", "", ""}},
      {"Rotating field left",
       {"Through the placing of a tick, the signal-port1 will be activated when a",
        "rotating field left is detected. (from 0V to 24V)", "",
        "only with integrated line monitor", "", "", "", ""}}}},
    {"port1_byte2_01",
     {{"Phasenausfall",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Ausfall einer der drei",
        "Netzeingangsphasen aktiviert. (von 0 Volt auf 24 Volt)", "",
        "nur bei integriertem Line Monitor", "", "", "", ""}},
      {"Ssingle phase failure",
       {"Through the placing of a tick, the signal-port1 will be activated by a ",
        "single phase failure. (from 0V to 24V)", "", "only with integrated line monitor", "", "",
        "", ""}}}},
    {"port1_byte2_80",
     {{"Netzausfall",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Ausfall von mindestens ",
        "zwei Netzeingangsphasen aktiviert. (von 0 Volt auf 24 Volt)", "",
        "nur bei integriertem Line Monitor", "", "", "", ""}},
      {"Power failure",
       {"Through the placing of a tick, the signal-port1 will be activated in the ",
        "event of power failure at least two net input phases. (from 0V to 24V)", "",
        "only with integrated line monitor", "", "", "", ""}}}},
    {"port1_byte2_10",
     {{"Kommunikationsfehler mit Line Monitor",
       {"Durch das Setzen des Hakens wird der Signalport1 bei einem Kommunikationsfehler",
        "mit dem integrierten Line Monitor aktiviert. (von 0 Volt auf 24 Volt)", "",
        "nur bei integriertem Line Monitor", "", "", "", ""}},
      {"Communication fault with line monitor",
       {"Through the placing of a tick, the signal-port1 will be activated by loss of",
        "communication with the integrated line monitor. (from 0V to 24V)", "",
        "only with integrated line monitor", "", "", "", ""}}}},
    {"spg1",
     {{"Ausgang invertieren",
       {"Durch das Setzen des Hakens wird der Signalport1 bei Auftreten eines Ereignisses mit 0 "
        "Volt",
        "aktiviert, andernfalls mit 24 Volt", "", "", "", "", "", ""}},
      {"output inverted",
       {"Through the placing of a tick, the signal-port1 will be activated with 0 volt",
        "by occurrence from event. Otherwise the signal-port1 will be activated with 24 volt", "",
        "", "", "", "", ""}}}},

};

// A mouse click on comport breaks the German lines one word later.
constexpr ExplanationText kComportClickGerman{
    "Bitte Port wählen",
    {"Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation aktiviert",
     "werden soll.", "", "", "", "", "", ""}};

// English headings of Port4 boxes that do not follow their Port1 row.
struct HeadingException {
    // The name of the Port4 box itself, not of the Port1 box of its row.
    std::string_view control;
    // Replaces the whole English heading; German Port4 headings keep the Port1 heading.
    std::string_view englishHeading;
};
// Read only by port4Variant and only for English; a Port4 box missing here gets the English
// heading of its Port1 row, with any "signal-port1" in it turned into "signal-port4".
constexpr HeadingException kPort4EnglishHeadings[] = {
    {"port2_byte2_40", "Power good threshold"},
    {"port2_byte2_08", "Hhardware fault"},
    {"port2_byte2_01", "Single phase failure"},
    {"portx_04", "Rrotating field left"},
};

// Linear search over kRows; the first row with that name wins, and nullptr means the control has
// no row of its own, which explanationFor() takes as the cue to try the Port4 rules.
const ExplanationRow* findRow(std::string_view control)
{
    const auto* it = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const ExplanationRow& r) { return r.control == control; });
    // find_if returns the end iterator when nothing matches, which is mapped to nullptr.
    return it == std::end(kRows) ? nullptr : it;
}

// Replaces every occurrence of from with to in place, left to right.
void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes just after the inserted text, so text that to itself brings in is not
    // searched again; a line holding "Signalport1" twice has both changed to "Signalport4".
    for (auto pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// A Port4 box says the same as the Port1 box of its row, about port 4.
Explanation port4Variant(const Explanation& port1, std::string_view control, bool english)
{
    // Works on a copy, so the Port1 explanation passed in is left as it was.
    Explanation e = port1;
    // The heading and all eight lines are rewritten the same way, so a Port1 mention anywhere in
    // the explanation becomes a Port4 mention.
    for (std::string* text : {&e.heading, &e.lines[0], &e.lines[1], &e.lines[2], &e.lines[3],
                              &e.lines[4], &e.lines[5], &e.lines[6], &e.lines[7]}) {
        // German and English spell the port differently, hence two patterns; matching is
        // case-sensitive, so other forms such as "Port1" alone are left untouched.
        replaceAll(*text, "Signalport1", "Signalport4");
        replaceAll(*text, "signal-port1", "signal-port4");
    }
    // Only English headings have exceptions; the German heading is whatever the Port1 row gives
    // after the replacements.
    if (english) {
        // A later entry for the same control would override an earlier one; each control appears
        // once in the table.
        for (const auto& ex : kPort4EnglishHeadings)
            if (ex.control == control)
                e.heading = ex.englishHeading;
    }
    return e;
}

// The Port1 box in the same matrix row as a Port4 box, or empty.
std::string_view port1BoxOfRow(std::string_view port4Box)
{
    // signalBoxIndex and kSignalBoxes come from the signal-box matrix; a negative index means the
    // name is not a box there.
    const int index = signalBoxIndex(port4Box);
    // A Port1 box gives empty too, so explanationFor() never treats it as a Port4 box.
    if (index < 0 || !kSignalBoxes[index].port4)
        return {};
    // The first Port1 box found in the same row is taken.
    for (const auto& box : kSignalBoxes)
        if (!box.port4 && box.row == kSignalBoxes[index].row)
            return box.name;
    // A Port4 box with no Port1 box in its row gets empty and so no explanation.
    return {};
}

}  // namespace

// Resolution order: a row of its own, then Port4_a, then a Port4 signal box through its Port1 row;
// anything else gives none. A control present in kRows always gets its own text, even if it is a
// Port4 box.
std::optional<Explanation> explanationFor(std::string_view control, bool english)
{
    if (const ExplanationRow* row = findRow(control))
        return toExplanation(row->text.in(english));

    // Port4_a has no row: it takes the Port1_a text and only changes the heading, since those
    // lines already describe both ports.
    if (control == "Port4_a") {
        // Port1_a is in kRows, so findRow cannot return null here.
        Explanation e = toExplanation(findRow("Port1_a")->text.in(english));
        e.heading = "Port4";
        return e;
    }

    // Empty here means the control is neither explained nor a Port4 box with a Port1 partner.
    const std::string_view port1Box = port1BoxOfRow(control);
    if (port1Box.empty())
        return std::nullopt;
    const ExplanationRow* row = findRow(port1Box);
    // The Port1 box may be in the matrix without a row in kRows; then there is no explanation.
    if (!row)
        return std::nullopt;
    // Example: a Port4 box in the same matrix row as port1_byte2_08 gets the German text of that
    // row with "Signalport1" turned into "Signalport4".
    return port4Variant(toExplanation(row->text.in(english)), control, english);
}

// Copies the heading and each line of the constexpr text into the owned strings of an Explanation.
Explanation toExplanation(const ExplanationText& text)
{
    Explanation e;
    e.heading = text.heading;
    for (std::size_t i = 0; i < text.lines.size(); ++i)
        e.lines[i] = text.lines[i];
    return e;
}

// Lists only the controls with rows of their own, in table order; Port4_a and the Port4 boxes are
// answered by explanationFor() but are not listed here.
std::vector<std::string_view> explainedControls()
{
    std::vector<std::string_view> names;
    for (const ExplanationRow& row : kRows)
        names.push_back(row.control);
    return names;
}

Explanation comportClickExplanation(bool english)
{
    // English uses the ordinary comport row, which is in kRows, so the dereference holds; German
    // uses kComportClickGerman instead of that row.
    return english ? *explanationFor("comport", true) : toExplanation(kComportClickGerman);
}

}  // namespace ro400
