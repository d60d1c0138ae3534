/*
 * Sends progress lines, warnings and plain text to one stream that the caller owns. Progress lines
 * may wait in the stream's buffer, and a later warning or print flushes them along with its own
 * text.
 */
#include "common/console.h"

#include <utility>

#include "common/text.h"

namespace tarnvex {
namespace {

constexpr std::string_view kProgressBefore = "Area: ";
// Blanks out what a longer earlier tag left, then returns to the start of the console line.
constexpr std::string_view kProgressAfter = "                                        \r";

}  // namespace

void PrintWarning(std::ostream& console, std::string_view text) {
    std::string shown;
    AppendShowingTabs(shown, text);
    console << "\nWarning: " << shown << '\n';
    console.flush();
}

// The first reading calls `clock_`, so that member must stay declared before `lastFlush_`.
Console::Console(std::ostream& out, bool showProgress, Clock clock)
    : out_(out), showProgress_(showProgress), clock_(std::move(clock)), lastFlush_(clock_()) {}

void Console::Progress(std::string_view tag) {
    if (!showProgress_) return;
    shown_.clear();
    AppendShowingControls(shown_, tag);
    out_ << kProgressBefore << shown_ << kProgressAfter;
    const auto now = clock_();
    // Calls 20 ms and 60 ms after the last flush here: only the second one flushes.
    if (now - lastFlush_ >= kProgressFlushInterval) {
        out_.flush();
        lastFlush_ = now;
    }
}

void Console::Warn(std::string_view text) {
    PrintWarning(out_, text);
}

void Console::Print(std::string_view text) {
    out_ << text;
    out_.flush();
}

}  // namespace tarnvex
