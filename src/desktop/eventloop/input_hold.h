#pragma once
// Holds the user's input to the program's windows while an exchange is on
// the line and hands it on, in order, once it has ended: a key typed into
// a field during a Load reaches the field after the read-out has filled
// it, and a click made meanwhile runs after the exchange, as on a window
// that waits for its line. Only input is held; the windows repaint and
// their timers tick.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace ro400 {

class InputHold final : public QObject {
public:
    // holding: whether input is to be held now (an exchange on the line).
    explicit InputHold(std::function<bool()> holding, QObject* parent = nullptr);
    ~InputHold() override;

    // Hands the input held so far on to where it was going, once holding
    // has ended; input that starts an exchange again holds the rest anew.
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::function<bool()> holding_;
    std::vector<Held> held_;
};

}  // namespace ro400
