// Fault soak: thousands of Load (identification + read-out) and Send
// (identification + write) exchanges of the program's exchange engine
// through the terminal line and a real pseudo-terminal to the simulated
// supply, each with a fault picked at random, checking after each that the
// engine makes of it what the link bounds and message checks say, and that
// memory and open descriptors stay flat. Not a test: run it by hand
// or from make soak.
//
//   fault_soak [--count N] [--seed S]
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

#include "device/identification.h"
#include "device/readout.h"
#include "device/write_message.h"
#include "bench/process_usage.h"
#include "exchange/exchange_engine.h"
#include "sim/pty_server.h"
#include "serial/blocking_driver.h"
#include "serial/terminal_transport.h"
#include "bench/soak_expectation.h"

using namespace ro400;
using namespace ro400::bench;

namespace {

// Pairs a printable name with a simulated supply model; main serves the models of kModels one
// after another, each for an equal share of the run.
struct SoakModel {
    const char* name;
    sim::SupplyModel model;
};

// Sets the four attributes the soak varies and leaves every other field of the model at its
// default; the flags byte is passed through as given.
sim::SupplyModel supplyModel(std::uint8_t flags, bool outputVoltage, bool secondVersion,
                             bool invert)
{
    sim::SupplyModel m;
    m.flags = flags;
    m.outputVoltageBytes = outputVoltage;
    m.secondVersion = secondVersion;
    m.invertAvailable = invert;
    return m;
}

// Five models, served in this order: with the default 2000 exchanges each one handles 400 of them.
const SoakModel kModels[] = {
    {"KTM 400/24-10, 400 V", supplyModel(0x85, false, false, false)},
    {"KTM 400/24-40, 500 V, set value and second version", supplyModel(0x8F, true, true, true)},
    {"KTAM 400/24-20 (445)", supplyModel(0x99, true, false, true)},
    {"KTN 400/24-20, 400 V", supplyModel(0x09, false, false, false)},
    {"KTAN 400/24-40 (445)", supplyModel(0x1D, true, false, false)},
};

// Vanish has no simulator counterpart because the soak makes it happen by stopping the server, so
// it maps to sim::Fault::None just as None does.
sim::Fault simFault(SoakFault f)
{
    switch (f) {
    case SoakFault::Silence: return sim::Fault::Silence;
    case SoakFault::Late: return sim::Fault::Late;
    case SoakFault::Split: return sim::Fault::Split;
    case SoakFault::Oversize: return sim::Fault::Oversize;
    case SoakFault::WrongCheck: return sim::Fault::WrongCheck;
    case SoakFault::BadAck: return sim::Fault::BadAck;
    case SoakFault::Garbage: return sim::Fault::Garbage;
    case SoakFault::None:
    case SoakFault::Vanish: break;
    }
    return sim::Fault::None;
}

// A configuration that passes the complete check for this supply.
ConfigSnapshot randomConfig(std::mt19937& rng, int system)
{
    // Both bounds are inclusive, as with std::uniform_int_distribution.
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    ConfigSnapshot c;
    c.bst = std::to_string(pick(0, 999999));
    // Drawn in tenths and written with one decimal and a random comma or point, so 213 becomes
    // "21,3" or "21.3"; the range keeps exactly two integer digits, which storedAsSent relies on
    // when it reads characters 0, 1 and 3.
    const int pgood = pick(180, 250);
    c.pgood = std::to_string(pgood / 10) + (pick(0, 1) ? "," : ".") + std::to_string(pgood % 10);
    c.fusIndex = pick(0, 1);
    c.uab = std::to_string(pick(0, 999));
    c.prog = static_cast<Tick>(pick(0, 2));
    for (auto& box : c.boxes)
        box = pick(0, 1);
    // Input bounds per voltage system: 400 gives umin 340..400 and umax 400..480, 500 gives
    // 420..500 and 500..580, 445 gives 340..550 and 360..550.
    const int uminLow = system == 500 ? 420 : 340;
    const int uminHigh = system == 445 ? 550 : system;
    const int umaxLow = system == 445 ? 360 : system;
    const int umaxHigh = system == 400 ? 480 : system == 500 ? 580 : 550;
    c.umin = std::to_string(pick(uminLow, uminHigh));
    c.umax = std::to_string(pick(umaxLow, umaxHigh));
    // storedAsSent expects the supply to keep this as trackBar - 200, so the stored value lies in
    // 10..90.
    c.trackBar = pick(210, 290);
    return c;
}

// The stored configuration is the one that was sent.
bool storedAsSent(const sim::StoredConfig& s, const ConfigSnapshot& c, int system, bool lineMonitor)
{
    // std::equal compares only as many stored bytes as the encoded signal bytes hold.
    const SignalBytes signal = signalBytesFromTicks(c.boxes);
    // The power-good text is read back by digit positions, skipping the separator: "21,3" gives
    // 2*100 + 1*10 + 3 = 213 tenths; constant current stands for fusIndex 0.
    bool same = std::to_string(s.operatingHours) == c.bst
                && s.powerGoodTenths
                       == (c.pgood[0] - '0') * 100 + (c.pgood[1] - '0') * 10 + (c.pgood[3] - '0')
                && s.constantCurrent == (c.fusIndex == 0)
                && s.programmingAllowed == (c.prog == Tick::Ticked)
                && std::to_string(s.switchOffTime) == c.uab
                && std::equal(signal.begin(), signal.end(), s.signalBytes.begin())
                && s.outputTenthsAbove20 == c.trackBar - 200;
    // Input limits are checked only for line-monitor models, where the supply keeps them as
    // offsets from the system voltage and system + offset must spell the sent text.
    if (lineMonitor)
        same = same && std::to_string(system + s.inputMinOffset) == c.umin
               && std::to_string(system + s.inputMaxOffset) == c.umax;
    return same;
}

// The decoded read-out shows the stored configuration.
bool showsStored(const Readout& r, const sim::StoredConfig& s, const sim::SupplyModel& model)
{
    // Builds the signal bytes the read-out should carry: the stored ones, plus kSpgEnabledBit in
    // CommonByte on models that offer inversion.
    SignalBytes signal;
    std::copy(s.signalBytes.begin(), s.signalBytes.end(), signal.begin());
    if (model.invertAvailable)
        signal[CommonByte] |= kSpgEnabledBit;
    const int system = model.voltageSystem();
    // An output voltage must appear exactly when the model has output-voltage bytes, and it must
    // then read 200 tenths plus the stored offset.
    bool same = r.bst == std::to_string(s.operatingHours)
                && r.uab == std::to_string(s.switchOffTime) && r.pgoodTenths == s.powerGoodTenths
                && r.constantCurrent == s.constantCurrent && r.prog == s.programmingAllowed
                && r.signalBytes == signal
                && r.outputVoltage.has_value() == model.outputVoltageBytes
                && (!r.outputVoltage || r.outputVoltage->tenths == 200 + s.outputTenthsAbove20);
    // Without line monitoring the read-out must carry neither input limit.
    if (model.lineMonitor())
        same = same && r.umin == std::to_string(system + s.inputMinOffset)
               && r.umax == std::to_string(system + s.inputMaxOffset);
    else
        same = same && !r.umin && !r.umax;
    return same;
}

// Two empty read-outs are equal and an empty one never equals a present one; sw is compared here,
// unlike in showsStored.
bool sameReadout(const std::optional<Readout>& a, const std::optional<Readout>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    return a->bst == b->bst && a->uab == b->uab && a->pgoodTenths == b->pgoodTenths
           && a->constantCurrent == b->constantCurrent && a->prog == b->prog
           && a->signalBytes == b->signalBytes && a->umin == b->umin && a->umax == b->umax
           && a->sw == b->sw && a->outputVoltage.has_value() == b->outputVoltage.has_value()
           && (!a->outputVoltage || a->outputVoltage->tenths == b->outputVoltage->tenths);
}

// One try of a road on the engine, with what each of its replies was. The
// fault for the second reply is armed once the identification is taken.
class SoakTry final : public exchange::RoadClient {
public:
    // sent is kept by reference, so the snapshot must outlive the try; armSecond is called once
    // the identification has been taken.
    SoakTry(std::string port, std::function<void()> armSecond, const ConfigSnapshot& sent,
            int system)
        : port_(std::move(port)), armSecond_(std::move(armSecond)), sent_(sent), system_(system)
    {
    }
    // The engine whose replies these are.
    void watch(const exchange::ExchangeEngine& engine) { engine_ = &engine; }

    // Holds the refused reply from identificationMissing, or the engine's last reply when the
    // identification is taken.
    Bytes idReply;
    std::optional<Identification> id;
    // The read-out or the answer to the write; it stays empty when the engine never reports a
    // second reply.
    Bytes secondReply;

    bool tryBegins(exchange::Road) override { return true; }
    std::string portForTry() override { return port_; }
    void identificationMissing(const Bytes& reply) override { idReply = reply; }
    // Reads engine_, so watch must be called before the engine starts; the second fault is armed
    // before the next step is returned, so it lands on the reply to that step, and a Send encodes
    // the sent snapshot with the line-monitor flag the supply reported.
    exchange::NextStep identified(const Identification& got, exchange::Road road) override
    {
        idReply = engine_->lastReply();
        id = got;
        armSecond_();
        if (road == exchange::Road::Load)
            return exchange::NextStep::readOut();
        const WriteMessage m = encodeWriteMessage(sent_, system_, got.lineMonitor);
        return exchange::NextStep::write(Bytes(m.begin(), m.end()));
    }
    bool readoutReceived(const Bytes& reply) override
    {
        secondReply = reply;
        return true;
    }
    void writeAnswered(const Bytes& reply, bool) override { secondReply = reply; }

private:
    std::string port_;
    std::function<void()> armSecond_;
    const ConfigSnapshot& sent_;
    int system_;
    // Null until watch is called.
    const exchange::ExchangeEngine* engine_ = nullptr;
};

// Runs one exchange at a time against a PtyServer on a fixed link path and tallies each outcome
// under a row naming the exchange kind, the fault and the reply it hit.
class Soak {
public:
    // The process id in the link path keeps soaks running side by side apart.
    Soak(std::uint32_t seed)
        : rng_(seed), linkPath_("/tmp/ro400-soak-" + std::to_string(::getpid()))
    {
    }
    ~Soak()
    {
        if (server_)
            server_->stop();
    }

    // Stops the previous server before a new one takes the same path; on failure it prints the
    // error and main ends with 1.
    bool serve(const sim::SupplyModel& model)
    {
        if (server_)
            server_->stop();
        model_ = model;
        server_ = std::make_unique<sim::PtyServer>(sim::SimulatedSupply(model),
                                                   sim::ServerOptions{false, {}, linkPath_});
        std::string error;
        if (!server_->start(&error)) {
            std::fprintf(stderr, "fault_soak: %s\n", error.c_str());
            return false;
        }
        return true;
    }

    void runOne();
    void report() const;
    int failures() const { return failures_; }

private:
    void fail(const std::string& what, SoakFault fault, FaultHits hits, ExchangeKind kind);

    std::mt19937 rng_;
    std::string linkPath_;
    std::unique_ptr<sim::PtyServer> server_;
    sim::SupplyModel model_;
    // One line and clock for the whole run; the engine opens and closes
    // the line for every exchange, as the window's does.
    TerminalTransport line_;
    exchange::SteadyClock clock_;
    // Row name to outcome name to count; being ordered maps, report prints rows and outcomes
    // sorted by name.
    std::map<std::string, std::map<std::string, int>> counts_;
    int failures_ = 0;
};

// Every failure is counted but only the first 20 are printed, so a systematic mismatch does not
// flood stderr.
void Soak::fail(const std::string& what, SoakFault fault, FaultHits hits, ExchangeKind kind)
{
    ++failures_;
    if (failures_ <= 20)
        std::fprintf(stderr, "WRONG: %s %s on the %s reply: %s\n",
                     kind == ExchangeKind::Load ? "Load" : "Send", soakFaultName(fault),
                     hits == FaultHits::Identification ? "identification" : "second", what.c_str());
}

void Soak::runOne()
{
    // Kind, fault, reply hit and configuration are drawn from rng_ in this fixed order, so a given
    // --seed repeats the same sequence; with no fault the reply draw is skipped, which shifts the
    // draws that follow.
    const auto kind = static_cast<ExchangeKind>(rng_() % 2);
    // kSoakFaultCount covers every SoakFault value from None to Vanish.
    const auto fault = static_cast<SoakFault>(rng_() % kSoakFaultCount);
    const auto hits =
        fault == SoakFault::None ? FaultHits::Second : static_cast<FaultHits>(rng_() % 2);
    const Expected expected = expectedOutcome(kind, fault, hits);
    const int system = model_.voltageSystem();
    const ConfigSnapshot sent = randomConfig(rng_, system);
    // The stored configuration and request count before the exchange let the Send check tell an
    // untouched supply from one that took the write.
    const sim::StoredConfig before = server_->storedConfig();
    const std::size_t requestsBefore = server_->requests().size();

    // Arms the fault for the reply it hits, or takes the port away.
    auto arm = [&] {
        if (fault == SoakFault::Vanish)
            server_->stop();
        else
            server_->setFaults({simFault(fault), 1, 250, 60});
    };
    // Clears faults left over from the previous exchange; identification faults are then armed
    // before the engine starts, second-reply faults from the identified callback.
    server_->setFaults({});
    if (hits == FaultHits::Identification)
        arm();

    SoakTry run(
        linkPath_,
        [&] {
            if (hits == FaultHits::Second)
                arm();
        },
        sent, system);
    // A fresh engine per exchange over the shared line and clock; watch must come before start
    // because identified reads the engine.
    exchange::ExchangeEngine engine(line_, clock_, run);
    run.watch(engine);
    engine.start(kind == ExchangeKind::Load ? exchange::Road::Load : exchange::Road::Send);
    // Runs the try on this thread until it ends, so every reply is in run when the checks below
    // read it.
    BlockingDriver(line_, clock_).finishTry(engine);
    // One try per exchange here: the soak judges every try by itself.
    engine.stopRetryCycle();
    const Bytes& idReply = run.idReply;
    const std::optional<Identification>& id = run.id;

    std::string outcome;
    // First whether the identification was taken as expected, then whether it was decoded right,
    // where an adjustable supply counts as the 445 system.
    if (id.has_value() != expected.identified) {
        fail(id ? "identification taken" : "identification refused", fault, hits, kind);
    } else if (id
               && (id->lineMonitor != model_.lineMonitor()
                   || (id->adjustable ? 445 : id->reportedSystem) != system)) {
        fail("identification decoded wrong", fault, hits, kind);
    }

    if (!id) {
        outcome = secondOutcomeName(SecondOutcome::NotRun);
    } else {
        if (kind == ExchangeKind::Load) {
            const Bytes& reply = run.secondReply;
            const auto r = decodeReadout(reply, id->lineMonitor, system);
            if (expected.second == SecondOutcome::ReadoutPredicted) {
                // The identification's overflow, then the clean read-out, cut at 50.
                Bytes delivered =
                    sim::withContentFault(sim::SimulatedSupply(model_).identificationReply(),
                                          sim::Fault::Oversize)
                        .bytes;
                delivered.erase(delivered.begin(),
                                delivered.begin() + static_cast<long>(idReply.size()));
                const Bytes clean =
                    sim::SimulatedSupply(model_, server_->storedConfig()).readOutReply().bytes;
                delivered.insert(delivered.end(), clean.begin(), clean.end());
                delivered.resize(std::min<std::size_t>(delivered.size(), exchange::kMaxReplyBytes));
                if (!sameReadout(r, decodeReadout(delivered, id->lineMonitor, system)))
                    fail("read-out differs from the bytes the link delivers", fault, hits, kind);
                outcome = std::string(secondOutcomeName(SecondOutcome::ReadoutPredicted))
                          + (r ? " (taken)" : " (rejected)");
            } else if (r) {
                outcome = secondOutcomeName(SecondOutcome::ReadoutRight);
                if (!showsStored(*r, server_->storedConfig(), model_))
                    fail("read-out taken with wrong fields", fault, hits, kind);
                else if (expected.second != SecondOutcome::ReadoutRight)
                    fail("read-out taken", fault, hits, kind);
            } else {
                outcome = secondOutcomeName(SecondOutcome::ReadoutRejected);
                if (expected.second != SecondOutcome::ReadoutRejected)
                    fail("read-out rejected", fault, hits, kind);
            }
        } else {
            // A Send is judged only by whether the answer counts as an acknowledgement.
            const bool acknowledged = isWriteAcknowledged(run.secondReply);
            outcome = secondOutcomeName(acknowledged ? SecondOutcome::Acknowledged
                                                     : SecondOutcome::NotAcknowledged);
            if (acknowledged && expected.second != SecondOutcome::Acknowledged)
                fail("write acknowledged", fault, hits, kind);
            if (!acknowledged && expected.second != SecondOutcome::NotAcknowledged)
                fail("write not acknowledged", fault, hits, kind);
        }
    }

    // When the write should reach the supply, waits for two more requests, the identification and
    // the write, so storage is not checked before the write lands; otherwise the configuration
    // must equal the one from before.
    if (kind == ExchangeKind::Send) {
        if (expected.writeReachesSupply)
            server_->waitForRequests(requestsBefore + 2, 1000);
        const sim::StoredConfig after = server_->storedConfig();
        if (expected.writeReachesSupply ? !storedAsSent(after, sent, system, model_.lineMonitor())
                                        : !(after == before))
            fail(expected.writeReachesSupply ? "configuration not stored" : "configuration changed",
                 fault, hits, kind);
    }

    // Bytes still on their way belong to this exchange: let them land while
    // the port is closed, so the next opening discards them.
    if (fault == SoakFault::Late)
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    if (fault == SoakFault::Split)
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    // The server was stopped on purpose; it restarts on the same path so the next exchange has a
    // port, and a failed restart counts as wrong.
    if (fault == SoakFault::Vanish) {
        std::string error;
        if (!server_->start(&error))
            fail("port did not come back: " + error, fault, hits, kind);
    }

    // For example "Send late @second"; rows without a fault have no suffix.
    const std::string row = std::string(kind == ExchangeKind::Load ? "Load " : "Send ")
                            + soakFaultName(fault)
                            + (fault == SoakFault::None            ? ""
                               : hits == FaultHits::Identification ? " @identification"
                                                                   : " @second");
    ++counts_[row][outcome];
}

// Prints one line per row, with the row name padded to 36 characters and then each outcome as
// "name: count;".
void Soak::report() const
{
    std::printf("%-36s %s\n", "exchange, fault, reply hit", "outcomes");
    for (const auto& [row, outcomes] : counts_) {
        std::printf("%-36s", row.c_str());
        for (const auto& [outcome, n] : outcomes)
            std::printf(" %s: %d;", outcome.c_str(), n);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The seed is random unless given and is printed, so a run with wrong outcomes can be repeated
    // with --seed.
    int count = 2000;
    std::uint32_t seed = std::random_device{}();
    // Options are read in name/value pairs; unknown names are skipped, as is a last option with no
    // value, and the count is at least 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--count") == 0)
            count = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    std::printf("fault soak: %d exchanges, seed %u\n", count, seed);

    Soak soak(seed);
    // Rounded up so that i / perModel stays within the five models: 7 exchanges give perModel 2,
    // and models 0 to 3 get 2, 2, 2 and 1.
    const int perModel = (count + std::size(kModels) - 1) / std::size(kModels);
    // Baselines are taken after the warm-up, 100 exchanges for counts of 1000 and more, count / 10
    // below that, so growth during the first exchanges is not counted.
    const int warmUp = std::min(100, count / 10);
    long rssBase = -1, rssMax = 0;
    int fdBase = -1, fdMax = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        // Serves the next model at each share boundary: with 2000 exchanges at 0, 400, 800, 1200
        // and 1600.
        if (i % perModel == 0) {
            // A new supply model comes on the same path; the port is closed now.
            if (!soak.serve(kModels[i / perModel].model))
                return 1;
        }
        soak.runOne();
        if (i + 1 == warmUp) {
            rssBase = residentKb();
            fdBase = openDescriptors();
        }
        // Peak use is sampled every 50 exchanges and once more after the last.
        if ((i + 1) % 50 == 0 || i + 1 == count) {
            rssMax = std::max(rssMax, residentKb());
            fdMax = std::max(fdMax, openDescriptors());
        }
    }
    const long rssEnd = residentKb();
    const int fdEnd = openDescriptors();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    soak.report();
    std::printf("\n%d exchanges in %.0f s, %d wrong\n", count, seconds, soak.failures());
    std::printf(
        "resident memory: %ld kB after %d warm-up exchanges, %ld kB at the end, %ld kB at most\n",
        rssBase, warmUp, rssEnd, rssMax);
    std::printf("open descriptors: %d after warm-up, %d at the end, %d at most\n", fdBase, fdEnd,
                fdMax);
    // Flat: no descriptor kept, and memory within allocator noise.
    const bool flat = fdEnd <= fdBase && rssEnd - rssBase < 2048;
    if (!flat)
        std::printf("NOT FLAT\n");
    // Exits 0 only when no exchange went wrong and use stayed flat.
    return soak.failures() == 0 && flat ? 0 : 1;
}
