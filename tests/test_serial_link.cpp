// The serial link against the simulated supply on a real pseudo-terminal.
#include <QProcess>
#include <QtTest>
#include <memory>

#include "sim/pty_server.h"
#include "serial/serial_link.h"

using namespace ro400;
using namespace ro400::sim;

namespace {

// The server records these two bytes as an identification request.
const Bytes kIdentification{0xFF, 0xFF};
const Bytes kReadOut{0xF8};

// Copies raw Bytes into a QByteArray so QCOMPARE can show mismatches as byte arrays.
QByteArray bytes(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}

}  // namespace

// Each test starts its own PtyServer through serve(). cleanup runs after every test and drops the
// server, so no pseudo-terminal or fault plan carries over.
class TestSerialLink : public QObject {
    Q_OBJECT

    std::unique_ptr<PtyServer> server;
    SimulatedSupply reference;  // what the served supply answers without faults

    // Every server wraps a fresh SimulatedSupply, so the only difference from reference is the
    // fault plan passed in.
    void serve(FaultPlan faults = {})
    {
        server = std::make_unique<PtyServer>(SimulatedSupply(), ServerOptions{false, faults, {}});
        std::string error;
        QVERIFY2(server->start(&error), error.c_str());
    }

private slots:
    void cleanup() { server.reset(); }

    void identificationRoundTrip()
    {
        serve();
        SerialLink link;
        QVERIFY(link.open(server->devicePath()));
        QVERIFY(link.isOpen());
        QCOMPARE(bytes(link.exchange(kIdentification)),
                 bytes(reference.identificationReply().bytes));
        QVERIFY(server->waitForRequests(1, 1000));
        QCOMPARE(server->requests(),
                 (std::vector<Request>{{RequestKind::Identification, {0xFF, 0xFF}}}));
    }

    void zeroBytesAreKept()
    {
        serve();
        SerialLink link;
        link.open(server->devicePath());
        const QByteArray reply = bytes(link.exchange(kReadOut));
        QCOMPARE(reply.size(), 31);  // the unused bytes 18 to 28 are zero
        QCOMPARE(reply, bytes(reference.readOutReply().bytes));
    }

    void aReplyOverFiftyBytesGivesFifty()
    {
        serve({Fault::Oversize, 2});
        SerialLink link;
        link.open(server->devicePath());
        const QByteArray sent =
            bytes(withContentFault(reference.identificationReply(), Fault::Oversize).bytes);
        // One exchange returns at most 50 bytes of the oversize reply.
        QCOMPARE(bytes(link.exchange(kIdentification)), sent.left(50));
        // Within one opening the rest waits for the next read ...
        QCOMPARE(bytes(link.read()), sent.mid(50));
        // ... but closing drops it, so a new opening starts clean.
        QCOMPARE(bytes(link.exchange(kIdentification)), sent.left(50));
        link.close();
        link.open(server->devicePath());
        QCOMPARE(bytes(link.exchange(kReadOut)), bytes(reference.readOutReply().bytes));
    }

    // Bytes queued before a request answer no request: the rest of an
    // over-long reply does not lead the reply to the next request.
    void leftoverBytesDoNotLeadTheNextReply()
    {
        serve({Fault::Oversize, 1});
        SerialLink link;
        link.open(server->devicePath());
        const QByteArray sent =
            bytes(withContentFault(reference.identificationReply(), Fault::Oversize).bytes);
        QCOMPARE(bytes(link.exchange(kIdentification)), sent.left(50));
        QCOMPARE(bytes(link.exchange(kReadOut)), bytes(reference.readOutReply().bytes));
    }

    void aSplitReplyGivesTheFirstPart()
    {
        FaultPlan split{Fault::Split, 1};
        split.splitGapMs = 100;  // well over the 20 ms gap, well under the 150 ms total
        serve(split);
        SerialLink link;
        link.open(server->devicePath());
        const QByteArray whole = bytes(reference.identificationReply().bytes);
        // The exchange stops at the gap and returns only the first two bytes. The rest stays
        // queued on the same opening, and read() collects it.
        QCOMPARE(bytes(link.exchange(kIdentification)), whole.left(2));
        QCOMPARE(bytes(link.read()), whole.mid(2));
    }

    void noReplyGivesAnEmptyOne_data()
    {
        // Fault is passed as int and cast back in the test, so it needs no meta-type registration.
        QTest::addColumn<int>("fault");
        QTest::newRow("silent") << int(Fault::Silence);
        QTest::newRow("too late") << int(Fault::Late);
    }
    void noReplyGivesAnEmptyOne()
    {
        QFETCH(int, fault);
        FaultPlan plan{Fault(fault), 1};
        // 600 ms lies well past the 150 ms total used in the split test, so the late reply comes
        // after exchange has already returned empty.
        plan.lateMs = 600;
        serve(plan);
        SerialLink link;
        link.open(server->devicePath());
        QCOMPARE(bytes(link.exchange(kIdentification)), QByteArray());
        // The server still saw the request, so the empty reply comes from the supply's side and
        // not from a failed write.
        QVERIFY(server->waitForRequests(1, 1000));
    }

    // A read that timed out must not spoil the next one on the same opening.
    void readingGoesOnAfterAnEmptyReply()
    {
        serve({Fault::Silence, 1});
        SerialLink link;
        link.open(server->devicePath());
        QCOMPARE(bytes(link.exchange(kIdentification)), QByteArray());
        QCOMPARE(bytes(link.exchange(kIdentification)),
                 bytes(reference.identificationReply().bytes));
    }

    // PORT_HOLDER opens the device path and prints "open". While it holds the port, open fails,
    // exchange returns nothing and no request reaches the server. Closing its input lets it exit
    // with code 0 and release the port, after which the link opens normally.
    void aPortHeldByAnotherProgramGivesNoReply()
    {
        serve();
        QProcess holder;
        holder.start(PORT_HOLDER, {QString::fromStdString(server->devicePath())});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("open"));

        SerialLink link;
        QVERIFY(!link.open(server->devicePath()));
        QVERIFY(!link.isOpen());
        QCOMPARE(bytes(link.exchange(kIdentification)), QByteArray());
        QVERIFY(server->requests().empty());

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitCode(), 0);
        QVERIFY(link.open(server->devicePath()));
        QCOMPARE(bytes(link.exchange(kIdentification)),
                 bytes(reference.identificationReply().bytes));
    }

    // On a missing path, open fails and exchange on the unopened link simply returns empty. close
    // on a link that was never opened leaves it closed.
    void aPortThatDoesNotExistGivesNoReply()
    {
        SerialLink link;
        QVERIFY(!link.open("/dev/ro400-no-such-port"));
        QVERIFY(!link.isOpen());
        QCOMPARE(bytes(link.exchange(kIdentification)), QByteArray());
        link.close();
        QVERIFY(!link.isOpen());
    }

    // After stop, exchange on the still-open link returns empty, and once closed the same path can
    // no longer be opened.
    void aPortThatVanishesGivesNoReply()
    {
        serve();
        SerialLink link;
        link.open(server->devicePath());
        const std::string path = server->devicePath();
        server->stop();
        QCOMPARE(bytes(link.exchange(kIdentification)), QByteArray());
        link.close();
        QVERIFY(!link.isOpen());
        QVERIFY(!link.open(path));
    }

    // close may be called before any open and more than once, and the link can be reopened and
    // used afterwards.
    void closingTwiceIsHarmless()
    {
        serve();
        SerialLink link;
        link.close();  // never opened
        link.open(server->devicePath());
        link.close();
        QVERIFY(!link.isOpen());
        link.close();
        QVERIFY(!link.isOpen());
        QVERIFY(link.open(server->devicePath()));
        QCOMPARE(bytes(link.exchange(kIdentification)),
                 bytes(reference.identificationReply().bytes));
    }
};

// Creates a QCoreApplication without a GUI, which the QProcess in the port-holder test runs under.
QTEST_GUILESS_MAIN(TestSerialLink)
#include "test_serial_link.moc"
