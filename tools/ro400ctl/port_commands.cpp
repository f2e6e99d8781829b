/*
 * Lists the numbered ports and probes the present ones for a supply. runPorts writes one JSON
 * object per ComPort and prints the port table. runScan sends the identification request to each
 * present port, one after another, through probe. Each probe opens a SupplyLine, makes one
 * exchange and closes it, leaving either a decoded Identification or the reason no usable answer
 * came. The results are split into a table of answers (with a header row) and a list of silent
 * ports, both laid out by columns. The number of answers then decides between success and
 * kExitNoAnswer.
 */
#include "tools/ro400ctl/port_commands.h"

#include <algorithm>

#include "tools/ro400ctl/json_report.h"
#include "tools/ro400ctl/port_choice.h"
#include "tools/ro400ctl/supply_exchanges.h"
#include "tools/ro400ctl/supply_line.h"

namespace ro400::ctl {

namespace {

const char* kindName(PortKind kind)
{
    // PortKind::Other, and any value not listed, falls through to "other".
    switch (kind) {
    case PortKind::UsbAdapter: return "usb";
    case PortKind::AcmAdapter: return "acm";
    case PortKind::BuiltIn: return "built-in";
    case PortKind::Other: break;
    }
    return "other";
}

std::string comName(const ComPort& port) { return "COM" + std::to_string(port.number); }

// Rows of text in columns two blanks apart; the last column is not padded.
std::string columns(const std::vector<std::vector<std::string>>& rows)
{
    // Widths grow to the longest row, so rows of different lengths are fine. For example,
    // {"PORT","DEVICE"} and {"COM1","/dev/ttyUSB0"} give widths {4,12}.
    std::vector<std::size_t> width;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            width.resize(std::max(width.size(), row.size()));
            width[i] = std::max(width[i], row[i].size());
        }
    std::string text;
    for (const auto& row : rows) {
        // Every cell but the last is padded to its column width plus two blanks. "COM1" in a
        // column of width 4 gets 4-4+2 = 2 blanks.
        for (std::size_t i = 0; i < row.size(); ++i)
            text += i + 1 == row.size() ? row[i]
                                        : row[i] + std::string(width[i] - row[i].size() + 2, ' ');
        text += "\n";
    }
    return text;
}

struct ScanResult {
    const ComPort* port = nullptr;
    std::optional<Identification> id;
    std::string problem;  // why nothing usable came
};

ScanResult probe(const ComPort& port, Trace& trace)
{
    // The result points into the caller's ports vector, so that vector must outlive the results.
    ScanResult result{&port, std::nullopt, {}};
    SupplyLine line(port.device, trace);
    // When the port cannot be opened, nothing is sent and the open trouble becomes the problem
    // text.
    if (!line.open()) {
        result.problem = portTroubleMessage(line.lastOpen(), port.device);
        return result;
    }
    const Bytes reply = line.exchange(kIdentificationRequest);
    // The port is closed before the reply is judged, so decoding never holds it open.
    line.close();
    // An empty reply counts as no answer. A reply that identificationProblem objects to keeps that
    // text. Only a reply with no objection is decoded.
    if (reply.empty())
        result.problem = "no answer";
    else if (const auto problem = identificationProblem(reply))
        result.problem = *problem;
    else
        result.id = decodeIdentification(reply);
    return result;
}

}  // namespace

Outcome runPorts(const std::vector<ComPort>& ports, std::ostream& out, json::Object& json)
{
    json::Array list;
    for (const ComPort& p : ports) {
        json::Object o;
        o["port"] = jsonText(comName(p));
        o["device"] = jsonText(p.device);
        o["present"] = isPresent(p);
        o["mapped"] = p.mapped;
        // A port set only by --map has no found facts, so its kind is null.
        o["kind"] = p.found ? jsonText(kindName(p.found->kind)) : json::Value();
        o["description"] = jsonTextOrNull(portDescriptionText(p, true));
        o["serial"] = jsonTextOrNull(p.found ? p.found->serialNumber : "");
        o["physical_path"] = jsonTextOrNull(p.found ? p.found->physicalPath : "");
        list.append(o);
    }
    json["ports"] = list;
    out << portTableText(ports, "--map");
    return Outcome::success();
}

Outcome runScan(const std::vector<ComPort>& ports, Trace& trace, std::ostream& out,
                json::Object& json)
{
    // Absent ports are skipped entirely: they get neither a probe nor a JSON row.
    std::vector<ScanResult> results;
    for (const ComPort& p : ports)
        if (isPresent(p))
            results.push_back(probe(p, trace));

    // The first row is the header, which is why the answer count subtracts one.
    std::vector<std::vector<std::string>> answered{
        {"PORT", "DEVICE", "MODEL", "LINE MONITOR", "OUTPUT", "MAINS SYSTEM"}};
    std::vector<std::vector<std::string>> silent;
    json::Array list;
    for (const ScanResult& r : results) {
        json::Object o;
        o["port"] = jsonText(comName(*r.port));
        o["device"] = jsonText(r.port->device);
        o["answered"] = r.id.has_value();
        if (r.id) {
            const IdentificationFacts facts = identificationFacts(*r.id);
            addIdentification(o, facts);
            answered.push_back({comName(*r.port), r.port->device,
                                facts.model.empty() ? "not recognised" : facts.model,
                                facts.lineMonitor ? "integrated" : "not integrated", facts.output,
                                facts.mainsSystemText});
        } else {
            o["problem"] = jsonText(r.problem);
            silent.push_back({comName(*r.port), r.port->device, r.problem});
        }
        list.append(o);
    }
    // For example, a header plus two answers gives a size of 3 and a count of 2.
    const auto count = static_cast<int>(answered.size() - 1);
    json["ports"] = list;
    json["answered"] = count;

    // "No port present" and "ports present but none answered" get different texts, and both end in
    // kExitNoAnswer.
    if (results.empty()) {
        out << "no serial port present\n";
    } else {
        if (count > 0)
            out << columns(answered);
        else
            out << "no supply answered\n";
        // The silent ports are listed below the table even when some ports answered.
        if (!silent.empty())
            out << "\ndid not answer:\n" << columns(silent);
    }
    if (count == 0)
        return Outcome::failure(kExitNoAnswer,
                                results.empty() ? "no serial port present" : "no supply answered");
    return Outcome::success();
}

}  // namespace ro400::ctl
