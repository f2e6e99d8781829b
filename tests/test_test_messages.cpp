/*
 * Tests the two builders of operator test messages. textTestMessage passes text through byte for
 * byte and appends a carriage return. byteTestMessage reads two typed fields as two bytes, using a
 * per-character digit rule that also gives values for characters outside 0-9 and a-f, and returns
 * an echo of both values in decimal. The data rows cover empty, overlong, mixed-case and non-hex
 * fields.
 */
#include <QtTest>

#include "device/test_messages.h"

using namespace ro400;

class TestTestMessages : public QObject {
    Q_OBJECT
private slots:
    void textMessage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("start-up content") << QByteArray("REM") << QByteArray("REM\r");
        QTest::newRow("five letters") << QByteArray("ABCDE") << QByteArray("ABCDE\r");
        // Even empty text is sent, as a lone carriage return.
        QTest::newRow("empty") << QByteArray() << QByteArray("\r");
        // The length is given explicitly, so the embedded zero byte survives both in the data and
        // in the string_view built from it.
        QTest::newRow("8-bit and zero bytes pass")
            << QByteArray("\xE4\0z", 3) << QByteArray("\xE4\0z\r", 4);
    }
    void textMessage()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, message);
        const auto bytes = textTestMessage(std::string_view(text.constData(), text.size()));
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())),
            message);
    }

    void byteMessage_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("byte1");
        QTest::addColumn<int>("byte2");
        QTest::addColumn<QString>("echo");
        // The echo is the two decimal values with five spaces between them.
        QTest::newRow("start-up contents") << "80"
                                           << "54" << 0x80 << 0x54 << "128     84";
        QTest::newRow("ff and 00") << "ff"
                                   << "00" << 0xFF << 0x00 << "255     0";
        QTest::newRow("upper case") << "AB"
                                    << "Cd" << 0xAB << 0xCD << "171     205";
        QTest::newRow("empty fields") << ""
                                      << "" << 0 << 0 << "0     0";
        QTest::newRow("one digit") << "8"
                                   << "f" << 0x08 << 0x0F << "8     15";
        // Only the first two characters of a field count: "123" gives 0x12, and "4567" gives 0x45.
        QTest::newRow("only two digits read") << "123"
                                              << "4567" << 0x12 << 0x45 << "18     69";
        // Any other character counts by the same rule as the digits: below
        // ":" its code minus 0x30, else its code minus 87, in byte arithmetic.
        QTest::newRow("g and x run past f") << "g1"
                                            << "x " << 0x01 << 0x00 << "1     0";
        // 'g' gives 16 in the low place: 0*16 + 16 = 0x10. '/' gives -1, so 1*16 - 1 = 0x0F.
        QTest::newRow("0g") << "0g"
                            << "1/" << 0x10 << 0x0F << "16     15";
        // ':' is not below ':', so it gives 0x3A - 87 = -29. Then 1*16 - 29 = -13, which is 0xF3,
        // and '/' followed by '0' gives -16, which is 0xF0.
        QTest::newRow("colon above 9") << "1:"
                                       << "/0" << 0xF3 << 0xF0 << "243     240";
        QTest::newRow("upper case beyond F as lower") << "0G"
                                                      << "Z0" << 0x10 << 0x30 << "16     48";
        // A single character is the whole value: '/' gives 0x2F - 0x30 = -1, which is 0xFF.
        QTest::newRow("one non-digit character") << "/"
                                                 << "g" << 0xFF << 0x10 << "255     16";
    }
    void byteMessage()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, byte1);
        QFETCH(int, byte2);
        QFETCH(QString, echo);
        // The echo is compared as text, so its spacing is part of the format.
        const ByteTestMessage m = byteTestMessage(first.toStdString(), second.toStdString());
        QCOMPARE(m.bytes.size(), std::size_t(2));
        QCOMPARE(int(m.bytes[0]), byte1);
        QCOMPARE(int(m.bytes[1]), byte2);
        QCOMPARE(QString::fromStdString(m.echo), echo);
    }
};

QTEST_APPLESS_MAIN(TestTestMessages)
#include "test_test_messages.moc"
