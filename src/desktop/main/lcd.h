#pragma once
// The main window: every configuration control, the menu and the three
// timers, bound to the window's model through the front-end loop
// (frontend/front_end_loop.h). The window shows the model's state in its
// controls, arms the timers the loop names and forwards the user's events;
// what is shown and what happens is the core's. Its event loop pumps the
// serial line (eventloop/engine_driver.h), so it repaints meanwhile; a
// click made during an exchange is held by the loop and runs after it.
//
// One file per job: lcd.cpp (construction, menu), lcd_events.cpp (the
// controls' events to the loop), lcd_show.cpp (the model's state in the
// controls and timers), lcd_file.cpp (dialogs and disk), lcd_link.cpp (port
// numbers and the diagnostic link calls), lcd_language.cpp (screen-reader
// names and Qt's own texts after a switch).

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "eventloop/engine_driver.h"
#include "eventloop/input_hold.h"
#include "exchange/clock.h"
#include "exchange/port_directory.h"
#include "frontend/front_end_loop.h"
#include "model/main_model.h"
#include "params/config_snapshot.h"
#include "serial/port_enumeration.h"
#include "serial/port_names.h"
#include "serial/serial_link.h"
#include "serial/terminal_transport.h"
#include "sim/in_process_transport.h"
#include "sim/supply_model.h"
#include "texts/bilingual_text.h"

class QCheckBox;
class QLineEdit;
class QTimer;

namespace Ui {
class Tlcd;
}

namespace ro400 {

class TInfo;
class Tanleitung;

// The COM number the demo's simulated supply answers on.
inline constexpr int kDemoComNumber = 1;

class Tlcd : public QMainWindow {
    Q_OBJECT

public:
    explicit Tlcd(QWidget* parent = nullptr);
    // With a demo supply: a simulated supply of this model answers on COM1
    // inside the program; the other COM numbers have no device.
    explicit Tlcd(const std::optional<sim::SupplyModel>& demoSupply, QWidget* parent = nullptr);
    ~Tlcd() override;

    // The demo's simulated supply; none on a real port.
    const sim::InProcessTransport* demoLine() const { return loop_.line().simulated(); }

    // The secondary windows the menu shows (created by the program start).
    void setSecondaryWindows(TInfo* info, Tanleitung* anleitung);
    // Creates them when the menu needs them before the program start has.
    void setSecondaryWindowMaker(std::function<void()> make)
    {
        makeSecondaryWindows = std::move(make);
    }

    MainModel& model() { return *model_; }
    SelectedLanguage& language() { return model().language(); }
    RunTimeView runTimeView() const { return loop_.model().runTimeView(); }
    // The configuration as the controls hold it now.
    ConfigSnapshot snapshot() const { return loop_.model().snapshot(); }
    // No exchange on the line and no event waiting for one.
    bool idle() const { return loop_.idle(); }
    // The editable signal box at an index of kSignalBoxes.
    QCheckBox* signalBox(int index) const;
    // Sets a field's text; the edit reaches the model, whose check runs
    // when the text changes.
    static void setFieldText(QLineEdit* field, const QString& text);

    // ---- Events forwarded to the model ----
    // A handler by its design name (laden, deutschClick, Timer1Timer, ...).
    void handle(const char* name);
    void deutschClick() { handle("deutschClick"); }
    void englischClick() { handle("englischClick"); }
    void ladezelko() { handle("ladezelko"); }
    void check_befor_senden();
    void showStatus(const BilingualText& message, TextColour colour);

    // ---- Menu ----
    void Info1Click();
    void Bedienung1Click();
    void Beenden1Click();

    // ---- Configuration file ----
    void open();
    void save();
    // The work behind the dialogs, callable without them.
    void openFile(const QString& path);
    void saveFile(const QString& path);

    // ---- Serial ports ----
    // COMn=DEVICE mappings from the program options; they override the
    // numbering of the ports found.
    void setPortMap(const PortMap& map);
    // Looks for the serial ports present and numbers them again; the items'
    // hints name each number's device and adapter. Runs when the list of
    // `comport` opens; every opening of a port looks again for itself
    // (without the hints). Start-up leaves it to them, as asking the system
    // for its ports costs about a tenth of the time to the first frame.
    void refreshPortList();
    // Where refreshPortList looks for ports: the machine's serial-port
    // service; tests give their own list.
    std::function<std::vector<PortDescription>()> findPorts = presentSerialPorts;
    // What each COM number opens since the last refresh.
    const std::vector<ComPort>& comPorts() const { return com_ports; }
    // One request on the selected port outside the exchanges, for
    // diagnostics: open, exchange (write and one bounded read), close.
    void port_oeffnen();
    void port_schliessen();
    Bytes sende_empfange(const Bytes& request);

    // Reports an error that escaped a handler; a message box by default.
    std::function<void(const QString&)> reportError;
    // Runs a handler and shows any error that escapes it; the window goes on.
    void guarded(const std::function<void()>& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing gives up an exchange under way, so the port is released.
    void closeEvent(QCloseEvent* event) override;

private:
    // Where the COM numbers lead on this machine, looked up afresh at each
    // opening of a port.
    class MachinePorts final : public exchange::PortDirectory {
    public:
        explicit MachinePorts(Tlcd& window) : window_(window) {}
        std::string deviceOf(int comNumber) override;

    private:
        Tlcd& window_;
    };

    // Hands an event to the loop and shows what changed; an exchange it
    // starts runs on the event loop.
    void forward(const std::function<void()>& event);
    // Shows the controls the model changed since the last look and arms
    // the timers as the loop says.
    void showModel();
    void showControl(const std::string& name);
    void showTimer(const frontend::TimerOrder& order);
    void wireControls();
    void nameControlsForScreenReaders();
    // Numbers the ports last found again and writes the items' hints.
    void assignPortNumbers();

    Ui::Tlcd* ui = nullptr;
    // The clock the exchanges go by, the machine's serial port, the loop
    // of the window's model and the driver of its line on the event loop.
    exchange::SteadyClock clock_;
    TerminalTransport terminal_;
    MachinePorts machinePorts_{*this};
    frontend::FrontEndLoop loop_;
    MainModel* const model_ = &loop_.model();
    EngineDriver exchanges_;
    // The user's input waits while an exchange is on the line.
    InputHold inputHold_{[this] { return !loop_.idle(); }};
    QHash<QString, QObject*> controls_;
    bool languageSwitched_ = false;  // screen-reader names to renew

    // Named after themselves, so they can be found like the controls.
    QTimer* Timer1 = nullptr;  // 250 ms retry cycle
    QTimer* Timer2 = nullptr;  // 1 ms start-up tick
    QTimer* Timer3 = nullptr;  // 5000 ms status-line clearing

    TInfo* Info = nullptr;
    Tanleitung* anleitung = nullptr;
    std::function<void()> makeSecondaryWindows;

    PortMap port_map;
    std::vector<PortDescription> found_ports;
    std::vector<ComPort> com_ports;
    // The port of the diagnostic calls.
    SerialLink port_handle;
};

}  // namespace ro400
