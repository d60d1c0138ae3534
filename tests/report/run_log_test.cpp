/*
 * Checks the run log from the single line up to the file. The first tests cover the line format,
 * the fixed clock and the choice of levels without touching a disk. The RunLogTest cases then
 * write real files in a directory of their own, with a clock that advances in known steps, and
 * read the bytes back. A log that cannot be written must give one warning and fall silent, not
 * disturb the run.
 */
#include "report/run_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/full_device.h"
#include "platform/native.h"

namespace tarnvex {
namespace {
namespace fs = std::filesystem;

const std::string kEol(NativeLineEnd());

// Expected log text is written with "\n"; the file has the platform's line ends.
std::string Eol(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += kEol;
        } else {
            out += c;
        }
    }
    return out;
}

// Binary mode keeps the line ends as they are on disk, which is why expected texts go through Eol.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Months count from 1, and second 60 is printed as it is. An empty text still leaves the blank
// after TARN. In the last case escape, bell, tab, delete, CR and LF each become one question mark,
// so a text cannot begin a second log line, while byte E4 passes.
TEST(AppendLogLineTest, TheSharedFormat) {
    const struct {
        char level;
        LogTime time;
        const char* text;
        const char* line;
    } cases[] = {
        {'+', {12, 16, 17, 30, 1}, "Begin", "+ 16 Dec 17:30:01 TARN Begin\n"},
        {'!', {1, 2, 3, 4, 5}, "", "! 02 Jan 03:04:05 TARN \n"},
        {':', {7, 31, 23, 59, 60}, "x y", ": 31 Jul 23:59:60 TARN x y\n"},
        // The data's control characters never reach a terminal that shows the log; the code
        // page's bytes do.
        {'-',
         {12, 16, 17, 30, 1},
         "\x1b]0;T\x07\t\x7f\xe4\r\n",
         "- 16 Dec 17:30:01 TARN ?]0;T???\xe4??\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendLogLine(out, c.level, LogStamp(c.time), c.text);
        EXPECT_EQ(out, Eol(c.line)) << c.line;
    }
}

// The year must be there but is not kept, as a log line has none. Among the rejected are month 13,
// day 0, hour 24, a letter among the digits and one digit too many.
TEST(ParseLogTimeTest, FixedTimeOfTheTestHook) {
    const std::optional<LogTime> time = ParseLogTime("2026-12-16T17:30:01");
    ASSERT_TRUE(time);
    EXPECT_EQ(*time, (LogTime{12, 16, 17, 30, 1}));
    for (const char* bad : {"", "2026-12-16 17:30:01", "2026-13-16T17:30:01", "2026-12-00T17:30:01",
                            "2026-12-16T24:00:00", "2026-12-16T17:3a:01", "2026-12-16T17:30:011"}) {
        EXPECT_FALSE(ParseLogTime(bad)) << bad;
    }
    EXPECT_EQ(ClockFor("2026-01-02T03:04:05")(), (LogTime{1, 2, 3, 4, 5}));
}

// "all" contains no level character, so the standard set "!+-#" is used and the whole word
// reported as unknown. "ALL!" has one valid character and keeps just that.
TEST(LogLevelsTest, FromSettingLeavesOutUnknownCharactersAndNeverKeepsNothing) {
    const struct {
        const char* setting;
        const char* kept;
        const char* unknown;
    } cases[] = {
        {"!+-#:", "!+-#:", ""},
        {"!x:", "!:", "x"},
        {"all", "!+-#", "all"},
        {"ALL!", "!", "ALL"},
    };
    for (const auto& c : cases) {
        std::string unknown;
        const LogLevels levels = LogLevels::FromSetting(c.setting, unknown);
        std::string kept;
        // Asking in this fixed order makes the kept levels comparable as a string.
        for (const char level : std::string_view("!+-#:"))
            if (levels.Keeps(level)) kept += level;
        EXPECT_EQ(kept, c.kept) << c.setting;
        EXPECT_EQ(unknown, c.unknown) << c.setting;
    }
}

TEST(LogLevelsTest, KeepsTheNamedCharacters) {
    const LogLevels standard("!+-#");
    EXPECT_TRUE(standard.Keeps('!') && standard.Keeps('+') && standard.Keeps('-') &&
                standard.Keeps('#'));
    EXPECT_FALSE(standard.Keeps(':') || standard.Keeps(' ') || standard.Keeps('*'));
    const LogLevels chosen(":!x");
    EXPECT_TRUE(chosen.Keeps(':') && chosen.Keeps('!'));
    EXPECT_FALSE(chosen.Keeps('+'));
}

class RunLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        directory =
            fs::temp_directory_path() /
            ("tarnvex-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same seed may have left, since the log appends
        // to an existing file.
        fs::remove_all(directory);
        fs::create_directories(directory);
        path = directory / "TARNVEX.LOG";
    }
    void TearDown() override { fs::remove_all(directory); }

    // Every second reading moves the clock on by one second: 0, 0, 1, 1. The counter lives in the
    // returned function, so each log starts again at 17:30:00.
    static LogClock Ticking() {
        return [second = 0]() mutable { return LogTime{12, 16, 17, 30, second++ / 2}; };
    }

    fs::path directory;
    fs::path path;
    std::ostringstream console;
};

// Three lines are kept per run and stamped 0, 0 and 1, which shows that the dropped line does not
// read the clock. Each log is destroyed at the end of its loop pass, before the file is opened
// again.
TEST_F(RunLogTest, EachRunAppendsAfterABlankLine) {
    std::ofstream(path, std::ios::binary) << "+ 15 Dec 01:00:00 TARN End" << kEol;
    for (int run = 0; run < 2; ++run) {
        RunLog log(path.string(), LogLevels("+-"), Ticking(), console);
        log.Write('+', "Begin");
        log.Write(':', "dropped by the level filter");
        log.Write('-', "one");
        log.Write('+', "End");
    }
    EXPECT_EQ(Slurp(path), Eol("+ 15 Dec 01:00:00 TARN End\n"
                               "\n"
                               "+ 16 Dec 17:30:00 TARN Begin\n"
                               "- 16 Dec 17:30:00 TARN one\n"
                               "+ 16 Dec 17:30:01 TARN End\n"
                               "\n"
                               "+ 16 Dec 17:30:00 TARN Begin\n"
                               "- 16 Dec 17:30:00 TARN one\n"
                               "+ 16 Dec 17:30:01 TARN End\n"));
    EXPECT_EQ(console.str(), "");
}

// Neither an empty set of levels nor a log built without a path may create the file.
TEST_F(RunLogTest, NothingKeptLeavesTheFileAlone) {
    {
        RunLog log(path.string(), LogLevels(""), Ticking(), console);
        EXPECT_FALSE(log.Wants('!'));
        log.Write('!', "error");
    }
    RunLog off;
    EXPECT_FALSE(off.Wants('!'));
    off.Write('!', "error");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(RunLogTest, FailureWarnsOnceAndTurnsTheLogOff) {
    // A directory in place of a file, and a file in a directory that does not exist.
    std::vector<std::string> paths = {directory.string(), (directory / "none" / "X.LOG").string()};
    if (!FullDevice().empty()) paths.push_back(FullDevice());  // opens, then cannot write
    for (const std::string& failing : paths) {
        std::ostringstream warnings;
        {
            RunLog log(failing, LogLevels("+"), Ticking(), warnings);
            log.Write('+', "Begin");
            // Small writes may stay in the buffer, so this one forces output to the device before
            // Close.
            log.Write('+', std::string(100000, 'x'));  // more than a buffer's worth
            log.Write('+', "End");
            log.Close();
            EXPECT_FALSE(log.Wants('+'));
        }
        // Checked after the log is destroyed, so a second warning from Close or the destructor
        // would show up here.
        EXPECT_EQ(warnings.str(),
                  "\nWarning: LOG " + failing + " kann nicht geschrieben werden !\n");
    }
}

}  // namespace
}  // namespace tarnvex
