// The console: everything the program reports goes to standard output. Warnings, errors and the
// end are flushed at once, so that a batch job's log shows each the moment it happens; the
// progress lines are flushed at most every few hundredths of a second, which a person watching
// cannot tell from every line, while a large run does not pay a write per area. A terminal gets
// no more than one progress line in that time: it would show the others only to overwrite them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/messages.h"

namespace tarnvex {

// "\nWarning: <text>\n": a warning starts on a line of its own, also behind a progress line.
void PrintWarning(std::ostream& console, std::string_view text);

// Which progress lines a console writes.
enum class ProgressLines : std::uint8_t {
    None,
    Every,  // each, for a file or a pipe that keeps them
    Paced,  // at most one per flush interval, and the last before anything else: a terminal
};

class Console {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Progress lines go unflushed for at most this long.
    static constexpr std::chrono::milliseconds kProgressFlushInterval{50};

    // `out` outlives the console.
    explicit Console(std::ostream& out, ProgressLines progress = ProgressLines::Every,
                     Clock clock = std::chrono::steady_clock::now);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    // Shows the progress line held back: an error line follows it.
    ~Console();

    // "Area: <tag>" and a carriage return, so that the next one overwrites it.
    void Progress(std::string_view tag);
    // As PrintWarning, behind the progress line a paced console still holds back.
    void Warn(std::string_view text);
    // Text as it stands, then a flush; as Warn, behind the progress line held back.
    void Print(std::string_view text);
    // What the console speaks from now on: the configuration's choice, German until it is read.
    void Speak(Language language) { language_ = language; }
    Language Speaks() const { return language_; }
    // False once a write has failed.
    bool Good() const { return out_.good(); }
    std::ostream& Stream() { return out_; }

  private:
    void ShowHeldBack();

    std::ostream& out_;
    ProgressLines progress_;
    Clock clock_;
    std::chrono::steady_clock::time_point lastFlush_;
    std::string shown_;      // the tag as shown, reused from area to area
    bool heldBack_ = false;  // Paced: `shown_` is not on the console yet
    Language language_ = Language::Deutsch;
};

}  // namespace tarnvex
