// For tests: an input stream that serves a text and fails with a read error at a chosen byte,
// as a file on a dropped network drive does.
#pragma once

#include <cerrno>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace tarnvex {

class FailingBuffer : public std::streambuf {
  public:
    // Serves `text`; the read that would deliver byte `failAt` fails instead. A `failAt` at or
    // past the end never fails: the stream then ends normally.
    FailingBuffer(std::string text, std::size_t failAt) : text_(std::move(text)), failAt_(failAt) {
        char* begin = text_.data();
        setg(begin, begin, begin + std::min(failAt_, text_.size()));
    }

  protected:
    int_type underflow() override {
        if (failAt_ < text_.size()) {
            errno = EIO;  // as a file stream leaves it
            throw std::runtime_error("read error");
        }
        return traits_type::eof();
    }

  private:
    std::string text_;
    std::size_t failAt_;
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
