// The exchange engine's line pumped from Qt's event loop, against the
// simulated supply on a real pseudo-terminal: the try ends with the reply
// the engine reads, and the loop keeps running other events meanwhile.
#include <QtTest>
#include <memory>

#include "eventloop/engine_driver.h"
#include "exchange/line_pump.h"
#include "serial/terminal_transport.h"
#include "sim/pty_server.h"

using namespace ro400;
using namespace ro400::sim;

namespace {

// Recorder stands in for the engine's client and logs each callback as a line of text in heard, so
// a test can compare the whole sequence at once. It always agrees to begin a try, and after
// identification it always asks for a read-out; port must be set before the engine starts, since
// portForTry hands it to the engine.
struct Recorder : exchange::RoadClient {
    std::string port;
    QStringList heard;
    bool tryBegins(exchange::Road) override { return true; }
    std::string portForTry() override { return port; }
    void identificationMissing(const Bytes& reply) override
    {
        heard << QString("no identification (%1 bytes)").arg(reply.size());
    }
    exchange::NextStep identified(const Identification&, exchange::Road) override
    {
        heard << "identified";
        return exchange::NextStep::readOut();
    }
    bool readoutReceived(const Bytes& reply) override
    {
        heard << QString("read-out (%1 bytes)").arg(reply.size());
        return true;
    }
};

}  // namespace

class TestEngineDriver : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a fault the simulated supply applies with the callbacks expected. A clean
    // supply gives identification and then a 31-byte read-out; a silent one gives an empty reply;
    // a split one gives 2 bytes and no identification.
    void aLoadEndsWithWhatTheSupplySent_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("clean") << int(Fault::None)
                               << QStringList{"identified", "read-out (31 bytes)"};
        QTest::newRow("silent") << int(Fault::Silence)
                                << QStringList{"no identification (0 bytes)"};
        QTest::newRow("split") << int(Fault::Split) << QStringList{"no identification (2 bytes)"};
    }
    void aLoadEndsWithWhatTheSupplySent()
    {
        QFETCH(int, fault);
        QFETCH(QStringList, heard);
        // run resets the client first, so heard holds only this row's callbacks.
        run(FaultPlan{Fault(fault), 1});
        QCOMPARE(client.heard, heard);
    }

    // The window repaints during the exchange: the loop runs other events.
    void otherEventsRunDuringTheExchange()
    {
        int ticksDuringExchange = 0;
        QTimer paint;
        paint.setInterval(10);
        // engineBusy is added as 0 or 1, so only ticks seen while the engine was last known busy
        // are counted; ticks before start or after the end add nothing.
        connect(&paint, &QTimer::timeout, [&] { ticksDuringExchange += engineBusy; });
        paint.start();
        // A silent supply is used because the expected result is an empty reply, so the try has to
        // wait on the line, and the timer gets a chance to tick during that wait.
        run(FaultPlan{Fault::Silence, 1});
        QVERIFY(ticksDuringExchange > 0);
    }

private:
    Recorder client;
    bool engineBusy = false;

    void run(FaultPlan plan)
    {
        // Assigning a default Recorder clears heard from the previous row; port is set again
        // below.
        client = {};
        PtyServer server(SimulatedSupply(), ServerOptions{true, plan, {}});
        std::string error;
        // QVERIFY2 returns from run on failure, so nothing below runs against a server that did
        // not start.
        QVERIFY2(server.start(&error), error.c_str());

        const exchange::SteadyClock clock;
        TerminalTransport line;
        client.port = server.devicePath();
        exchange::ExchangeEngine engine(line, clock, client);
        exchange::LinePump pump(engine, line, clock);
        // The engine, pump and driver share one line and one clock. The driver asks the pump when
        // to wake next and tells it to pump; the lambdas hold pump by reference, so they stay
        // valid only while run is on the stack.
        EngineDriver driver(clock, line, [&] { return pump.wakeAt(); }, [&] { pump.pump(); });
        engine.start(exchange::Road::Load);
        // Set before follow so the paint timer counts from the first pumped step.
        engineBusy = engine.busy();
        driver.follow();
        // The event loop runs until the driver has pumped the try to its end.
        QEventLoop loop;
        connect(&driver, &EngineDriver::pumped, &loop, [&] {
            engineBusy = engine.busy();
            if (!engineBusy)
                loop.quit();
        });
        // If the try already ended inside start, no pumped signal would quit the loop, so the loop
        // is entered only while the engine is busy.
        if (engine.busy())
            loop.exec();
        QVERIFY(!engine.busy());
    }
};

// QTEST_GUILESS_MAIN gives a core application, so timers and the event loop run without any
// widgets.
QTEST_GUILESS_MAIN(TestEngineDriver)
#include "test_engine_driver.moc"
