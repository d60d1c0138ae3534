#include "common/console.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace tarnvex {
namespace {

using std::chrono::milliseconds;

// Counts the flushes that reach it.
class CountingBuffer : public std::stringbuf {
  public:
    int flushes = 0;

  protected:
    // Flushing a stream ends in this call, so the count shows flushes, not writes.
    int sync() override {
        ++flushes;
        return std::stringbuf::sync();
    }
};

// A tag or a warning of the data cannot steer the terminal; a tab in a warning is named.
TEST(ConsoleTest, ControlCharactersShownAsQuestionMarks) {
    std::ostringstream out;
    Console console(out);
    console.Progress("A\x1b[2J\t\x7f\xe4");
    console.Warn("\x1b]0;T\x07\t\xe4\n");
    EXPECT_EQ(out.str(),
              "Area: A?[2J??\xe4                                        \r"
              "\nWarning: ?]0;T?<TAB>\xe4?\n");
}

TEST(ConsoleTest, ProgressFlushedAtMostEvery50MillisecondsEverythingElseAtOnce) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::chrono::steady_clock::time_point now{};
    Console console(out, ProgressLines::Every, [&now] { return now; });

    console.Progress("A");
    now += milliseconds(49);
    console.Progress("B");
    EXPECT_EQ(buffer.flushes, 0);
    now += milliseconds(1);
    console.Progress("C");
    EXPECT_EQ(buffer.flushes, 1);
    console.Warn("w");
    EXPECT_EQ(buffer.flushes, 2);
    console.Print("\n");
    EXPECT_EQ(buffer.flushes, 3);
    const std::string tail = "                                        \r";
    EXPECT_EQ(buffer.str(),
              "Area: A" + tail + "Area: B" + tail + "Area: C" + tail + "\nWarning: w\n\n");
}

// A terminal gets the first line at once, then one line per interval; the line last held back
// comes before whatever follows, so the area a warning or an error belongs to is on the screen.
TEST(ConsoleTest, APacedConsoleShowsAtMostOneProgressLinePerInterval) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::chrono::steady_clock::time_point now{};
    const std::string tail = "                                        \r";
    {
        Console console(out, ProgressLines::Paced, [&now] { return now; });
        console.Progress("A");
        for (const char* tag : {"B", "C"}) {
            now += milliseconds(24);
            console.Progress(tag);
        }
        EXPECT_EQ(buffer.str(), "Area: A" + tail);
        now += milliseconds(2);
        console.Progress("D");
        console.Progress("E");
        EXPECT_EQ(buffer.str(), "Area: A" + tail + "Area: D" + tail);
        EXPECT_EQ(buffer.flushes, 2);
        console.Warn("w");
        console.Progress("F");
        console.Print("\n");
        console.Progress("G");
    }
    EXPECT_EQ(buffer.str(), "Area: A" + tail + "Area: D" + tail + "Area: E" + tail +
                                "\nWarning: w\nArea: F" + tail + "\nArea: G" + tail);
}

TEST(ConsoleTest, QuietLeavesOutOnlyTheProgress) {
    std::ostringstream out;
    Console console(out, ProgressLines::None);
    console.Progress("A");
    console.Warn("w");
    console.Print("end\n");
    EXPECT_EQ(out.str(), "\nWarning: w\nend\n");
}

}  // namespace
}  // namespace tarnvex
