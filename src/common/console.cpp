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

// A paced console shows the first progress line at once.
Console::Console(std::ostream& out, ProgressLines progress, Clock clock)
    : out_(out),
      progress_(progress),
      clock_(std::move(clock)),
      lastFlush_(clock_() - (progress == ProgressLines::Paced ? kProgressFlushInterval
                                                              : std::chrono::milliseconds{0})) {}

Console::~Console() {
    ShowHeldBack();
}

void Console::Progress(std::string_view tag) {
    if (progress_ == ProgressLines::None) return;
    shown_.clear();
    AppendShowingControls(shown_, tag);
    const auto now = clock_();
    const bool due = now - lastFlush_ >= kProgressFlushInterval;
    if (progress_ == ProgressLines::Paced && !due) {
        heldBack_ = true;
        return;
    }
    out_ << kProgressBefore << shown_ << kProgressAfter;
    heldBack_ = false;
    if (due) {
        out_.flush();
        lastFlush_ = now;
    }
}

// What follows belongs to the area last read, which the console must show first.
void Console::ShowHeldBack() {
    if (!heldBack_) return;
    out_ << kProgressBefore << shown_ << kProgressAfter;
    heldBack_ = false;
}

void Console::Warn(std::string_view text) {
    ShowHeldBack();
    PrintWarning(out_, text);
}

void Console::Print(std::string_view text) {
    ShowHeldBack();
    out_ << text;
    out_.flush();
}

}  // namespace tarnvex
