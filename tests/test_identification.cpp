/*
 * Tests the request bytes for identification and readout, whether decodeIdentification accepts a
 * reply, the fields and designations it decodes, and refusesMainsSystem. Each data row gives the
 * reply as hex text, which hexBytes turns into bytes. The model and refusal tests first check with
 * QVERIFY that the optional holds a value before they read it, so a refused reply fails the row
 * instead of being dereferenced.
 */
#include <QtTest>

#include "device/identification.h"
#include "device/readout.h"
#include "tests/hex_bytes.h"

using namespace ro400;

class TestIdentification : public QObject {
    Q_OBJECT
private slots:
    void requests()
    {
        // toHex renders the request bytes as upper-case hex text, so the comparison reads like the
        // reply rows below.
        QCOMPARE(toHex(kIdentificationRequest), QByteArray("FFFF"));
        QCOMPARE(toHex(kReadoutRequest), QByteArray("F8"));
    }

    void acceptance_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fixed, line monitor, 10 A, 400 V") << QByteArray("E4038562") << true;
        // Bytes after the fourth do not count, but three bytes are too few (next row).
        QTest::newRow("fifth byte ignored") << QByteArray("E403856200") << true;
        QTest::newRow("check byte one bit off") << QByteArray("E4038563") << false;
        QTest::newRow("three bytes") << QByteArray("E40385") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        // This row and the next change a leading byte and also set the fourth byte so the check
        // still holds, so the refusal can only come from the fixed leading bytes.
        QTest::newRow("byte 0 not E4, check right") << QByteArray("E5038563") << false;
        QTest::newRow("byte 1 not 03, check right") << QByteArray("E4048565") << false;
        // The all-zero reply passes the check byte but fails the fixed leading bytes.
        QTest::newRow("all zero passes the check only") << QByteArray("00000000") << false;
    }
    void acceptance()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        // Only acceptance is compared here; the decoded fields are covered by model().
        QCOMPARE(decodeIdentification(hexBytes(reply.constData())).has_value(), accepted);
    }

    void model_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("lineMonitor");
        QTest::addColumn<bool>("adjustable");
        QTest::addColumn<int>("rating");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QString>("status");
        // A reported system adds two spaces and "(N V System)" after the model designation.
        QTest::newRow("E4 03 85 62")
            << QByteArray("E4038562") << true << false << 10 << true << 400 << "KTM 400/24-10"
            << "KTM 400/24-10  (400 V System)";
        // An adjustable unit that reports no system gets a status equal to its model designation,
        // with no trailing spaces.
        QTest::newRow("E4 03 18 FF")
            << QByteArray("E40318FF") << false << true << 20 << false << 400 << "KTAN 400/24-20"
            << "KTAN 400/24-20";
        QTest::newRow("E4 03 87 60, 500 V")
            << QByteArray("E4038760") << true << false << 10 << true << 500 << "KTM 400/24-10"
            << "KTM 400/24-10  (500 V System)";
        // The "L" appears only in the status text; modelDesignation leaves it out.
        QTest::newRow("fixed 20 A without line monitor has the L")
            << QByteArray("E4030BEC") << false << false << 20 << true << 500 << "KTN 400/24-20"
            << "KTN 400/24-20L  (500 V System)";
        QTest::newRow("fixed 10 A without line monitor")
            << QByteArray("E40305E2") << false << false << 10 << true << 400 << "KTN 400/24-10"
            << "KTN 400/24-10  (400 V System)";
        // A fixed-output unit that reports no system still keeps the two separating spaces, unlike
        // the adjustable row above.
        QTest::newRow("system not reported: no suffix")
            << QByteArray("E4038C6B") << true << false << 40 << false << 400 << "KTM 400/24-40"
            << "KTM 400/24-40  ";
        QTest::newRow("adjustable 40 A with line monitor")
            << QByteArray("E4039C7B") << true << true << 40 << false << 400 << "KTAM 400/24-40"
            << "KTAM 400/24-40";
        // A current rating of 0 empties both designations.
        QTest::newRow("no current rating: no designation")
            << QByteArray("E4038166") << true << false << 0 << true << 400 << ""
            << "";
    }
    void model()
    {
        QFETCH(QByteArray, reply);
        const auto id = decodeIdentification(hexBytes(reply.constData()));
        QVERIFY(id);
        QTEST(id->lineMonitor, "lineMonitor");
        QTEST(id->adjustable, "adjustable");
        QTEST(id->currentRating, "rating");
        QTEST(id->systemReported, "reported");
        // reportedSystem is compared only when the system is reported, so no value is pinned down
        // for it otherwise.
        if (id->systemReported)
            QTEST(id->reportedSystem, "system");
        QTEST(QString::fromStdString(modelDesignation(*id)), "modell");
        QTEST(QString::fromStdString(statusDesignation(*id)), "status");
    }

    void refusal_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("voltageSystem");
        QTest::addColumn<bool>("configPresent");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("refused");
        // E4 03 87 60: fixed output, line monitor, 500 V reported.
        QTest::newRow("400 V file sent to 500 V supply")
            << QByteArray("E4038760") << 400 << true << false << true;
        QTest::newRow("a Load is never refused")
            << QByteArray("E4038760") << 400 << true << true << false;
        QTest::newRow("same system") << QByteArray("E4038760") << 500 << true << false << false;
        QTest::newRow("fields read from the supply")
            << QByteArray("E4038760") << 400 << false << false << false;
        QTest::newRow("500 V file sent to 400 V supply")
            << QByteArray("E4038562") << 500 << true << false << true;
        QTest::newRow("no line monitor") << QByteArray("E4030BEC") << 400 << true << false << false;
        QTest::newRow("system not reported")
            << QByteArray("E4038C6B") << 500 << true << false << false;
        QTest::newRow("adjustable output")
            << QByteArray("E4039F78") << 400 << true << false << false;
    }
    void refusal()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, voltageSystem);
        QFETCH(bool, configPresent);
        QFETCH(bool, loading);
        const auto id = decodeIdentification(hexBytes(reply.constData()));
        QVERIFY(id);
        QTEST(refusesMainsSystem(*id, voltageSystem, configPresent, loading), "refused");
    }
};

QTEST_APPLESS_MAIN(TestIdentification)
#include "test_identification.moc"
