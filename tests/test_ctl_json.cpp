// ro400ctl's JSON text against QJsonDocument's, which --json and the
// station's log wrote before: the same values give the same bytes.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "tools/ro400ctl/json_value.h"

using namespace ro400::ctl;

namespace {

// Checks that ro400ctl's own JSON writer gives, byte for byte, the text QJsonDocument gives for
// the same value, in both compact and indented form. asQt rebuilds a json::Value as a QJsonValue
// by visiting its variant and recursing into arrays and objects. sameTextAsQt wraps that in a
// document and compares both texts row by row, and a second test checks what happens to a key
// written twice.
QJsonValue asQt(const json::Value& value)
{
    // Any alternative not matched by the earlier branches falls to the last one and is read as an
    // object through members().
    return std::visit(
        [](const auto& v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return QJsonValue::Null;
            else if constexpr (std::is_same_v<T, bool>)
                return v;
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return qint64(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return QString::fromStdString(v);
            else if constexpr (std::is_same_v<T, json::Array>) {
                QJsonArray array;
                for (const json::Value& item : v.items())
                    array.append(asQt(item));
                return array;
            } else {
                QJsonObject object;
                for (const auto& [key, member] : v.members())
                    object[QString::fromStdString(key)] = asQt(member);
                return object;
            }
        },
        value.data());
}

// The explicit size keeps an embedded NUL, as in the "nul \0 inside" row, instead of ending the
// text there.
QByteArray bytes(const std::string& text) { return QByteArray(text.data(), qsizetype(text.size())); }

}  // namespace

// Registering the type lets a QTest data column hold json::Value.
Q_DECLARE_METATYPE(json::Value)

class TestCtlJson : public QObject {
    Q_OBJECT

private slots:
    void sameTextAsQt_data()
    {
        QTest::addColumn<json::Value>("value");
        QTest::newRow("empty object") << json::Value(json::Object{});
        QTest::newRow("empty array") << json::Value(json::Array{});
        QTest::newRow("a report") << json::Value(json::Object{
            {"command", "identify"}, {"ok", true}, {"status", 0}, {"model", "KTM 400/24-10"},
            {"line_monitor", true}, {"mains_system", 400}, {"error", nullptr}});
        // The keys are given out of order; both writers must sort them by byte value, for example
        // "Capital" (0x43) before "_u" (0x5F) before "a", with "a" before "a b".
        QTest::newRow("keys sorted as bytes") << json::Value(json::Object{
            {"zeta", 1}, {"alpha", 2}, {"Capital", 3}, {"_u", 4}, {"a b", 5}, {"a", 6}});
        QTest::newRow("nesting and empties") << json::Value(json::Object{
            {"differences",
             json::Array{json::Object{{"field", "bst"}, {"left", "5000"}, {"right", nullptr}},
                         json::Array{}, json::Object{}}},
            {"same", false}, {"read_back", json::Object{}}});
        // -9007199254740993 is one past -2^53, where a double can no longer hold every integer.
        QTest::newRow("numbers") << json::Value(json::Array{
            0, -1, 130, std::int64_t{1234567890123}, std::int64_t{-9007199254740993}});
        QTest::newRow("escapes") << json::Value(json::Array{
            "quote \" backslash \\ slash /", "\b\f\n\r\t", std::string("\x01\x1f\x7f", 3),
            std::string("nul \0 inside", 12)});
        QTest::newRow("UTF-8 kept") << json::Value(json::Object{
            {"text", "Übertragung erfolgreich! Kommunikation fehlgeschlagen – 24,5 V 😀"}});
        // Each string holds malformed or out-of-range UTF-8, and the writer must turn it into the
        // bytes Qt's conversion produces.
        QTest::newRow("bytes that are no UTF-8") << json::Value(json::Array{
            "Latin-1 \xDC" "bertragung", "cut \xE2\x82", "cut at the end \xE2", "lone \x80\xBF",
            "overlong \xC0\xAF \xE0\x80\xAF", "surrogate \xED\xA0\x80", "too high \xF4\x90\x80\x80",
            "\xF5\xFF\xFE"});
    }
    void sameTextAsQt()
    {
        QFETCH(json::Value, value);
        const QJsonValue qt = asQt(value);
        const QJsonDocument document =
            qt.isArray() ? QJsonDocument(qt.toArray()) : QJsonDocument(qt.toObject());
        QCOMPARE(bytes(json::compactText(value)), document.toJson(QJsonDocument::Compact));
        QCOMPARE(bytes(json::indentedText(value)), document.toJson(QJsonDocument::Indented));
    }

    // A key written again keeps its place and takes the new value.
    void aKeyWrittenAgainIsReplaced()
    {
        json::Object object;
        object["status"] = 0;
        object["ok"] = true;
        object["status"] = 3;
        // The expected text has a single "status", holding 3, placed after "ok" in byte order.
        QCOMPARE(bytes(json::compactText(object)), QByteArray(R"({"ok":true,"status":3})"));
    }
};

QTEST_GUILESS_MAIN(TestCtlJson)
#include "test_ctl_json.moc"
