#pragma once
// The main window: every configuration control, the menu, the three timers
// and the run-time state that the device exchanges, the field checks, the
// factory settings, the file and the language switch share.
//
// The handlers keep the names of the window design. Their bodies live in one
// file per job: lcd.cpp (start-up, timers, menu, status line),
// lcd_language.cpp, lcd_checks.cpp (field checks, factory settings),
// lcd_file.cpp (open/save), lcd_link.cpp (serial link, retry cycle, test
// messages), lcd_device.cpp (identification, read-out, write).

#include <QColor>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "configfile/config_file.h"
#include "params/config_snapshot.h"
#include "session/complete_check.h"
#include "session/identification_effect.h"
#include "serial/port_enumeration.h"
#include "serial/port_names.h"
#include "serial/serial_link.h"
#include "texts/bilingual_text.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Ui {
class Tlcd;
}

namespace ro400 {

class TInfo;
class Tanleitung;

// Colours the status line and captions use.
enum class TextColour {
    WindowText,
    Red,
    Black,
    Grey
};

// What the run-time state holds at this moment: a copy, to read, for
// diagnostics and tests. Only the handlers change the state itself.
struct RunTimeView {
    int voltage_system = 0;
    int output_fixed = 0;
    int load_mode = 0;
    int line_monitor_present = 0;
    int input_error = 0;
    int config_present = 0;
    int retry_count = 0;
    QString port_name;
};

class Tlcd : public QMainWindow {
    Q_OBJECT

public:
    explicit Tlcd(QWidget* parent = nullptr);
    ~Tlcd() override;

    // The secondary windows the menu shows (created by the program start).
    void setSecondaryWindows(TInfo* info, Tanleitung* anleitung);
    // Creates them when the menu needs them before the program start has.
    void setSecondaryWindowMaker(std::function<void()> make)
    {
        makeSecondaryWindows = std::move(make);
    }

    RunTimeView runTimeView() const;

    // ---- Start-up, timers, menu ----
    void FormCreate();
    void Timer2Timer();
    void Timer3Timer();
    void Info1Click();
    void Bedienung1Click();
    void Beenden1Click();

    // ---- Language ----
    void deutschClick();
    void englischClick();

    // ---- Configuration file ----
    void open();
    void save();
    // The work behind the dialogs, callable without them.
    void openFile(const QString& path);
    void saveFile(const QString& path);

    // ---- Serial link ----
    // COMn=DEVICE mappings from the program options; they override the
    // numbering of the ports found.
    void setPortMap(const PortMap& map);
    // Looks for the serial ports present and numbers them again; the items'
    // hints name each number's device and adapter. Runs when the list of
    // `comport` opens and before every opening of a port, the only places
    // that use the numbering; start-up leaves it to them, as asking the
    // system for its ports costs about a tenth of the time to the first frame.
    void refreshPortList();
    // Where refreshPortList looks for ports: the machine's serial-port
    // service; tests give their own list.
    std::function<std::vector<PortDescription>()> findPorts = presentSerialPorts;
    // What each COM number opens since the last refresh.
    const std::vector<ComPort>& comPorts() const { return com_ports; }
    void port_oeffnen();
    void port_schliessen();
    Bytes sende_empfange(const Bytes& request);
    Bytes sende_empfange_direkt(const Bytes& request);
    void Timer1Timer();

    // ---- Exchanges ----
    void laden();
    void senden();
    void sende_ff();
    void laden_ausfuehren();
    void sende_daten();
    void sendestring();
    void sendefehler();

    // ---- Field checks ----
    void check_bst();
    void check_pgood();
    void check_fus();
    void check_umin();
    void check_umax();
    void fusChange();
    void TrackBar1Change();
    void check_befor_senden();
    void ladezelko();

    // ---- Helpers shared by the handlers ----
    // Writes a message into the status line in the selected language.
    void showStatus(const BilingualText& message, TextColour colour);
    // A text in the language selected now.
    static QString inSelectedLanguage(const BilingualText& text);
    static void setTextColour(QWidget* widget, TextColour colour);
    // The configuration as the controls hold it now.
    ConfigSnapshot snapshot() const;
    // The editable signal box at an index of kSignalBoxes.
    QCheckBox* signalBox(int index) const;
    // Sets a field's text; the field's check runs when the text changes.
    static void setFieldText(QLineEdit* field, const QString& text);

    // Reports an error that escaped a handler; a message box by default.
    std::function<void(const QString&)> reportError;
    // Runs a handler and shows any error that escapes it; the window goes on.
    void guarded(const std::function<void()>& handler);

private:
    Ui::Tlcd* ui = nullptr;

    // ---- Run-time state (names as in the window design) ----
    std::int16_t voltage_system = 400;
    std::int32_t output_fixed = 0;  // 0 adjustable output, nonzero fixed
    std::uint8_t load_mode = 0;     // 1 Load, 0 Send
    std::uint8_t line_monitor_present = 0;
    std::uint8_t input_error = 0;
    std::int8_t fus_mode = -1;
    std::uint8_t config_present = 0;

    // ---- Serial link state ----
    QString port_name;
    Bytes device_reply;
    std::uint16_t retry_count = 0;

    // Named after themselves, so they can be found like the controls.
    QTimer* Timer1 = nullptr;  // 250 ms retry cycle
    QTimer* Timer2 = nullptr;  // 1 ms start-up tick
    QTimer* Timer3 = nullptr;  // 5000 ms status-line clearing

    using CompleteCheck = std::vector<session::FieldVerdict>;
    inline static const std::vector<session::CheckedField> kAllCheckedFields{
        session::CheckedField::Bst, session::CheckedField::Pgood, session::CheckedField::Fus,
        session::CheckedField::Uab, session::CheckedField::Umin,  session::CheckedField::Umax};

    // Steps of the identification exchange.
    void setUpLineMonitor(bool present);
    void setUpAdjustableOutput();
    void setUpFixedOutput(const session::IdentificationEffect& effect);
    void showDesignation(const session::IdentificationEffect& effect);
    void requestReadout();
    // Track bar and set-point captions of a fixed or an adjustable output.
    void showOutputVariant(bool fixed);

    // Steps of the complete check: each shows its fields' verdicts.
    void check_pgood_ende(const CompleteCheck& verdicts);
    void check_umin_ende(const CompleteCheck& verdicts);
    void check_umax_ende(const CompleteCheck& verdicts);
    void applyVerdicts(const CompleteCheck& verdicts,
                       std::initializer_list<session::CheckedField> fields);
    struct CheckedControls {
        QLineEdit* field = nullptr;
        QLabel* mark = nullptr;
    };
    CheckedControls controlsOf(session::CheckedField field) const;
    void hideWarningMarks(const std::vector<session::CheckedField>& fields);

    // Steps of opening a file.
    void applyFileFields(const DecodedConfigFile& file);
    void applyFileSignalBytes(const DecodedConfigFile& file);
    void clearAfterIncorrectFile();

    void wireControls();
    void applyLanguage(bool english);
    template <std::size_t N>
    void writeCaptions(const std::array<ControlText, N>& captions, bool english);
    void rebuildFusItems(const QString& first, const QString& second);

    TInfo* Info = nullptr;
    Tanleitung* anleitung = nullptr;
    std::function<void()> makeSecondaryWindows;
    // port_name from the selected item of `comport`; kept without a selection.
    void selectPortName();

    // Numbers the ports last found again and writes the items' hints.
    void assignPortNumbers();

    PortMap port_map;
    std::vector<PortDescription> found_ports;
    std::vector<ComPort> com_ports;
    // The port of one identification exchange; it knows whether it is open,
    // so closing it twice closes it once.
    SerialLink port_handle;
};

}  // namespace ro400
