/*
 * Plays the events of one run into a RunReport that writes a real log file, and checks which lines
 * reach the file for a given set of levels. The fixture's Run builds the configuration, tosser
 * index and outcomes, makes the report calls in the order of a run, then reads the file back with
 * plain line ends. The test takes one log with five levels as its reference, compares it in full,
 * and filters it with OfLevels to get what each smaller set must produce.
 */
#include "report/run_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "areas/area_list.h"
#include "bbsfiles/tosser.h"
#include "config/configuration_text.h"
#include "platform/native.h"

namespace tarnvex {
namespace {
namespace fs = std::filesystem;

// Every kind of event of one run, the log's lines written with "\n": those of each level in the
// order the run hands them over.
class RunReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seed and test name keep the folders of different tests apart. Whatever an earlier run
        // left under the same name is removed first, as an old log would spoil the check for a
        // file that must not exist.
        directory =
            fs::temp_directory_path() /
            ("tarnvex-report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
        path = directory / "TARNVEX.LOG";
    }
    void TearDown() override { fs::remove_all(directory); }

    // The run below with a log of `levels`: what the log file holds, "\n" for its line ends;
    // empty where there is none.
    std::string Run(const char* levels) {
        const Configuration configuration = ReadConfigurationText(
            "zebcfg AREAS.LST\nsquishcfg SQUISH.CFG\ngroup A Normal A\ngroup B Normal B\n"
            "override FOO.* Extra\noverride BAR Extra\n");
        // One entry for each way it can end: FOO.ONE is found by the written area, UNUSED is named
        // by nothing, and BROKEN is named only by the warning about a list line that was not
        // accepted.
        std::istringstream squish(
            "echoarea FOO.ONE D:\\F1\nechoarea UNUSED D:\\U\nechoarea BROKEN D:\\B\n");
        const TosserIndex tosser = TosserIndex::Read(squish, false, "SQUISH.CFG").value;
        Conversion conversion(configuration, addresses, kMaximus2Format);
        std::ostringstream console;
        {
            // The inner block ends the life of the log before the file is read back. The clock is
            // fixed, so each line carries the same time.
            RunLog log(path.string(), LogLevels(levels), ClockFor("2026-12-16T17:30:01"), console);
            RunReport report(log, configuration, kMaximus2Format);
            RunCounts counts;
            report.Begin();

            Warning warning = Warning::AtLine(WarningKind::AreaLineBroken,
                                              "ECHOAREA BROKEN - Zeile fehlerhaft !", "BROKEN", 3);
            warning.file = "AREAS.LST";
            report.Warn(warning);

            AreaLine written;
            written.tag = "FOO.ONE";
            written.groupLetter = 'A';
            AreaOutcome outcome;
            outcome.entry = tosser.Find(written.tag, conversion.addressTable);
            outcome.override = &configuration.overrideRules.front();
            outcome.blocks.push_back(WrittenBlock{&configuration.groupRules.front(), 1});
            // No conversion runs here, so the count that belongs to the block above is set by
            // hand.
            conversion.groupRules.front().blocksWritten = 1;
            report.Area(written, "AREAS.LST", 1, outcome, tosser.EntryCount());
            counts.Count(outcome);

            AreaLine missing;
            missing.tag = "NOWHERE";
            missing.groupLetter = 'A';
            AreaOutcome leftOut;
            leftOut.leftOut = LeftOut::NotInTosser;
            report.Area(missing, "AREAS.LST", 2, leftOut, tosser.EntryCount());
            counts.Count(leftOut);
            counts.areasRead = 2;

            // Has to follow the Warn and Area calls, since it reports what none of them touched.
            report.Findings(conversion, &tosser);
            // Without changes to show, the second argument gives the reason, which becomes a "+"
            // line of its own.
            report.Changes(nullptr, "no change report: ECHOS.CTL missing");
            report.Error(3, "ECHOCTL kann nicht geschrieben werden!", "ECHOS.CTL: disk full");
            report.End(3, counts);
        }
        // The error, too, goes to the log alone.
        EXPECT_EQ(console.str(), "");
        if (!fs::exists(path)) return {};
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string text = bytes.str();
        const std::string lineEnd(NativeLineEnd());
        std::string lines;
        // Puts "\n" in place of the platform's line end. Each line, the last included, must end in
        // one, because `at` moves past the end just found: with "\r\n", the text "\r\n+ x\r\n"
        // takes it from 0 to 2 to 7 and gives "\n+ x\n".
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find(lineEnd, at);
            lines.append(text, at, end - at);
            lines += '\n';
            at = end + lineEnd.size();
        }
        return lines;
    }

    const AddressList addresses{"2:240/1"};
    fs::path directory;
    fs::path path;
};

// The lines of `log` whose level is one of `levels`.
std::string OfLevels(const std::string& log, const std::string& levels) {
    // The level is the first character of a line. The empty line that opens the log has none and
    // is dropped, which is why the test puts a "\n" back in front of the result.
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && levels.find(line[0]) != std::string::npos) kept += line + '\n';
    }
    return kept;
}

// The marks the findings use (letters seen, override rules and tosser entries used, tags not
// accepted) are taken whatever else the log keeps; each level's lines are those of the full
// log, and a log that keeps nothing is never created.
TEST_F(RunReportTest, EachLevelGetsItsLinesInTheRunsOrder) {
    const std::string all = Run("!+-#:");
    EXPECT_EQ(all,
              "\n"
              "+ 16 Dec 17:30:01 TARN Begin, TARNVEX 1.01, configuration TARNVEX.CFG\n"
              "- 16 Dec 17:30:01 TARN AREAS.LST line 3: ECHOAREA BROKEN - Zeile fehlerhaft !\n"
              ": 16 Dec 17:30:01 TARN AREA A1 = FOO.ONE, group line 3, override line 5\n"
              "- 16 Dec 17:30:01 TARN NOWHERE (AREAS.LST line 2) left out: not in SQUISH.CFG\n"
              "# 16 Dec 17:30:01 TARN group rule for letter B (TARNVEX.CFG line 4) applies to no "
              "area\n"
              "# 16 Dec 17:30:01 TARN override BAR (TARNVEX.CFG line 6) applies to no area\n"
              "# 16 Dec 17:30:01 TARN SQUISH.CFG line 2: echoarea UNUSED is not in AREAS.LST\n"
              "# 16 Dec 17:30:01 TARN SQUISH.CFG line 3: echoarea BROKEN is in AREAS.LST line 3, "
              "which was not accepted: no group letter\n"
              "+ 16 Dec 17:30:01 TARN no change report: ECHOS.CTL missing\n"
              "! 16 Dec 17:30:01 TARN Error 3: ECHOCTL kann nicht geschrieben werden! (ECHOS.CTL: "
              "disk full)\n"
              "+ 16 Dec 17:30:01 TARN End, status 3, areas read: 2, ECHOS.CTL not replaced, left "
              "out: 1 (1 not in SQUISH.CFG)\n");
    for (const char* levels : {"!", "+", "-", "#", ":", "#:", "!+-#"}) {
        // Each set starts without a log, so what is read back comes from that run alone.
        fs::remove(path);
        EXPECT_EQ(Run(levels), "\n" + OfLevels(all, levels)) << levels;
    }
    fs::remove(path);
    EXPECT_EQ(Run(""), "");
}

}  // namespace
}  // namespace tarnvex
