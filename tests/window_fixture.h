#pragma once
// A main window for widget tests: shown offscreen, past its start-up tick,
// with errors collected instead of shown in a message box.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "main/lcd.h"

namespace ro400::testing {

inline const char* const kMarkNames[] = {"bst_warnung", "pgood_warnung", "fus0_warnung",
                                         "fus_warnung", "umin_warnung", "umax_warnung"};

struct WindowFixture {
    std::unique_ptr<Tlcd> window;
    QStringList errors;

    void start()
    {
        errors.clear();
        window = std::make_unique<Tlcd>();
        window->reportError = [this](const QString& text) { errors << text; };
        // The machine's own serial ports play no part.
        window->findPorts = [] { return std::vector<PortDescription>{}; };
        window->refreshPortList();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The start-up tick sets voltage_system; let it pass before a test sets it.
        QTRY_VERIFY(!window->Timer2->isActive());
    }

    template <typename T> T* child(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(name); }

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
};

}  // namespace ro400::testing
