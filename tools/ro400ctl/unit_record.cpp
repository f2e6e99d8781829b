/*
 * Formats one station unit as a printed line and as a JSON object, with local times, a UTC offset
 * worked out by hand and failure texts folded to one line; summaryLine counts the units of a run.
 */
#include "tools/ro400ctl/unit_record.h"

#include <cstdio>
#include <ctime>

#include "tools/ro400ctl/json_report.h"

namespace ro400::ctl {

namespace {

std::string localTime(std::chrono::system_clock::time_point time, const char* format)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    // strftime returns 0 when the text does not fit in 40 characters, which gives an empty string.
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

// "+02:00": the local time's distance from UTC, from the two broken-down
// times (strftime's %z gives the zone's name on Windows).
std::string utcOffset(std::chrono::system_clock::time_point time)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    std::tm utc{};
    localtime_r(&t, &local);
    gmtime_r(&t, &utc);
    // Across a year boundary tm_yday restarts, so only the year's order counts: local 00:30 on 1
    // January against UTC 23:30 on 31 December gives 1440 - 1380 + 0 = 60 minutes, "+01:00".
    const int days = local.tm_year != utc.tm_year ? (local.tm_year > utc.tm_year ? 1 : -1)
                                                  : local.tm_yday - utc.tm_yday;
    int minutes = days * 1440 + (local.tm_hour - utc.tm_hour) * 60 + local.tm_min - utc.tm_min;
    const char sign = minutes < 0 ? '-' : '+';
    minutes = minutes < 0 ? -minutes : minutes;
    char text[8];
    // Hours and minutes of the absolute value; -330 minutes gives "-05:30".
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, minutes / 60, minutes % 60);
    return text;
}

// "2024-05-02T14:03:22+02:00": the offset keeps records of a bench that
// changes to summer time in order.
std::string isoTime(std::chrono::system_clock::time_point time)
{
    return localTime(time, "%Y-%m-%dT%H:%M:%S") + utcOffset(time);
}

std::string mainsSystemText(const Identification& id)
{
    // An adjustable supply is named so even when it reports a system.
    if (id.adjustable)
        return "adjustable output";
    if (!id.systemReported)
        return "system not reported";
    return std::to_string(id.reportedSystem) + " V system";
}

// The outcome's message on one line.
std::string oneLine(std::string text)
{
    // Trailing newlines are dropped rather than turned into trailing spaces; inner ones become
    // spaces.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

std::string failureText(const UnitRecord& unit)
{
    // Read-back differences, when there are any, replace the outcome's message.
    if (unit.differences.empty())
        return oneLine(unit.outcome.message);
    std::string text = "verification failed:";
    for (const FieldDifference& d : unit.differences)
        text += (&d == &unit.differences.front() ? " " : "; ") + fieldKey(d.name)
                + " sent " + d.left + ", read back " + d.right;
    return text;
}

}  // namespace

std::string unitLine(const UnitRecord& unit)
{
    const std::string model = modelDesignation(unit.id);
    // An empty model designation reads "model not recognised".
    return "#" + std::to_string(unit.number) + "  " + localTime(unit.time, "%H:%M:%S") + "  "
           + unit.port + "  " + (model.empty() ? "model not recognised" : model) + "  "
           + mainsSystemText(unit.id) + "  "
           + (unit.outcome.ok() ? std::string("PASS") : "FAIL " + failureText(unit));
}

json::Object unitJson(const UnitRecord& unit)
{
    json::Object json;
    json["unit"] = unit.number;
    json["time"] = jsonText(isoTime(unit.time));
    json["port"] = jsonText(unit.port);
    json["device"] = jsonText(unit.device);
    json["file"] = jsonText(unit.file);
    addIdentification(json, identificationFacts(unit.id));
    json["result"] = unit.outcome.ok() ? "PASS" : "FAIL";
    json["status"] = unit.outcome.status;
    // error and read_back are JSON null, not absent, when there is nothing to give.
    json["error"] = unit.outcome.ok() ? json::Value() : jsonText(unit.outcome.message);
    json::Array differences;
    for (const FieldDifference& d : unit.differences)
        differences.append(json::Object{{"field", fieldKey(d.name)},
                                       {"label", jsonText(d.name)},
                                       {"sent", jsonTextOrNull(d.left)},
                                       {"read_back", jsonTextOrNull(d.right)}});
    json["differences"] = differences;
    json["read_back"] = unit.readBack ? json::Value(fieldsJson(*unit.readBack)) : json::Value();
    return json;
}

std::string summaryLine(int passed, int failed, int notLogged)
{
    // Only passed and failed make up the count, and notLogged is shown only above zero: one
    // passing unit gives "1 unit: 1 passed, 0 failed".
    const int units = passed + failed;
    return std::to_string(units) + (units == 1 ? " unit: " : " units: ") + std::to_string(passed)
           + " passed, " + std::to_string(failed) + " failed"
           + (notLogged > 0 ? ", " + std::to_string(notLogged) + " not logged" : std::string());
}

}  // namespace ro400::ctl
