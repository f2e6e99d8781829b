#pragma once
// The simulated supply's behaviour: takes the bytes that arrive on its line,
// splits them into requests, answers the identification, read-out and write
// requests, and records every request. Not thread-safe; one owner feeds it.

#include <cstddef>
#include <string>

#include "sim/supply_model.h"

namespace ro400::sim {

enum class RequestKind {
    Identification,
    ReadOut,
    Write,
    Text,
    Other
};

struct Request {
    RequestKind kind;
    Bytes bytes;
    bool operator==(const Request&) const = default;
};

struct Reply {
    RequestKind answers;
    Bytes bytes;
    int checkIndex = -1;  // position of the check byte, -1 when there is none
};

// Replies to a write.
inline constexpr std::uint8_t kWriteAccepted = 0x01;
inline constexpr std::uint8_t kWriteRefused = 0x00;

class SimulatedSupply {
public:
    explicit SimulatedSupply(SupplyModel model = {}, StoredConfig config = {});

    // Bytes as they arrive; returns the replies owed for the requests they
    // complete, in order. Requests without an answer (text, unknown) give none.
    std::vector<Reply> receive(const Bytes& chunk);
    // The line went quiet: an unfinished request is recorded as it is.
    void lineIdle();
    bool requestPending() const { return !pending_.empty(); }

    const std::vector<Request>& requests() const { return requests_; }
    const StoredConfig& config() const { return config_; }
    // For faults that change what the supply keeps.
    void replaceConfig(const StoredConfig& config) { config_ = config; }
    const SupplyModel& model() const { return model_; }
    // A supply whose memory holds what no configuration gives (packed
    // digits above 9): its read-out begins with these bytes as they are,
    // the check byte made to fit.
    void setRawReadOutHead(Bytes head) { rawReadOutHead_ = std::move(head); }

    Reply identificationReply() const;
    Reply readOutReply() const;
    // Stores a 16-byte write message when its check byte and digits are sound.
    Reply acceptWrite(const Bytes& message);

private:
    void complete(RequestKind kind, std::vector<Reply>& replies);

    SupplyModel model_;
    StoredConfig config_;
    Bytes rawReadOutHead_;
    Bytes pending_;
    std::vector<Request> requests_;
};

const char* requestKindName(RequestKind kind);

}  // namespace ro400::sim
