// The outcome of a file operation: success, or what failed and the system's reason, so that
// whoever reports it can say which file, which step and why. Made where the operation failed and
// handed up unchanged: a reader returns the status of the read that failed it.
#pragma once

#include <istream>
#include <streambuf>
#include <string>

namespace tarnvex {

// Success, or a failure with the path, the step ("open", "write", "rename", ...) and the
// system's message. Converts to true on success, so a caller may write `if (!file.Open(path))`.
class Status {
  public:
    // Success.
    Status() = default;

    // A failure. Trailing line ends, spaces and a final dot of `reason` are dropped: the
    // system's messages come with them on some platforms.
    static Status Failure(std::string path, std::string step, std::string reason);

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }

    const std::string& Path() const { return path_; }
    const std::string& Step() const { return step_; }
    const std::string& Reason() const { return reason_; }

    // "PATH: step: reason", e.g. "ECHOS.CTL: rename: Permission denied" ("PATH: reason" without
    // a step); "OK" on success.
    std::string ToString() const;

  private:
    bool failed_ = false;
    std::string path_;
    std::string step_;
    std::string reason_;
};

// A failure with the C library's message for `error`, an errno value.
Status ErrnoFailure(std::string path, std::string step, int error);

// A stream's buffer that keeps the status of the read that failed, made at the call that failed,
// so that whoever reads the stream hands it up as it was made.
class StatusBuffer : public std::streambuf {
  public:
    // Success while no read has failed.
    virtual Status ReadStatus() const = 0;
};

// Why the read of `stream` failed, which its bad bit tells: its buffer's status; a read of
// another stream failed for an unknown reason.
Status ReadStatusOf(const std::istream& stream);

}  // namespace tarnvex
