#pragma once
// The main window: every configuration control, the menu and the three
// timers, bound to the window's model (model/main_model.h). The window
// shows the model's state in its controls and forwards the user's events;
// what is shown and what happens is the model's. It owns the serial line
// the model's exchanges run on and waits for each exchange on its event
// loop, so it repaints meanwhile; a click made during an exchange runs
// after it.
//
// One file per job: lcd.cpp (construction, wiring, menu), lcd_show.cpp
// (the model's state in the controls), lcd_exchange.cpp (waiting for an
// exchange), lcd_file.cpp (dialogs and disk), lcd_link.cpp (port numbers
// and the diagnostic link calls), lcd_language.cpp (screen-reader names and
// Qt's own texts after a switch).

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "exchange/clock.h"
#include "model/main_model.h"
#include "params/config_snapshot.h"
#include "serial/port_enumeration.h"
#include "serial/port_names.h"
#include "serial/serial_link.h"
#include "eventloop/engine_driver.h"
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

// The port the demo's simulated supply answers on.
inline constexpr const char* kDemoPort = "COM1";

class Tlcd : public QMainWindow {
    Q_OBJECT

public:
    explicit Tlcd(QWidget* parent = nullptr);
    // With a demo supply: a simulated supply of this model answers on COM1
    // inside the program; the other COM numbers have no device.
    explicit Tlcd(const std::optional<sim::SupplyModel>& demoSupply, QWidget* parent = nullptr);
    ~Tlcd() override;

    // The demo's simulated supply; none on a real port.
    const sim::InProcessTransport* demoLine() const { return demoLine_.get(); }

    // The secondary windows the menu shows (created by the program start).
    void setSecondaryWindows(TInfo* info, Tanleitung* anleitung);
    // Creates them when the menu needs them before the program start has.
    void setSecondaryWindowMaker(std::function<void()> make)
    {
        makeSecondaryWindows = std::move(make);
    }

    MainModel& model() { return *model_; }
    SelectedLanguage& language() { return model_->language(); }
    RunTimeView runTimeView() const { return model_->runTimeView(); }
    // The configuration as the controls hold it now.
    ConfigSnapshot snapshot() const { return model_->snapshot(); }
    // The editable signal box at an index of kSignalBoxes.
    QCheckBox* signalBox(int index) const;
    // Sets a field's text; the edit reaches the model, whose check runs
    // when the text changes.
    static void setFieldText(QLineEdit* field, const QString& text);

    // ---- Events forwarded to the model ----
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void deutschClick();
    void englischClick();
    void laden();
    void senden();
    void ladezelko();
    void sendefehler();
    void sendestring();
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
    // `comport` opens and before every opening of a port, the only places
    // that use the numbering; start-up leaves it to them, as asking the
    // system for its ports costs about a tenth of the time to the first frame.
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
    // Runs a model event, waits for an exchange it started (and the ones
    // queued behind it) and shows what changed.
    void forward(const std::function<void()>& event);
    // Shows the controls the model changed since the last look.
    void showModel();
    void showControl(const std::string& name);
    void showTimer(QTimer* timer, const TimerState& state);
    void wireControls();
    void nameControlsForScreenReaders();
    // The device path of the COM number selected in `comport`.
    std::optional<std::string> selectedPort();
    // Numbers the ports last found again and writes the items' hints.
    void assignPortNumbers();

    Ui::Tlcd* ui = nullptr;
    // The clock the model's exchanges go by and the driver of their line on
    // the event loop; the model after them, as its engine holds on to both.
    exchange::SteadyClock clock_;
    std::unique_ptr<sim::InProcessTransport> demoLine_;  // the demo's supply, before its driver
    EngineDriver exchanges_{clock_, demoLine_.get()};
    std::unique_ptr<MainModel> model_;
    QHash<QString, QObject*> controls_;
    bool waiting_ = false;           // an exchange is being waited for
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
