#pragma once
// The main window's behaviour without a toolkit: the state of every control
// by its name, the run-time state, the handlers with the window design's
// names, and the exchanges with the supply through the exchange engine.
// A front end shows the controls that changed (takeChanges) and forwards
// the user's events; everything that decides lives here.
//
// Each handler runs at once; the front-end loop (frontend/front_end_loop.h)
// holds back those that arrive while an exchange is on the line. The
// exchange engine's questions are answered by a private adapter, so they
// are no part of this face.
//
// The handlers live in one file per job: main_model.cpp (start-up, timers,
// status line), model_fields.cpp (field checks, factory settings),
// model_language.cpp, model_file.cpp (open and save on bytes),
// model_exchanges.cpp (Load, Send, test messages).

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configfile/config_file.h"
#include "exchange/exchange_engine.h"
#include "exchange/port_directory.h"
#include "model/controls.h"
#include "model/selected_language.h"
#include "model/run_time_state.h"
#include "params/config_snapshot.h"
#include "params/field_filters.h"
#include "session/complete_check.h"
#include "session/identification_effect.h"
#include "texts/bilingual_text.h"

namespace ro400 {

namespace frontend {
class FrontEndLoop;
}

class MainModel final {
public:
    struct Environment {
        // The user's decimal separator, for the power-good texts of a
        // read-out and of the factory settings.
        char decimalSeparator = ',';
        // Where each COM number of `comport` leads; none: to "COMn" itself.
        exchange::PortDirectory* ports = nullptr;
    };

    MainModel(exchange::Transport& transport, const exchange::Clock& clock, Environment environment);
    ~MainModel();
    MainModel(const MainModel&) = delete;
    MainModel& operator=(const MainModel&) = delete;

    // ---- State ----
    const ControlState& control(std::string_view name) const { return controls_[name]; }
    // Timer1 (the retry cycle), Timer2 (start-up tick), Timer3 (status clearing).
    TimerState timer(std::string_view name) const;
    // Controls and timers written since the last call.
    std::vector<std::string> takeChanges() { return controls_.takeChanges(); }
    std::vector<std::string> controlNames() const { return controls_.names(); }
    RunTimeView runTimeView() const;
    // The configuration as the controls hold it now.
    ConfigSnapshot snapshot() const;
    SelectedLanguage& language() { return language_; }
    bool english() const { return language_.english(); }
    // The line of the about window that names the program version.
    static std::string versionLine();

    // An exchange is on the line.
    bool busy() const { return engine_.busy(); }
    // The status line shows that the COM number had no port because the
    // page's user granted none on it; the page offers its button that
    // grants one while it does.
    bool offersAdapterChoice() const;
    // The window is closing (its Exit, a stop signal): the exchange on the
    // line is given up, the port closed and the retry cycle stopped.
    void abandonExchanges();

    // ---- Start-up, timers ----
    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // ---- Language ----
    void deutschClick();
    void englischClick();

    // ---- Edits (typed by the user or set by the front end) ----
    // A field's or label's text; a field's check runs when the text changes.
    void setText(std::string_view name, std::string text);
    void setTick(std::string_view name, Tick tick);
    // A control enabled or disabled by the front end (the invert boxes'
    // availability is part of the configuration).
    void enableControl(std::string_view name, bool enabled);
    // The selected item of `fus`; runs fusChange when it changes.
    void selectFus(int index);
    // The position of `TrackBar1`, kept in its range; runs TrackBar1Change
    // when it changes.
    void setTrackBar(int position);
    // The selected item of `comport` (0 is COM1); -1 while none is.
    void selectPort(int index);

    // ---- Checks ----
    void check_bst();
    void check_pgood();
    void check_fus();
    void check_umin();
    void check_umax();
    void fusChange();
    void TrackBar1Change();
    void check_befor_senden();
    void ladezelko();

    // ---- Configuration file ----
    // The first steps of Save: false refuses with a message; true: the
    // front end asks for the file and writes configFileBytes().
    bool save();
    std::string configFileBytes() const;
    // Open on the bytes of the chosen file, or on its lines as a bounded
    // reader found them.
    void openFile(std::string_view bytes);
    void openLines(const ConfigFileLines& lines);

    // ---- Exchanges ----
    void laden();
    void senden();
    void sendefehler();
    void sendestring();

    // The device the next opening takes (port_oeffnen's first step): the
    // one the selected COM number leads to; without a selection the last.
    std::string selectedDevice();

    // ---- Status line ----
    void showStatus(const BilingualText& message, TextColour colour);

private:
    // The loop pumps the engine's line; nothing else reaches the engine.
    friend class frontend::FrontEndLoop;
    exchange::ExchangeEngine& engine() { return engine_; }

    // The exchange engine's questions, answered by the model's handlers.
    class EngineQuestions;
    friend class EngineQuestions;
    static std::unique_ptr<exchange::RoadClient> questionsFor(MainModel& model);

    bool tryBegins(exchange::Road road);
    void openFailed(const exchange::OpenResult& result);
    exchange::NextStep identified(const Identification& id, exchange::Road road);
    bool readoutReceived(const Bytes& reply);
    void writeAnswered(bool acknowledged);
    void communicationFailing();

    // Text of a control that has no check (labels, captions).
    void setLabel(std::string_view name, std::string text);
    void setShown(std::string_view name, bool shown);
    void setEnabled(std::string_view name, bool enabled);
    void setColour(std::string_view name, TextColour colour);
    void setTimer(std::string_view name, bool active, int intervalMs);
    std::string inSelectedLanguage(const BilingualText& text) const;
    // A status message made of facts (a device, a group), in both languages.
    void showStatusText(const Bilingual<std::string>& message, TextColour colour);

    // Field checks.
    void applyFilter(const FilterVerdict& verdict, std::string_view field, std::string_view mark);
    void applyVerdicts(const std::vector<session::FieldVerdict>& verdicts,
                       std::initializer_list<session::CheckedField> fields);
    void hideWarningMarks(std::initializer_list<session::CheckedField> fields);
    void hideAllWarningMarks();

    // Language switch and the over-current list.
    void applyLanguage(bool english);
    void rebuildFusItems(const std::string& first, const std::string& second);

    // Opening a file.
    void applyFileFields(const DecodedConfigFile& file);
    void applyFileSignalBytes(const DecodedConfigFile& file);
    void clearAfterIncorrectFile();

    // Steps of the identification, the read-out and the write.
    void setUpLineMonitor(bool present);
    void showOutputVariant(bool fixed);
    void setUpAdjustableOutput();
    void setUpFixedOutput(const session::IdentificationEffect& effect);
    void showDesignation(const session::IdentificationEffect& effect);
    bool laden_ausfuehren(const Bytes& reply);
    Bytes sende_daten();

    Environment environment_;
    SelectedLanguage language_;
    Controls controls_{controls::Window::lcd, {"Timer1", "Timer2", "Timer3"}};
    RunTimeState state_;
    TimerState timer2_{true, 1};
    TimerState timer3_{false, 5000};
    // Why the port did not open on the try now ending; none when it opened.
    std::optional<exchange::OpenResult> openTrouble_;
    // The status text that offered the choice of an adapter; it offers it
    // while the status line shows it.
    std::string adapterOfferedBy_;
    std::unique_ptr<exchange::RoadClient> questions_;  // an EngineQuestions
    exchange::ExchangeEngine engine_;
};

}  // namespace ro400
