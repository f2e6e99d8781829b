// The simulated supply's store-other fault: the write is acknowledged, but
// the supply keeps another operating-hours threshold; and its stale-read-out
// fault: the identification answer runs on into a read-out of other hours.
#include <QTest>
#include <algorithm>

#include "sim/faults.h"

using namespace ro400::sim;

class TestSimFaults : public QObject {
    Q_OBJECT

private slots:
    void storeOtherKeepsAnotherThreshold_data()
    {
        QTest::addColumn<uint>("sent");
        QTest::addColumn<uint>("kept");
        QTest::newRow("factory") << 5000u << 5001u;
        // Both rows fit the rule of sent plus one, wrapped past six digits: 5000 gives 5001, and
        // 999999 gives 0.
        QTest::newRow("wraps at six digits") << 999999u << 0u;
    }
    void storeOtherKeepsAnotherThreshold()
    {
        QFETCH(uint, sent);
        QFETCH(uint, kept);
        StoredConfig config;
        config.operatingHours = sent;
        const StoredConfig stored = withStorageFault(config);
        QCOMPARE(stored.operatingHours, kept);
        // The sent threshold is put back into a copy so that the whole-struct comparison checks
        // every other field unchanged.
        StoredConfig rest = stored;
        rest.operatingHours = sent;
        QCOMPARE(rest, config);  // nothing else changes
    }

    void staleReadOutFollowsFiftyBytesOfIdentification()
    {
        const SimulatedSupply supply;
        const Bytes id = supply.identificationReply().bytes;
        // The read-out comes from a second supply that holds staleConfig of the first one's
        // config. With the default config that gives 999 hours, as checked below.
        const SimulatedSupply other(supply.model(), staleConfig(supply.config()));
        const Bytes readOut = other.readOutReply().bytes;
        const Bytes sent = identificationWithStaleReadOut(id, readOut);
        // The size shows that the read-out starts exactly at kStaleReadOutAt and ends the answer.
        // The two equal checks show the identification bytes lead and the read-out follows
        // unchanged.
        QCOMPARE(sent.size(), kStaleReadOutAt + readOut.size());
        QVERIFY(std::equal(id.begin(), id.end(), sent.begin()));
        QVERIFY(std::equal(readOut.begin(), readOut.end(), sent.begin() + kStaleReadOutAt));
        QCOMPARE(other.config().operatingHours, 999u);
        StoredConfig holds999;
        holds999.operatingHours = 999;
        // staleConfig does not always give 999: a config that already holds 999 hours is moved to
        // 998.
        QCOMPARE(staleConfig(holds999).operatingHours, 998u);
        QCOMPARE(faultFromName("stale-read-out"), std::optional<Fault>(Fault::StaleReadOut));
    }

    void storeOtherIsNamed()
    {
        QCOMPARE(faultFromName("store-other"), std::optional<Fault>(Fault::StoreOther));
        QCOMPARE(std::string(faultName(Fault::StoreOther)), std::string("store-other"));
    }
};

QTEST_GUILESS_MAIN(TestSimFaults)
#include "test_sim_faults.moc"
