#include "common/status.h"

#include <cstring>
#include <utility>

namespace tarnvex {
namespace {

// Said when a call failed without telling why; a message must never read "Success".
constexpr const char* kUnknownReason = "unknown error";

}  // namespace

Status Status::Failure(std::string path, std::string step, std::string reason) {
    while (!reason.empty() &&
           (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    if (reason.empty()) reason = kUnknownReason;
    Status status;
    status.failed_ = true;
    status.path_ = std::move(path);
    status.step_ = std::move(step);
    status.reason_ = std::move(reason);
    return status;
}

std::string Status::ToString() const {
    if (Ok()) return "OK";
    return step_.empty() ? path_ + ": " + reason_ : path_ + ": " + step_ + ": " + reason_;
}

Status ErrnoFailure(std::string path, std::string step, int error) {
    // The program is single-threaded; strerror's shared buffer is read at once.
    return Status::Failure(std::move(path), std::move(step),
                           error == 0 ? kUnknownReason : std::strerror(error));
}

Status ReadStatusOf(const std::istream& stream) {
    if (const auto* buffer = dynamic_cast<const StatusBuffer*>(stream.rdbuf())) {
        if (Status status = buffer->ReadStatus(); !status) return status;
    }
    return Status::Failure({}, "read", kUnknownReason);
}

}  // namespace tarnvex
