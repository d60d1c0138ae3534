// The run log, in the line format the tosser, the BBS and the mailer share, so that a sysop reads
// it with the habits and tools of every morning:
//     + 16 Dec 17:30:01 TARN Begin, TARNVEX 1.01
// A level character, day, month, time, the program id, the text. The file is appended to, never
// truncated; a run that opens it starts with a blank line. A log that cannot be opened or
// written costs one console warning and nothing else: the run and its output never depend on it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/messages.h"
#include "platform/append_file.h"

namespace tarnvex {

constexpr std::string_view kLogProgramId = "TARN";
// The test hook: fixes the time of every log line (see ClockFor).
constexpr const char* kLogTimeVariable = "TARNVEX_LOG_TIME";

// The levels this program writes, most important first.
constexpr char kLogError = '!';
constexpr char kLogMajor = '+';
constexpr char kLogLeftOut = '-';
constexpr char kLogFinding = '#';
constexpr char kLogBlock = ':';

struct LogTime {
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool operator==(const LogTime& a, const LogTime& b);

using LogClock = std::function<LogTime()>;

// The local time; the system converts it at most once per second.
LogClock SystemClock();

// "YYYY-MM-DDTHH:MM:SS" with every field in range; anything else gives nothing.
std::optional<LogTime> ParseLogTime(std::string_view text);

// The clock for a run: the time `fixedTime` names when it parses, else the system clock.
// `fixedTime` is the value of kLogTimeVariable, or nullptr when it is not set.
LogClock ClockFor(const char* fixedTime);

// The levels kept without a `loglevel` key.
constexpr std::string_view kDefaultLogLevels = "!+-#";

// The level characters to keep, as the `loglevel` key gives them; other characters are ignored.
class LogLevels {
  public:
    explicit LogLevels(std::string_view characters);
    // As the `loglevel` value `characters` asks: the characters that name no level are left out
    // and appended to `unknown`; when none names a level, the default levels are kept, since a
    // value that keeps nothing would hide the fatal errors too.
    static LogLevels FromSetting(std::string_view characters, std::string& unknown);
    bool Keeps(char level) const { return keep_[static_cast<unsigned char>(level)]; }

  private:
    std::array<bool, 256> keep_{};
};

// " DD Mon HH:MM:SS TARN ": what every line carries between its level and its text.
std::string LogStamp(const LogTime& time);

// Appends one line with the platform's line end; `stamp` as LogStamp gives it.
void AppendLogLine(std::string& out, char level, std::string_view stamp, std::string_view text);

// The log of one run. Lines pass the level filter, then collect in a buffer that goes to the
// file in large pieces. The file is opened at the first line kept, so a level filter that keeps
// nothing leaves it untouched; it is opened as AppendFile opens, so a log in a shared directory
// follows no other user's link, and a FIFO or a device other than the null device is no log.
// After the first failure to open or write, one warning goes to the console and the log stays
// off.
class RunLog {
  public:
    // The log that is off.
    RunLog() = default;
    // An empty path, as without a `log` key, gives the log that is off.
    // `language`: the console's, for the warning of a log that fails.
    RunLog(std::string path, LogLevels levels, LogClock clock, std::ostream& console,
           Language language = Language::Deutsch);
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    ~RunLog();

    // False when the line would be dropped: callers check before they build a text.
    bool Wants(char level) const { return on_ && levels_.Keeps(level); }
    void Write(char level, std::string_view text);
    // Writes what is buffered, so that a failure is told (and known to Failed) before the
    // console's last line.
    void WriteBuffered();
    // Writes what is buffered and closes the file; the log is off from then on.
    void Close();
    // True once the console has heard of a failure.
    bool Failed() const { return failed_; }
    // True once lines have gone to the file, and no failure since.
    bool Written() const { return opened_ && !failed_; }

  private:
    void Open();
    void Flush();
    void Fail();

    std::string path_;
    LogLevels levels_{""};
    LogClock clock_;
    // The stamp of the last line: a run writes many lines a second.
    LogTime stampTime_;
    std::string stamp_;
    std::ostream* console_ = nullptr;
    Language language_ = Language::Deutsch;
    bool on_ = false;
    bool opened_ = false;
    bool failed_ = false;
    AppendFile file_;
    std::string buffer_;
};

}  // namespace tarnvex
