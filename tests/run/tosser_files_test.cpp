/*
 * Tests how a reader decides that a set of files held still while it was being read. The
 * CheckQuiet cases are pure arithmetic on made-up stamps and a made-up clock. The ReadWhenQuiet
 * tests use a real file in a scratch directory: the read callback records a stamp, may append to
 * the file to play another writer, and so decides whether a further read follows. Waits go to an
 * injected function that only records them, so no test sleeps.
 */
#include "run/tosser_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../platform/scratch_directory.h"

namespace tarnvex {
namespace {

// Times are written as multiples of the quiet period, so the expected waits scale with it.
constexpr std::int64_t kSecond = kQuietNanoseconds;

FileStamp Stamp(std::int64_t modified, std::uint64_t size = 10) {
    FileStamp stamp;
    stamp.exists = true;
    // Both files share one id, so the cases built with this helper differ only in size and time.
    stamp.id = FileId{1, 2, true};
    stamp.size = size;
    stamp.modified = modified;
    return stamp;
}

TEST(CheckQuietTest, ChangedOrTooFreshOrQuiet) {
    const FileStamps opened = {{"SQUISH.CFG", Stamp(100 * kSecond)},
                               {"AREAS.BBS", Stamp(90 * kSecond)}};
    const std::vector<FileStamp> same = {opened[0].second, opened[1].second};
    struct Case {
        const char* name;
        std::vector<FileStamp> now;
        std::int64_t clock;
        bool changed;
        std::int64_t wait;
    };
    const Case cases[] = {
        {"quiet for long", same, 200 * kSecond, false, 0},
        {"newest written a quarter second ago", same, 100 * kSecond + kSecond / 4, false,
         kSecond * 3 / 4},
        {"a clock behind the file's waits a second at most", same, 50 * kSecond, false, kSecond},
        {"a write meanwhile", {Stamp(101 * kSecond), opened[1].second}, 200 * kSecond, true, 0},
        {"grown at the same time",
         {opened[0].second, Stamp(90 * kSecond, 11)},
         200 * kSecond,
         true,
         0},
        {"gone", {opened[0].second, FileStamp()}, 200 * kSecond, true, 0},
    };
    for (const Case& c : cases) {
        const QuietCheck check = CheckQuiet(opened, c.now, c.clock);
        EXPECT_EQ(check.changed, c.changed) << c.name;
        // The wait is compared only for unchanged files; the zeros in the changed rows are never
        // checked.
        if (!c.changed) {
            EXPECT_EQ(check.wait, c.wait) << c.name;
        }
    }
}

class ReadWhenQuietTest : public ScratchDirectoryTest {
  protected:
    ReadWhenQuietTest() : ScratchDirectoryTest("tarnvex-quiet-") {}

    void Write(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next stamp or read. Appending also changes the size, which shows even if the
        // modified time is too coarse to move.
        std::ofstream(path(), std::ios::binary | std::ios::app) << text;
    }
    std::string path() const { return directory + "/SQUISH.CFG"; }

    // A clock far past every write, which counts its waits.
    QuietClock LateClock() {
        return QuietClock{[] { return FileClockNow() + 100 * kSecond; },
                          [this](std::int64_t wait) { waits.push_back(wait); }};
    }

    std::vector<std::int64_t> waits;
};

// The area manager appends an area while the run reads: the run reads the file again and takes
// the whole of it.
TEST_F(ReadWhenQuietTest, AFileChangedWhileReadIsReadAgain) {
    Write("EchoArea A a -$\n");
    int reads = 0;
    std::string read;
    const bool quiet = ReadWhenQuiet(
        [&](FileStamps& stamps) {
            // The stamp comes before the append below, so the first read ends with an outdated
            // stamp and the second with a current one.
            stamps.emplace_back(path(), StampFile(path()));
            read = Slurp(path());
            if (++reads == 1) Write("EchoArea B b -$\n");
        },
        LateClock());
    EXPECT_TRUE(quiet);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(read, "EchoArea A a -$\nEchoArea B b -$\n");
    EXPECT_TRUE(waits.empty());
}

// A file saved right before the run is read at once: nothing shows that anyone still writes.
// One that changed under the first read is taken once it has been quiet for a second.
TEST_F(ReadWhenQuietTest, AfterAChangeTheReadWaitsForQuiet) {
    Write("EchoArea A a -$\n");
    std::int64_t written = StampFile(path()).modified;
    // The clock captures the variable by reference and stands a quarter period after whatever
    // write it holds.
    const QuietClock clock{[&] { return written + kSecond / 4; },
                           [&](std::int64_t wait) { waits.push_back(wait); }};
    int reads = 0;
    EXPECT_TRUE(ReadWhenQuiet(
        [&](FileStamps& stamps) {
            stamps.emplace_back(path(), StampFile(path()));
            ++reads;
        },
        clock));
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(waits.empty());

    reads = 0;
    EXPECT_TRUE(ReadWhenQuiet(
        [&](FileStamps& stamps) {
            stamps.emplace_back(path(), StampFile(path()));
            if (++reads == 1) {
                Write("EchoArea B b -$\n");
                // Moves the clock along with the append, which leaves 1 - 1/4 = 3/4 of the period
                // to wait.
                written = StampFile(path()).modified;
            }
        },
        clock));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(waits, std::vector<std::int64_t>{kSecond * 3 / 4});
}

TEST_F(ReadWhenQuietTest, FilesThatNeverHoldStillFailAfterTheLastAttempt) {
    Write("x");
    int reads = 0;
    const bool quiet = ReadWhenQuiet(
        [&](FileStamps& stamps) {
            stamps.emplace_back(path(), StampFile(path()));
            ++reads;
            // Appending after every stamp makes each attempt out of date, so only the attempt
            // limit ends the loop.
            Write("x");
        },
        LateClock());
    EXPECT_FALSE(quiet);
    EXPECT_EQ(reads, kTosserReadAttempts);
}

}  // namespace
}  // namespace tarnvex
