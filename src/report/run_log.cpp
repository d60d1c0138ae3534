/*
 * Turns a level and a text into a stamped line and carries it to the log file. RunLog::Write
 * filters by level, opens the file on the first line kept, renews the cached stamp when the clock
 * moves on, and appends to a buffer that Flush empties at 64 KiB, on WriteBuffered and on Close.
 * Three flags steer this: on_ admits lines, opened_ records that opening was tried, failed_ that
 * opening, writing or closing went wrong. Fail clears on_, after which later calls do nothing.
 */
#include "report/run_log.h"

#include <ctime>
#include <utility>

#include "common/console.h"
#include "common/text.h"
#include "platform/native.h"

namespace tarnvex {
namespace {

// Larger pieces cost fewer writes; the log is small next to the area control file.
constexpr std::size_t kLogFlushSize = std::size_t{64} * 1024;

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void PutTwoDigits(char* at, int value) {
    at[0] = static_cast<char>('0' + value / 10 % 10);
    at[1] = static_cast<char>('0' + value % 10);
}

// Reads exactly `digits` decimal digits at `position` and checks the range.
bool ReadField(std::string_view text, std::size_t position, std::size_t digits, int low, int high,
               int& value) {
    if (position + digits > text.size()) return false;
    value = 0;
    for (std::size_t i = position; i < position + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= low && value <= high;
}

}  // namespace

bool operator==(const LogTime& a, const LogTime& b) {
    return a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

LogClock SystemClock() {
    // The closure carries its own cache, so lines within one second share one LocalTime call. The
    // starting -1 makes the first call convert, as the current time differs from it.
    return [last = std::time_t{-1}, time = LogTime{}]() mutable {
        const std::time_t now = std::time(nullptr);
        if (now != last) {
            last = now;
            const std::tm parts = LocalTime(now);
            time =
                LogTime{parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
        }
        return time;
    };
}

std::optional<LogTime> ParseLogTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int year = 0;
    LogTime time;
    // The year is checked for digits but not kept, since LogTime has no field for it. Second 60
    // passes, as a leap second has it.
    if (!ReadField(text, 0, 4, 0, 9999, year) || !ReadField(text, 5, 2, 1, 12, time.month) ||
        !ReadField(text, 8, 2, 1, 31, time.day) || !ReadField(text, 11, 2, 0, 23, time.hour) ||
        !ReadField(text, 14, 2, 0, 59, time.minute) ||
        !ReadField(text, 17, 2, 0, 60, time.second)) {
        return std::nullopt;
    }
    return time;
}

LogClock ClockFor(const char* fixedTime) {
    if (fixedTime != nullptr) {
        if (const std::optional<LogTime> time = ParseLogTime(fixedTime)) {
            return [fixed = *time] { return fixed; };
        }
    }
    return SystemClock();
}

LogLevels::LogLevels(std::string_view characters) {
    for (char c : characters)
        keep_[static_cast<unsigned char>(c)] = true;
}

LogLevels LogLevels::FromSetting(std::string_view characters, std::string& unknown) {
    // The array has no terminating zero, so the view needs its length. Of "!x:" the levels ! and :
    // are kept and x goes to `unknown`.
    constexpr char kLevels[] = {kLogError, kLogMajor, kLogLeftOut, kLogFinding, kLogBlock};
    const std::string_view levels(kLevels, std::size(kLevels));
    std::string known;
    for (const char c : characters) {
        if (levels.find(c) == std::string_view::npos) {
            unknown += c;
        } else {
            known += c;
        }
    }
    return LogLevels(known.empty() ? kDefaultLogLevels : std::string_view(known));
}

std::string LogStamp(const LogTime& time) {
    std::string stamp = " DD Mon HH:MM:SS ";
    PutTwoDigits(&stamp[1], time.day);
    // The modulo keeps the index inside the table for any month value; month 12 gives index 11,
    // Dec.
    kMonths[static_cast<std::size_t>(time.month - 1) % kMonths.size()].copy(&stamp[4], 3);
    PutTwoDigits(&stamp[8], time.hour);
    PutTwoDigits(&stamp[11], time.minute);
    PutTwoDigits(&stamp[14], time.second);
    stamp += kLogProgramId;
    stamp += ' ';
    return stamp;
}

void AppendLogLine(std::string& out, char level, std::string_view stamp, std::string_view text) {
    // Sized once: the log holds a line per area left out.
    const std::string_view lineEnd = NativeLineEnd();
    std::size_t at = out.size();
    out.resize(at + 1 + stamp.size() + text.size() + lineEnd.size());
    out[at++] = level;
    for (const std::string_view piece : {stamp, text, lineEnd}) {
        piece.copy(&out[at], piece.size());
        at += piece.size();
    }
    // The data's control characters, never a terminal's commands, when the log is shown.
    const std::size_t textEnd = at - lineEnd.size();
    // Only the text is masked: the line end consists of control characters itself and must stay.
    // With an empty `out`, a 22-byte stamp and a 5-byte text, the loop covers offsets 23 to 27.
    for (std::size_t i = textEnd - text.size(); i < textEnd; ++i) {
        if (IsControlByte(out[i])) out[i] = '?';
    }
}

RunLog::RunLog(std::string path, LogLevels levels, LogClock clock, std::ostream& console,
               Language language)
    : path_(std::move(path)),
      levels_(levels),
      clock_(std::move(clock)),
      console_(&console),
      language_(language),
      on_(!path_.empty()) {}

// Closing can still print a warning, so the console stream must outlive the log. After an explicit
// Close this does nothing.
RunLog::~RunLog() {
    Close();
}

void RunLog::Write(char level, std::string_view text) {
    if (!Wants(level)) return;
    if (!opened_) {
        Open();
        if (!on_) return;
    }
    const LogTime time = clock_();
    // An empty stamp marks the first line: a clock value equal to the default LogTime would
    // otherwise pass as already stamped.
    if (stamp_.empty() || !(time == stampTime_)) {
        stamp_ = LogStamp(time);
        stampTime_ = time;
    }
    AppendLogLine(buffer_, level, stamp_, text);
    if (buffer_.size() >= kLogFlushSize) Flush();
}

void RunLog::WriteBuffered() {
    if (opened_ && on_ && !buffer_.empty()) Flush();
}

void RunLog::Close() {
    if (opened_ && on_) {
        Flush();
        // Flush may have failed, and Fail has then closed the file and warned; asking on_ again
        // avoids a second warning.
        if (on_ && !file_.Close()) Fail();
    }
    on_ = false;
}

void RunLog::Open() {
    opened_ = true;
    if (!file_.Open(path_)) {
        Fail();
        return;
    }
    buffer_ += NativeLineEnd();
}

void RunLog::Flush() {
    const Status written = file_.Write(buffer_);
    buffer_.clear();
    if (!written) Fail();
}

void RunLog::Fail() {
    on_ = false;
    failed_ = true;
    buffer_.clear();
    file_.Close();
    PrintWarning(*console_, Say(language_, Message::LogNotWritable, {path_}));
}

}  // namespace tarnvex
