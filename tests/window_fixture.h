#pragma once
// The program's windows for widget tests, shown offscreen and past the start-up
// tick, with errors collected instead of shown in a message box; and, when a
// test needs one, a simulated supply on a real pseudo-terminal behind COM1.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/program_windows.h"
#include "sim/pty_server.h"
#include "serial/port_names.h"

namespace ro400::testing {

inline const char* const kMarkNames[] = {"bst_warnung", "pgood_warnung", "fus0_warnung",
                                         "fus_warnung", "umin_warnung",  "umax_warnung"};

// Identification flags of the supplies the tests meet most.
inline constexpr std::uint8_t kFixed400 = sim::kFlag10A | sim::kFlagSystemReported;
inline constexpr std::uint8_t kFixed500 = kFixed400 | sim::kFlag500V;
inline constexpr std::uint8_t kAdjustable = sim::kFlagAdjustable | sim::kFlag10A;
inline constexpr std::uint8_t kLineMonitor = sim::kFlagLineMonitor;

// The flags of a supply that sets this mains system (445: adjustable output).
inline std::uint8_t supplyFlags(bool lineMonitor, int system)
{
    const std::uint8_t output = system == 445 ? kAdjustable : system == 500 ? kFixed500 : kFixed400;
    return output | (lineMonitor ? kLineMonitor : 0);
}

struct WindowFixture {
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<sim::PtyServer> supply;
    QStringList errors;

    Tlcd& lcd() const { return windows->lcd; }

    void start()
    {
        stop();
        windows = std::make_unique<ProgramWindows>();
        lcd().reportError = [this](const QString& text) { errors << text; };
        // The machine's own serial ports play no part.
        lcd().findPorts = [] { return std::vector<PortDescription>{}; };
        lcd().refreshPortList();
        QVERIFY(QTest::qWaitForWindowExposed(&lcd()));
        // The start-up tick sets voltage_system; let it pass before a test goes on.
        QTRY_VERIFY(!timer("Timer2")->isActive());
    }
    void stop()
    {
        errors.clear();
        windows.reset();
        supply.reset();
    }

    template <typename T> T* child(const char* name) const
    {
        T* found = lcd().findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(name); }
    QTimer* timer(const char* name) const { return child<QTimer>(name); }
    // The text of a field or a label.
    QString textOf(const char* name) const
    {
        if (auto* f = lcd().findChild<QLineEdit*>(QString::fromLatin1(name)))
            return f->text();
        return child<QLabel>(name)->text();
    }
    // Clicks a button and lets an exchange it starts run to its end on the
    // event loop.
    void click(const char* button) const
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        waitForExchanges();
    }
    void waitForExchanges() const { QTRY_VERIFY_WITH_TIMEOUT(lcd().idle(), 10000); }

    // Names of the warning marks now shown.
    QStringList shownMarks() const
    {
        QStringList shown;
        for (const char* name : kMarkNames) {
            if (!child<QLabel>(name)->isHidden())
                shown << QString::fromLatin1(name);
        }
        return shown;
    }

    // Types into a field as the user does, at the end of its text.
    void type(const char* name, const QString& keys) const
    {
        QLineEdit* f = field(name);
        f->setFocus();
        f->end(false);
        QTest::keyClicks(f, keys);
    }

    // Replaces a field's whole text by typing, as the user does after
    // selecting it; no keys deletes it.
    void retype(const char* name, const QString& keys) const
    {
        QLineEdit* f = field(name);
        f->setFocus();
        f->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(f, Qt::Key_Delete);
        else
            QTest::keyClicks(f, keys);
    }

    // Serves a simulated supply and selects the COM number whose device it is.
    void serveSupply(sim::SimulatedSupply supplied, sim::FaultPlan faults = {}, int comNumber = 1)
    {
        supply = std::make_unique<sim::PtyServer>(std::move(supplied),
                                                  sim::ServerOptions{false, faults, {}});
        std::string error;
        QVERIFY2(supply->start(&error), error.c_str());
        PortMap ports;
        ports.map(comNumber, supply->devicePath());
        lcd().setPortMap(ports);
        child<QComboBox>("comport")->setCurrentIndex(comNumber - 1);
    }

    // Loads from a supply with these identification flags, so the window
    // holds what such a supply reports (line monitor, output, mains system)
    // as after the technician's Load.
    void loadFrom(std::uint8_t flags)
    {
        sim::SupplyModel model;
        model.flags = flags;
        serveSupply(sim::SimulatedSupply(model));
        click("Button1");
        QVERIFY(!timer("Timer1")->isActive());  // the exchange went through
    }
};

}  // namespace ro400::testing
