// The console: everything the program reports goes to standard output. Warnings, errors and the
// end are flushed at once, so that a batch job's log shows each the moment it happens; the
// progress lines are flushed at most every few hundredths of a second, which a person watching
// cannot tell from every line, while a large run does not pay a write per area.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace tarnvex {

// "\nWarning: <text>\n": a warning starts on a line of its own, also behind a progress line.
void PrintWarning(std::ostream& console, std::string_view text);

class Console {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Progress lines go unflushed for at most this long.
    static constexpr std::chrono::milliseconds kProgressFlushInterval{50};

    // `out` outlives the console. Without `showProgress` the progress lines are left out.
    explicit Console(std::ostream& out, bool showProgress = true,
                     Clock clock = std::chrono::steady_clock::now);

    // "Area: <tag>" and a carriage return, so that the next one overwrites it.
    void Progress(std::string_view tag);
    // As PrintWarning.
    void Warn(std::string_view text);
    // Text as it stands, then a flush.
    void Print(std::string_view text);
    // False once a write has failed.
    bool Good() const { return out_.good(); }
    std::ostream& Stream() { return out_; }

  private:
    std::ostream& out_;
    bool showProgress_;
    Clock clock_;
    std::chrono::steady_clock::time_point lastFlush_;
    std::string shown_;  // the tag as shown, reused from area to area
};

}  // namespace tarnvex
