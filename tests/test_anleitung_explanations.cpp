// Every explained element of the instructions window, driven the way a user
// reaches it (mouse, keyboard), in both languages: the text area must show
// exactly that element's heading and eight lines.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "instructions/anleitung.h"
#include "instructions/instructions_flag.h"
#include "main/runtime_flags.h"

using namespace ro400;

namespace {

enum Interaction { Press, PressText, Click, KeyboardFocus, KeyDown, Type, KeyRight };
// Unusual: a flag value other than 0 and 1, which must select German.
enum Language { German = 0, English = 1, Unusual = 2 };

const char* const kAreaNames[] = {"ueberschrift", "z1", "z2", "z3", "z4", "z5", "z6", "z7", "z8"};

QStringList areaTexts(const Tanleitung& w) {
    QStringList texts;
    for (const char* name : kAreaNames) texts << w.findChild<QLabel*>(name)->text();
    return texts;
}

// Puts a leftover of an "earlier explanation" into every line, so that a line
// an explanation does not list has to be cleared to pass.
void fillArea(Tanleitung& w) {
    for (const char* name : kAreaNames) w.findChild<QLabel*>(name)->setText("earlier");
}

void interact(QWidget* target, Interaction how) {
    switch (how) {
    case Press:
        QTest::mousePress(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
        if (auto* combo = qobject_cast<QComboBox*>(target)) combo->hidePopup();
        break;
    case PressText:  // into the text part of an editable combo
        QTest::mouseClick(qobject_cast<QComboBox*>(target)->lineEdit(), Qt::LeftButton);
        break;
    case Click:  // on the tick square or the middle of a button
        QTest::mouseClick(target, Qt::LeftButton, {},
                          qobject_cast<QCheckBox*>(target) ? QPoint(7, target->height() / 2)
                                                            : target->rect().center());
        break;
    case KeyboardFocus: {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(target, &focus);
        break;
    }
    case KeyDown:
        QTest::keyClick(target, Qt::Key_Down);
        break;
    case Type: {
        QLineEdit* edit = qobject_cast<QComboBox*>(target)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, "7");
        break;
    }
    case KeyRight:
        QTest::keyClick(target, Qt::Key_Right);
        break;
    }
}

// A shown window that has taken over the language, so ticks leave it alone.
void prepare(Tanleitung& w, Language language) {
    english_active = std::uint8_t(language);
    instructions_language_current = 0;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Timer1Timer();
    QCOMPARE(instructions_language_current, std::uint8_t(1));
}

}  // namespace

Q_DECLARE_METATYPE(Interaction)
Q_DECLARE_METATYPE(Language)

class TestAnleitungExplanations : public QObject {
    Q_OBJECT

    void row(const char* control, Interaction how, Language language, const QStringList& texts) {
        static const char* const kinds[] = {"press", "press text", "click", "keyboard focus",
                                            "key down", "type", "key right"};
        static const char* const languages[] = {"de", "en", "flag 2"};
        QTest::addRow("%s %s %s", control, kinds[how], languages[language])
            << QString(control) << how << language << texts;
    }
    // The same explanation reached in several ways.
    void rows(const char* control, std::initializer_list<Interaction> hows, Language language,
              const QStringList& texts) {
        for (Interaction how : hows)
            row(control, how, language, texts);
    }

private slots:
    void elementShowsItsExplanation_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Interaction>("how");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");  // heading, then z1..z8
    row("bst", Press, German,
        {"Betriebsstundensignalgeber",
         "Intervall von Betriebsstunden, bis der Signalausgang für eine Sekunde von 0V auf Uout",
         "umschaltet. Die Umschaltung erfolgt zyklisch alle eingestellten Betriebsstunden.",
         "",
         "0 - 999999",
         "",
         "",
         "",
         ""});
    row("bst", Press, English,
        {"Maintenance interval [hrs]",
         "This counter shows at which time the related signal output switched from 0V to Uout",
         "for one second. This switching is periodical in dependence of the adjusted counter.",
         "",
         "0 - 999999",
         "",
         "",
         "",
         ""});
    row("pgood", Press, German,
        {"Power Good Schwellwert",
         "Programmieren Sie mit dem Power Good Schwellwert en Grenzwert der Ausgangsspannung,",
         "die Sie für kritisch halten. Bei Unterschreiten dieses Wertes wird ein Fehler generiert",
         "sowie der Fehlerport aktiviert.",
         "Zusätzlich leuchtet die rote LED am Gerät.",
         "",
         "",
         "18,0 - 25,0",
         ""});
    row("pgood", Press, English,
        {"Power good threshold [V]",
         "Use the power good threshold to program the voltage limit that you consider",
         "to be critical. If this limit is broken it generates a fault which activates the",
         "fault port. In addition the red LED will light on the unit.",
         "",
         "",
         "",
         "18,0 - 25,0",
         ""});
    rows("fus_a", {Press, KeyboardFocus, KeyDown}, German,
        {"Überstromverhalten",
         "Auch die reichlich vorhandene Leistungsreserve kann einmal überschritten werden.",
         "Für diesen Fall bietet die Stromversorgung konfigurierbare Überstrom-Charakteristika.",
         "Im Fuse Mode schaltet die Stromversorgung bei einer Überlast nach dem",
         "Power Boost sofort ab. In kurzen Intervallen prüft das Gerät die Situation am Ausgang.",
         "",
         "Das Gerät bleibt solange deaktiviert, bis der Sekundärkreis einen Nennbetrieb wieder zulässt.",
         "Im Konstantstrom Modus liefert die Stromversorgung bei einer Überlast nach dem",
         "Power Boost ca. 110% des Nennstromes."});
    rows("fus_a", {Press, KeyboardFocus, KeyDown}, English,
        {"Over-current mode",
         "Even the ample capacity reserve can be exceeded. In this situation the unit",
         "offers configurated over-current characteristics. In fuse mode the power supply",
         "in an overload situation switches off immediately after Power Boost.",
         "At short intervals the unit tests the output, it remains deactivated until",
         "the secondary circuits operational ratings return.",
         "In constant current mode the unit, in an overload situation, provides ",
         "approx 110% nominal current after Power Boost.",
         ""});
    row("uab_a", Press, German,
        {"Überstromabschaltzeit",
         "Hier können Sie die Zeit einstellen, nach der die Stromversorgung im Konstantstrom ",
         "Modus bei einer Überlast und nach dem Power Boost in den Fuse Modus wechselt.",
         "",
         "0: Die Stromversorgung schaltet nicht ab und liefert ständig ca. 110% des Nennstromes.",
         "",
         "1 - 999: Nach dieser Zeit erfolgt der Wechsel in den Fuse Mode",
         "",
         ""});
    row("uab_a", Press, English,
        {"Over-current switch off time [s]",
         "Here it is possible to set the timing for when the power supply in constant-current",
         "mode in the event of overloading and after Power Boost switches to fuse mode.",
         "",
         "0: The power supply does not switch off and provides approx 110% of the norminal current.",
         "",
         "1 - 999: after this time, the unit changes to fuse mode.",
         "",
         ""});
    row("umin", Press, German,
        {"Minimale Netzspannung",
         "Es kann ein unterer Schwellwert für die Höhe der Eingangsspannung festgelegt werden.",
         "Das Unterschreiten dieses Limits wird durch die gelbe LED am Gerät und durch den",
         "Warnungs- Signalausgang sofort signalisiert.",
         "Bei semistabilisierten Geräten ist die Position des Schiebeschalters entscheidend:",
         "400 Volt Position: 340 - 400",
         "",
         "500 Volt Position: 420 - 500",
         ""});
    row("umin", Press, English,
        {"Minimum input voltage threshold [V]",
         "A minimum threshold value for the input voltage can be decided upon.",
         "If this limit is broken it generates a warning which activates the",
         "warning port. In addition the yellow LED will light on the unit.",
         "only semistabilised device:",
         "in a 400 volt system: 340 - 400",
         "",
         "in a 500 volt system: 420 - 500",
         ""});
    row("umax", Press, German,
        {"Maximale Netzspannung",
         "Es kann ein oberer Schwellwert für die Höhe der Eingangsspannung festgelegt werden.",
         "Das Überschreiten dieses Limits wird durch die gelbe LED am Gerät und durch den",
         "Warnungs- Signalausgang sofort signalisiert.",
         "Bei semistabilisierten Geräten ist die Position des Schiebeschalters entscheidend:",
         "400 Volt Position: 400 - 480",
         "",
         "500 Volt Position: 500 - 580",
         ""});
    row("umax", Press, English,
        {"Maximum input voltage threshold [V]",
         "A maximum threshold value for the input voltage can be decided upon.",
         "If this limit is broken it generates a warning which activates the",
         "warning port. In addition the yellow LED will light on the unit.",
         "only semistabilised device:",
         "in a 400 volt system: 400 - 480",
         "",
         "in a 500 volt system: 500 - 580",
         ""});
    row("prog_a", Click, German,
        {"Programmierung erlauben",
         "Sie können wählen, ob Sie eine Programmierung der Parameter am Gerät zulassen möchten.",
         "Entfernen Sie den Haken, können mittels der beiden Tasten am Gerät keine",
         "Veränderungen der Parameter durchgeführt werden.",
         "",
         "",
         "",
         "",
         ""});
    row("prog_a", Click, English,
        {"Programming allowed",
         "You can decide whether or not the programmed parameters in the device should be left",
         "as they are. Through the placing of a tick changes in the parameters can be carried ",
         "out using the two buttons.",
         "",
         "",
         "",
         "",
         ""});
    row("comport", PressText, German,
        {"Bitte Port wählen",
         "Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation aktiviert",
         "werden soll.",
         "",
         "",
         "",
         "",
         "",
         ""});
    rows("comport", {PressText, KeyboardFocus, Type, KeyDown}, English,
        {"Select port",
         "Here you can select the interface of the PC that will be activated.",
         "",
         "",
         "",
         "",
         "",
         "",
         ""});
    rows("comport", {KeyboardFocus, Type, KeyDown}, German,
        {"Bitte Port wählen",
         "Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation",
         "aktiviert werden soll.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("Button1_a", Click, German,
        {"Konfiguration laden",
         "Durch Betätigen dieses Buttons wird die aktuelle Konfiguation aus der",
         "Stromversorgung geladen.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("Button1_a", Click, English,
        {"Load configuration",
         "Using these buttons one can load the parameters from power supply",
         "",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("BTNexit_a", Click, German,
        {"Konfiguration senden",
         "Durch Betätigen dieses Buttons werden die aktuellen Parameter dieser Software",
         "in die Stromversorgung übertragen.",
         "",
         "Diese gesendete Konfiguration ist damit die neue Reset Konfiguration der Stromversorgung.",
         "",
         "",
         "",
         ""});
    row("BTNexit_a", Click, English,
        {"Send configuration",
         "Using these buttons the software parameters can be entered into the power supply.",
         "These parameters are then the new reset parameters for the unit",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("ZELKO_a", Click, German,
        {"Werkseinstellung",
         "Durch Betätigen dieses Buttons wird die Werkseinstellung in diese",
         "Software geladen.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("ZELKO_a", Click, English,
        {"Factory setting",
         "Here you load the factory setting into the software",
         "",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("TrackBar1", KeyRight, German,
        {"Ausgangspannung verändern",
         "Durch das Schieben des Reglers kann die Ausgangsspannung verändert werden.",
         "Nach dem Senden der Konfiguration stellt sich diese Ausgangsspannung automatisch ein.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("TrackBar1", KeyRight, English,
        {"adjust output voltage",
         "Through the shifting of a slider, the output voltage will be adjust after sending of",
         "the configuration.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("Port1_a", Press, German,
        {"Port1",
         "An der Frontseite befinden sich vier Signalports, wobei zwei",
         "mittels dieser Software frei konfigurierbar sind.",
         "",
         "Port1 : Stift 1 von links",
         "Port4 : Stift 4 von links",
         "",
         "",
         ""});
    row("Port1_a", Press, English,
        {"Port1",
         "On the frontside there are 4 signal-ports. Two ports",
         "can be configurated by this software.",
         "",
         "Port1 : pin 1 from left",
         "Port4 : pin 4 from left",
         "",
         "",
         ""});
    row("Port4_a", Press, German,
        {"Port4",
         "An der Frontseite befinden sich vier Signalports, wobei zwei",
         "mittels dieser Software frei konfigurierbar sind.",
         "",
         "Port1 : Stift 1 von links",
         "Port4 : Stift 4 von links",
         "",
         "",
         ""});
    row("Port4_a", Press, English,
        {"Port4",
         "On the frontside there are 4 signal-ports. Two ports",
         "can be configurated by this software.",
         "",
         "Port1 : pin 1 from left",
         "Port4 : pin 4 from left",
         "",
         "",
         ""});
    row("portx_01", Click, German,
        {"Betriebsstundensignalgeber",
         "Durch das Setzen des Hakens wird der Signalport1 für eine Sekunde aktiviert",
         "(von 0 Volt auf 24 Volt), nachdem das eingestellte Betriebsstundenintervall erreicht ist.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("portx_01", Click, English,
        {"Maintenance interval",
         "Through the placing of a tick, the signal-port1 will be activated for 1 second,",
         "(from 0V to 24V), after the maintenance interval has been reached.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("portx_80", Click, German,
        {"Betriebsstundensignalgeber",
         "Durch das Setzen des Hakens wird der Signalport4 für eine Sekunde aktiviert",
         "(von 0 Volt auf 24 Volt), nachdem das eingestellte Betriebsstundenintervall erreicht ist.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("portx_80", Click, English,
        {"Maintenance interval",
         "Through the placing of a tick, the signal-port4 will be activated for 1 second,",
         "(from 0V to 24V), after the maintenance interval has been reached.",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port1_byte2_40", Click, German,
        {"Ausgangsspannung unterhalb Power Good",
         "Durch das Setzen des Hakens wird der Signalport1 bei Unterschreiten des",
         "Power Good Schwellwertes aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port1_byte2_40", Click, English,
        {"Output voltage under power good threshold",
         "Through the placing of a tick, the signal-port1 will be activated if the output voltage is less",
         "than the programmed power good value. (from 0V to 24V)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port2_byte2_40", Click, German,
        {"Ausgangsspannung unterhalb Power Good",
         "Durch das Setzen des Hakens wird der Signalport4 bei Unterschreiten des",
         "Power Good Schwellwertes aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port2_byte2_40", Click, English,
        {"Power good threshold",
         "Through the placing of a tick, the signal-port4 will be activated if the output voltage is less",
         "than the programmed power good value. (from 0V to 24V)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port1_byte2_20", Click, German,
        {"Ausgangsstrom zu hoch",
         "Durch das Setzen des Hakens wird der Signalport1 bei Überschreiten des",
         "Ausgangs-Nennstromes aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port1_byte2_20", Click, English,
        {"Output current too high",
         "Through the placing of a tick, the signal-port1 will be activated if the output current ",
         "is too high. (from 0V to 24V)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port2_byte2_20", Click, German,
        {"Ausgangsstrom zu hoch",
         "Durch das Setzen des Hakens wird der Signalport4 bei Überschreiten des",
         "Ausgangs-Nennstromes aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port2_byte2_20", Click, English,
        {"Output current too high",
         "Through the placing of a tick, the signal-port4 will be activated if the output current ",
         "is too high. (from 0V to 24V)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port1_byte2_08", Click, German,
        {"Gerätefehler",
         "Durch das Setzen des Hakens wird der Signalport1 bei Auftreten eines internen",
         "Gerätefehlers aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port1_byte2_08", Click, English,
        {"Hardware fault",
         "Through the placing of a tick, the signal-port1 will be activated if the device",
         "detects an internal hardware fault (from 0V to 24V)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port2_byte2_08", Click, German,
        {"Gerätefehler",
         "Durch das Setzen des Hakens wird der Signalport4 bei Auftreten eines internen",
         "Gerätefehlers aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port2_byte2_08", Click, English,
        {"Hhardware fault",
         "Through the placing of a tick, the signal-port4 will be activated if the device",
         "detects an internal hardware fault (from 0V to 24V)",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("port1_byte1_01", Click, German,
        {"Eingangsspannung zu hoch",
         "Durch das Setzen des Hakens wird der Signalport1 bei Überschreiten der",
         "Eingangsspannung vom voreingestellten Schwellwert aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte1_01", Click, English,
        {"Input voltage too high",
         "Through the placing of a tick, the signal-port1 will be activated if the input voltage",
         "is higher than the programmed value. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_01", Click, German,
        {"Eingangsspannung zu hoch",
         "Durch das Setzen des Hakens wird der Signalport4 bei Überschreiten der",
         "Eingangsspannung vom voreingestellten Schwellwert aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_01", Click, English,
        {"Input voltage too high",
         "Through the placing of a tick, the signal-port4 will be activated if the input voltage",
         "is higher than the programmed value. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte1_08", Click, German,
        {"Eingangsspannung zu niedrig",
         "Durch das Setzen des Hakens wird der Signalport1 bei Unterschreiten der",
         "Eingangsspannung vom voreingestellten Schwellwert aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte1_08", Click, English,
        {"Input voltage too low",
         "Through the placing of a tick, the signal-port1 will be activated if the input voltage",
         "is less than the programmed value. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_08", Click, German,
        {"Eingangsspannung zu niedrig",
         "Durch das Setzen des Hakens wird der Signalport4 bei Unterschreiten der",
         "Eingangsspannung vom voreingestellten Schwellwert aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_08", Click, English,
        {"Input voltage too low",
         "Through the placing of a tick, the signal-port4 will be activated if the input voltage",
         "is less than the programmed value. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte1_40", Click, German,
        {"Eingangsfrequenz zu hoch",
         "Durch das Setzen des Hakens wird der Signalport1 bei Überschreiten der",
         "Eingangsfrequenz von 66Hz aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte1_40", Click, English,
        {"Input frequency too high",
         "Through the placing of a tick, the signal-port1 will be activated if the input frequency",
         "is higher than 66Hz. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_40", Click, German,
        {"Eingangsfrequenz zu hoch",
         "Durch das Setzen des Hakens wird der Signalport4 bei Überschreiten der",
         "Eingangsfrequenz von 66Hz aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_40", Click, English,
        {"Input frequency too high",
         "Through the placing of a tick, the signal-port4 will be activated if the input frequency",
         "is higher than 66Hz. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte1_80", Click, German,
        {"Eingangsfrequenz zu niedrig",
         "Durch das Setzen des Hakens wird der Signalport1 bei Unterschreiten der",
         "Eingangsfrequenz von 44Hz aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte1_80", Click, English,
        {"Input frequency too low",
         "Through the placing of a tick, the signal-port1 will be activated if the input frequency",
         "is less than 44Hz. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_80", Click, German,
        {"Eingangsfrequenz zu niedrig",
         "Durch das Setzen des Hakens wird der Signalport4 bei Unterschreiten der",
         "Eingangsfrequenz von 44Hz aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte1_80", Click, English,
        {"Input frequency too low",
         "Through the placing of a tick, the signal-port4 will be activated if the input frequency",
         "is less than 44Hz. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("portx_02", Click, German,
        {"Drehfeld links",
         "Durch das Setzen des Hakens wird der Signalport1 bei einem linksdrehenden",
         "Drehfeld aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("portx_02", Click, English,
        {"Rotating field left",
         "Through the placing of a tick, the signal-port1 will be activated when a",
         "rotating field left is detected. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("portx_04", Click, German,
        {"Drehfeld links",
         "Durch das Setzen des Hakens wird der Signalport4 bei einem linksdrehenden",
         "Drehfeld aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("portx_04", Click, English,
        {"Rrotating field left",
         "Through the placing of a tick, the signal-port4 will be activated when a",
         "rotating field left is detected. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte2_01", Click, German,
        {"Phasenausfall",
         "Durch das Setzen des Hakens wird der Signalport1 bei Ausfall einer der drei",
         "Netzeingangsphasen aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte2_01", Click, English,
        {"Ssingle phase failure",
         "Through the placing of a tick, the signal-port1 will be activated by a ",
         "single phase failure. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte2_01", Click, German,
        {"Phasenausfall",
         "Durch das Setzen des Hakens wird der Signalport4 bei Ausfall einer der drei",
         "Netzeingangsphasen aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte2_01", Click, English,
        {"Single phase failure",
         "Through the placing of a tick, the signal-port4 will be activated by a ",
         "single phase failure. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte2_80", Click, German,
        {"Netzausfall",
         "Durch das Setzen des Hakens wird der Signalport1 bei Ausfall von mindestens ",
         "zwei Netzeingangsphasen aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte2_80", Click, English,
        {"Power failure",
         "Through the placing of a tick, the signal-port1 will be activated in the ",
         "event of power failure at least two net input phases. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte2_80", Click, German,
        {"Netzausfall",
         "Durch das Setzen des Hakens wird der Signalport4 bei Ausfall von mindestens ",
         "zwei Netzeingangsphasen aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte2_80", Click, English,
        {"Power failure",
         "Through the placing of a tick, the signal-port4 will be activated in the ",
         "event of power failure at least two net input phases. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte2_10", Click, German,
        {"Kommunikationsfehler mit Line Monitor",
         "Durch das Setzen des Hakens wird der Signalport1 bei einem Kommunikationsfehler",
         "mit dem integrierten Line Monitor aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port1_byte2_10", Click, English,
        {"Communication fault with line monitor",
         "Through the placing of a tick, the signal-port1 will be activated by loss of",
         "communication with the integrated line monitor. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte2_10", Click, German,
        {"Kommunikationsfehler mit Line Monitor",
         "Durch das Setzen des Hakens wird der Signalport4 bei einem Kommunikationsfehler",
         "mit dem integrierten Line Monitor aktiviert. (von 0 Volt auf 24 Volt)",
         "",
         "nur bei integriertem Line Monitor",
         "",
         "",
         "",
         ""});
    row("port2_byte2_10", Click, English,
        {"Communication fault with line monitor",
         "Through the placing of a tick, the signal-port4 will be activated by loss of",
         "communication with the integrated line monitor. (from 0V to 24V)",
         "",
         "only with integrated line monitor",
         "",
         "",
         "",
         ""});
    row("spg1", Click, German,
        {"Ausgang invertieren",
         "Durch das Setzen des Hakens wird der Signalport1 bei Auftreten eines Ereignisses mit 0 Volt",
         "aktiviert, andernfalls mit 24 Volt",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("spg1", Click, English,
        {"output inverted",
         "Through the placing of a tick, the signal-port1 will be activated with 0 volt",
         "by occurrence from event. Otherwise the signal-port1 will be activated with 24 volt",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("spg4", Click, German,
        {"Ausgang invertieren",
         "Durch das Setzen des Hakens wird der Signalport4 bei Auftreten eines Ereignisses mit 0 Volt",
         "aktiviert, andernfalls mit 24 Volt",
         "",
         "",
         "",
         "",
         "",
         ""});
    row("spg4", Click, English,
        {"output inverted",
         "Through the placing of a tick, the signal-port4 will be activated with 0 volt",
         "by occurrence from event. Otherwise the signal-port4 will be activated with 24 volt",
         "",
         "",
         "",
         "",
         "",
         ""});

    row("umin", Press, Unusual,
        {"Minimale Netzspannung",
         "Es kann ein unterer Schwellwert für die Höhe der Eingangsspannung festgelegt werden.",
         "Das Unterschreiten dieses Limits wird durch die gelbe LED am Gerät und durch den",
         "Warnungs- Signalausgang sofort signalisiert.",
         "Bei semistabilisierten Geräten ist die Position des Schiebeschalters entscheidend:",
         "400 Volt Position: 340 - 400",
         "",
         "500 Volt Position: 420 - 500",
         ""});
    }

    void elementShowsItsExplanation() {
        QFETCH(QString, control);
        QFETCH(Interaction, how);
        QFETCH(Language, language);
        QFETCH(QStringList, texts);

        Tanleitung w;
        prepare(w, language);
        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);
        fillArea(w);

        interact(target, how);

        QCOMPARE(areaTexts(w), texts);
        QCOMPARE(english_active, std::uint8_t(language));  // read, never written
    }

    void slidingKeepsTheSampleVoltage() {
        Tanleitung w;
        prepare(w, German);
        auto* slider = w.findChild<QSlider*>("TrackBar1");
        QTest::keyClick(slider, Qt::Key_PageUp);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 251);
        QCOMPARE(w.findChild<QLabel*>("Uout")->text(), QString("25,5 Vdc"));
    }

    void unexplainedElementLeavesTheText_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Uout", "StaticText1", "StaticText2", "f1_a", "bst_a", "ueab_a",
                                 "hinweis", "Image1", "ueberschrift", "z1", "Label8", "CheckBox1",
                                 "CheckBox4"})
            QTest::newRow(name) << QString(name);
    }

    void unexplainedElementLeavesTheText() {
        QFETCH(QString, control);
        Tanleitung w;
        prepare(w, English);
        const QStringList resting = areaTexts(w);
        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);

        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, target->height() / 2));

        QCOMPARE(areaTexts(w), resting);
    }
};

QTEST_MAIN(TestAnleitungExplanations)
#include "test_anleitung_explanations.moc"
