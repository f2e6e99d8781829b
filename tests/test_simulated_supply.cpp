/*
 * Tests the simulated supply's replies to identification (FF FF), read-out (F8) and write (F1 plus
 * 15 bytes) requests. It also tests how the supply cuts a chunked byte stream into recorded
 * requests, and how content faults alter a finished reply. Each test builds a SimulatedSupply from
 * a SupplyModel and, where needed, a StoredConfig, feeds bytes through receive, then compares the
 * reply bytes, checkIndex, config() or requests(). The local helpers turn the spaced hex text of
 * the data rows into Bytes and back, and compute XOR check bytes.
 */
#include <QtTest>

#include "tests/example_supply_config.h"

#include "sim/faults.h"
#include "sim/simulated_supply.h"

using namespace ro400::sim;

namespace {

Bytes hex(const char* text)
{
    // Spaces are removed first, so the spaced form used in the data rows, such as "E4 03", gives
    // the same bytes as "E403".
    const QByteArray b = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    return Bytes(b.begin(), b.end());
}

QByteArray asHex(const Bytes& b)
{
    // The output is uppercase with one space between bytes, matching the literal form of the data
    // rows: {0xE4, 0x03} gives "E4 03".
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()))
        .toHex(' ')
        .toUpper();
}

std::uint8_t xorOf(const Bytes& b, int first, int last)
{
    std::uint8_t x = 0;
    // Both ends are inclusive. If first is greater than last, the result is 0.
    for (int i = first; i <= last; ++i)
        x ^= b[i];
    return x;
}

// A write message with a correct check byte over offsets 1 to 13.
Bytes writeMessage(Bytes m)
{
    // The check byte leaves out offset 0 (the F1 code) and offset 15. For the factory message,
    // 00^50^00^CC^C0^20^00^00^00^40^01^E2^1E gives C1. The message must hold at least 15 bytes.
    m[14] = xorOf(m, 1, 13);
    return m;
}

}  // namespace

class TestSimulatedSupply : public QObject {
    Q_OBJECT
private slots:
    void identificationCarriesTheFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("reply");
        // In each row the fourth byte is the XOR of the first three: E4^03^85 = 62, E4^03^18 = FF
        // and E4^03^87 = 60.
        QTest::newRow("KTM 10 A 400 V") << 0x85 << QByteArray("E4 03 85 62");
        QTest::newRow("KTAN 20 A") << 0x18 << QByteArray("E4 03 18 FF");
        QTest::newRow("KTM 10 A 500 V") << 0x87 << QByteArray("E4 03 87 60");
    }
    void identificationCarriesTheFlags()
    {
        QFETCH(int, flags);
        QFETCH(QByteArray, reply);
        SupplyModel model;
        model.flags = static_cast<std::uint8_t>(flags);
        SimulatedSupply supply(model);
        // The two FF bytes form one identification request, and it gets exactly one reply.
        const auto replies = supply.receive({0xFF, 0xFF});
        QCOMPARE(replies.size(), std::size_t(1));
        QCOMPARE(asHex(replies[0].bytes), reply);
    }

    // The read-out of a known configuration, byte for byte.
    void readOutOfAKnownConfiguration()
    {
        // Uses the default model, whose identification carries flags 0x85 (see the oversize test),
        // with line monitor, so the check byte sits at 13 and the closing pair E4 02 ends a
        // 31-byte reply.
        SimulatedSupply supply({}, exampleSupplyConfig());
        const Reply r = supply.receive({0xF8}).at(0);
        QCOMPARE(asHex(r.bytes), QByteArray("01 23 45 12 83 DC 3F 38 C0 80 81 C4 3C 14 31 2E 30 37 "
                                            "00 00 00 00 00 00 00 00 00 00 00 E4 02"));
        // checkIndex tells the fault code where the check byte lies. Its value moves with the
        // model.
        QCOMPARE(r.checkIndex, 13);
    }

    void readOutTailForms_data()
    {
        QTest::addColumn<bool>("lineMonitor");
        QTest::addColumn<bool>("outputVoltage");
        QTest::addColumn<bool>("secondVersion");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("checkIndex");
        QTest::addColumn<int>("tailStart");
        QTest::addColumn<QByteArray>("tail");  // from tailStart to the end
        // Output-voltage bytes add 2 to the length and the second version adds 4, giving 31, 33,
        // 35 and 37. Leaving out the line monitor moves the check byte from 13 to 11 and the tail
        // from 29 to 27.
        QTest::newRow("form 1") << true << false << false << 31 << 13 << 29 << QByteArray("E4 02");
        QTest::newRow("form 2") << true << true << false << 33 << 13 << 29
                                << QByteArray("24 00 E4 02");
        QTest::newRow("form 3") << true << false << true << 35 << 13 << 29
                                << QByteArray("01 00 02 03 E4 02");
        QTest::newRow("form 4") << true << true << true << 37 << 13 << 29
                                << QByteArray("24 00 01 00 02 03 E4 02");
        // Without line monitor and output voltage the closing pair stands at
        // 27 and is repeated so the reply reaches the 31 bytes a read-out needs.
        QTest::newRow("form 5") << false << false << false << 31 << 11 << 27
                                << QByteArray("E4 02 E4 02");
        QTest::newRow("form 6") << false << true << false << 31 << 11 << 27
                                << QByteArray("24 00 E4 02");
        // This row gives the same bytes as form 6, so asking for the second version without a line
        // monitor changes nothing.
        QTest::newRow("second version needs a line monitor")
            << false << true << true << 31 << 11 << 27 << QByteArray("24 00 E4 02");
    }
    void readOutTailForms()
    {
        QFETCH(bool, lineMonitor);
        QFETCH(bool, outputVoltage);
        QFETCH(bool, secondVersion);
        QFETCH(int, length);
        QFETCH(int, checkIndex);
        QFETCH(int, tailStart);
        QFETCH(QByteArray, tail);
        SupplyModel model;
        // In these tests 0x85 and 0x05, like 0x98 and 0x18 in the write rows, are paired as with
        // and without line monitor. They differ only in bit 0x80.
        model.flags = lineMonitor ? 0x85 : 0x05;
        model.outputVoltageBytes = outputVoltage;
        model.secondVersion = secondVersion;
        const Reply r = SimulatedSupply(model).readOutReply();
        QCOMPARE(int(r.bytes.size()), length);
        QCOMPARE(r.checkIndex, checkIndex);
        // Unlike the write message, the read-out's check byte covers every byte from offset 0 up
        // to the one before it.
        QCOMPARE(r.bytes[checkIndex], xorOf(r.bytes, 0, checkIndex - 1));
        // The four bytes right after the check byte are the same in every form.
        QCOMPARE(asHex(Bytes(r.bytes.begin() + checkIndex + 1, r.bytes.begin() + checkIndex + 5)),
                 QByteArray("31 2E 30 37"));
        QCOMPARE(asHex(Bytes(r.bytes.begin() + tailStart, r.bytes.end())), tail);
    }

    void invertAvailableSetsBit20()
    {
        SupplyModel model;
        model.invertAvailable = true;
        const Reply r = SimulatedSupply(model).readOutReply();
        QCOMPARE(int(r.bytes[10]), 0x21);
    }

    // A write is stored in the supply's own form and comes back in the read-out.
    void writeIsStoredAndReadBack_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("outputVoltage");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("readOutHead");  // bytes 0 to the check byte
        QTest::addColumn<int>("minOffset");
        QTest::addColumn<int>("maxOffset");
        QTest::addColumn<QByteArray>("outputVoltageBytes");
        // In the stored form, message offsets 4 to 6 come back at read-out offsets 5 to 3, though
        // not always byte for byte (0x20 reads back as 02 here). Offsets 7 to 13 move down by one,
        // and the read-out's own check byte follows. Without a line monitor, message offsets 12
        // and 13 are left out.
        QTest::newRow("factory settings, 400 V")
            << 0x85 << true << QByteArray("F1 00 50 00 CC C0 20 00 00 00 40 01 E2 1E C1 28")
            << QByteArray("00 50 00 02 C0 CC 00 00 00 40 01 E2 1E E3") << -30 << 30
            << QByteArray("24 00");
        QTest::newRow("adjustable without line monitor")
            << 0x18 << true << QByteArray("F1 99 99 99 FA 00 00 00 00 00 00 00 00 00 63 5A")
            << QByteArray("99 99 99 00 00 FA 00 00 00 00 00 63") << -30 << 30
            << QByteArray("29 00");
        QTest::newRow("adjustable with line monitor, limits both ways")
            << 0x98 << true << QByteArray("F1 00 00 07 F5 89 99 FF FF FF FF 9F 97 69 00 0A")
            << QByteArray("00 00 07 99 89 F5 FF FF FF FF 9F 97 69 83") << -105 << 105
            << QByteArray("21 00");
        QTest::newRow("500 V system")
            << 0x87 << false << QByteArray("F1 00 01 20 B4 41 20 07 38 40 80 06 B0 50 00 5A")
            << QByteArray("00 01 20 12 40 B4 07 38 40 80 06 B0 50 DE") << -80 << 80 << QByteArray();
    }
    void writeIsStoredAndReadBack()
    {
        QFETCH(int, flags);
        QFETCH(bool, outputVoltage);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, readOutHead);
        QFETCH(int, minOffset);
        QFETCH(int, maxOffset);
        QFETCH(QByteArray, outputVoltageBytes);
        SupplyModel model;
        model.flags = static_cast<std::uint8_t>(flags);
        model.outputVoltageBytes = outputVoltage;
        StoredConfig before;
        before.operatingHours = 1;
        SimulatedSupply supply(model, before);

        const auto ack = supply.receive(writeMessage(hex(message.constData())));
        QCOMPARE(ack.size(), std::size_t(1));
        QCOMPARE(asHex(ack[0].bytes), QByteArray("01"));
        QCOMPARE(supply.config().inputMinOffset, minOffset);
        QCOMPARE(supply.config().inputMaxOffset, maxOffset);

        const Bytes readOut = supply.receive({0xF8}).at(0).bytes;
        // The head text has one space between bytes, so the byte count is the number of spaces
        // plus one.
        const int head = readOutHead.count(' ') + 1;
        QCOMPARE(asHex(Bytes(readOut.begin(), readOut.begin() + head)), readOutHead);
        if (!outputVoltageBytes.isEmpty()) {
            // The output-voltage pair sits at 29 with a line monitor and at 27 without one, the
            // same as in the tail forms.
            const int at = model.lineMonitor() ? 29 : 27;
            QCOMPARE(asHex(Bytes(readOut.begin() + at, readOut.begin() + at + 2)),
                     outputVoltageBytes);
        }
    }

    void unsoundWritesAreRefusedAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("check byte off by one bit")
            << QByteArray("F1 00 50 00 CC C0 20 00 00 00 40 01 E2 1E C0 28");
        QTest::newRow("bst digit above 9")
            << QByteArray("F1 00 5A 00 CC C0 20 00 00 00 40 01 E2 1E DB 28");
        QTest::newRow("uab hundreds above 9")
            << QByteArray("F1 00 50 00 CC CA 20 00 00 00 40 01 E2 1E CB 28");
    }
    void unsoundWritesAreRefusedAndChangeNothing()
    {
        QFETCH(QByteArray, message);
        StoredConfig before;
        // A non-default hours value makes any change to the config, including a reset to defaults,
        // show up in the comparison below.
        before.operatingHours = 777;
        SimulatedSupply supply({}, before);
        const auto replies = supply.receive(hex(message.constData()));
        QCOMPARE(replies.size(), std::size_t(1));
        // A refusal is the single byte 00, where an accepted write gets 01.
        QCOMPARE(asHex(replies[0].bytes), QByteArray("00"));
        QVERIFY(supply.config() == before);
    }

    // Requests are told apart however the bytes are cut into chunks.
    void requestsAreSplitFromTheByteStream_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<bool>("idleAtEnd");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("replies");
        // A request is recorded even when it gets no reply. A text message closes on 0D, but a
        // byte message or an unfinished write closes only when lineIdle is called, and is then
        // recorded as other.
        QTest::newRow("identification in two chunks")
            << QList<QByteArray>{"FF", "FF"} << false << QStringList{"identification"} << 1;
        QTest::newRow("identification then read-out in one chunk")
            << QList<QByteArray>{"FF FF F8"} << false << QStringList{"identification", "read-out"}
            << 2;
        QTest::newRow("write in three chunks")
            << QList<QByteArray>{"F1 00 50 00", "CC C0 20 00 00 00", "40 01 E2 1E C1 28"} << false
            << QStringList{"write"} << 1;
        QTest::newRow("text message")
            << QList<QByteArray>{"52 45 4D 0D"} << false << QStringList{"text"} << 0;
        QTest::newRow("byte message ends when the line is quiet")
            << QList<QByteArray>{"80 54"} << true << QStringList{"other"} << 0;
        QTest::newRow("half a write is dropped when the line is quiet")
            << QList<QByteArray>{"F1 00 50"} << true << QStringList{"other"} << 0;
        QTest::newRow("FF and something else is no identification")
            << QList<QByteArray>{"FF 12"} << true << QStringList{"other"} << 0;
        // Without a quiet line, the two bytes stay held back as a started request, and nothing is
        // recorded.
        QTest::newRow("unfinished request waits")
            << QList<QByteArray>{"F1 00"} << false << QStringList{} << 0;
    }
    void requestsAreSplitFromTheByteStream()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, idleAtEnd);
        QFETCH(QStringList, kinds);
        QFETCH(int, replies);
        SimulatedSupply supply;
        int answered = 0;
        Bytes all;
        // Replies are summed over every receive call, because the reply to a request comes with
        // the chunk that completes it, not the first one.
        for (const QByteArray& chunk : chunks) {
            const Bytes bytes = hex(chunk.constData());
            all.insert(all.end(), bytes.begin(), bytes.end());
            answered += static_cast<int>(supply.receive(bytes).size());
        }
        if (idleAtEnd)
            supply.lineIdle();
        QStringList seen;
        Bytes recorded;
        for (const Request& r : supply.requests()) {
            seen << requestKindName(r.kind);
            recorded.insert(recorded.end(), r.bytes.begin(), r.bytes.end());
        }
        QCOMPARE(seen, kinds);
        QCOMPARE(answered, replies);
        // Joined together, the recorded requests must equal the input exactly, so splitting
        // neither drops nor repeats bytes. The check is skipped when nothing was recorded, because
        // held-back bytes are not in requests().
        if (!kinds.isEmpty())
            QCOMPARE(asHex(recorded), asHex(all));
    }

    void contentFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("reply");
        // For this identification, the wrong-check fault turns the check byte 62 into 63.
        QTest::newRow("wrong check, identification") << "wrong-check"
                                                     << "FF FF" << QByteArray("E4 03 85 63");
        QTest::newRow("bad ack") << "bad-ack"
                                 << "F1 00 50 00 CC C0 20 00 00 00 40 01 E2 1E C1 28"
                                 << QByteArray("02");
        // Bad-ack changes only the acknowledgement, turning 01 into 02. Other replies, and any
        // timing fault such as split, keep their bytes.
        QTest::newRow("bad ack leaves identification") << "bad-ack"
                                                       << "FF FF" << QByteArray("E4 03 85 62");
        QTest::newRow("timing faults keep the bytes") << "split"
                                                      << "FF FF" << QByteArray("E4 03 85 62");
    }
    void contentFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, request);
        QFETCH(QByteArray, reply);
        SimulatedSupply supply;
        // at(0) throws if there is no reply, so every request in these rows must complete in one
        // receive call.
        const Reply r = supply.receive(hex(request.toLatin1().constData())).at(0);
        // The optional returned by faultFromName is dereferenced without a check, so each fault
        // name in the data must be known.
        QCOMPARE(asHex(withContentFault(r, *faultFromName(fault.toStdString())).bytes), reply);
    }

    void wrongCheckHitsTheReadOutCheckByte()
    {
        SimulatedSupply supply;
        const Reply good = supply.readOutReply();
        const Reply bad = withContentFault(good, Fault::WrongCheck);
        // Exactly one byte changes, the one at the read-out's check index (13 for the default
        // model with line monitor).
        for (std::size_t i = 0; i < good.bytes.size(); ++i)
            QCOMPARE(bad.bytes[i] != good.bytes[i], i == 13);
    }

    void oversizeKeepsTheReplyAndPassesFifty()
    {
        SimulatedSupply supply;
        const Bytes sent = withContentFault(supply.identificationReply(), Fault::Oversize).bytes;
        // The oversize fault pads the reply to kOversizeLength and keeps the real identification
        // as its first four bytes.
        QCOMPARE(sent.size(), kOversizeLength);
        QCOMPARE(asHex(Bytes(sent.begin(), sent.begin() + 4)), QByteArray("E4 03 85 62"));
    }

    void garbageIsNoAnswer()
    {
        SimulatedSupply supply;
        for (const Reply& r : {supply.identificationReply(), supply.readOutReply()}) {
            const Bytes g = withContentFault(r, Fault::Garbage).bytes;
            QCOMPARE(g.size(), r.bytes.size());
            // Garbage keeps the length but starts neither like an identification (E4) nor like an
            // acknowledgement (01). It also never ends with the read-out's closing pair E4 02, so
            // no reply form can be recognised.
            QVERIFY(g[0] != 0xE4 && g[0] != 0x01);
            QVERIFY(!(g[g.size() - 2] == 0xE4 && g.back() == 0x02));
        }
    }
};

QTEST_APPLESS_MAIN(TestSimulatedSupply)
#include "test_simulated_supply.moc"
