// For tests: an input stream that serves a text and fails with a read error at a chosen byte,
// as a file on a dropped network drive does.
#pragma once

#include <cerrno>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "common/status.h"

namespace tarnvex {

class FailingBuffer : public StatusBuffer {
  public:
    // Serves `text`; the read that would deliver byte `failAt` fails instead. A `failAt` at or
    // past the end never fails: the stream then ends normally.
    FailingBuffer(std::string text, std::size_t failAt) : text_(std::move(text)), failAt_(failAt) {
        char* begin = text_.data();
        setg(begin, begin, begin + std::min(failAt_, text_.size()));
    }

    // The status its failed read keeps, as an input file's would.
    static Status Failure() { return ErrnoFailure("failing", "read", EIO); }
    Status ReadStatus() const override { return failed_ ? Failure() : Status(); }

  protected:
    int_type underflow() override {
        if (failAt_ < text_.size()) {
            failed_ = true;
            throw std::runtime_error("read error");
        }
        return traits_type::eof();
    }

  private:
    std::string text_;
    std::size_t failAt_;
    bool failed_ = false;
};

class FailingStream : public std::istream {
  public:
    FailingStream(std::string text, std::size_t failAt)
        : std::istream(nullptr), buffer_(std::move(text), failAt) {
        rdbuf(&buffer_);
    }

  private:
    FailingBuffer buffer_;
};

}  // namespace tarnvex
