// The simulated supply's store-other fault: the write is acknowledged, but
// the supply keeps another operating-hours threshold.
#include <QTest>

#include "faults.h"

using namespace ro400::sim;

class TestSimFaults : public QObject {
    Q_OBJECT

private slots:
    void storeOtherKeepsAnotherThreshold_data()
    {
        QTest::addColumn<uint>("sent");
        QTest::addColumn<uint>("kept");
        QTest::newRow("factory") << 5000u << 5001u;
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
        StoredConfig rest = stored;
        rest.operatingHours = sent;
        QCOMPARE(rest, config);  // nothing else changes
    }

    void storeOtherIsNamed()
    {
        QCOMPARE(faultFromName("store-other"), std::optional<Fault>(Fault::StoreOther));
        QCOMPARE(std::string(faultName(Fault::StoreOther)), std::string("store-other"));
    }
};

QTEST_GUILESS_MAIN(TestSimFaults)
#include "test_sim_faults.moc"
