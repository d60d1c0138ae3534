#include "report/area_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/failing_stream.h"
#include "common/text.h"

namespace tarnvex {
namespace {

constexpr std::string_view kHeader =
    "%\r\n%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator\r\n%\r\n";

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    SplitWords(text, separators, words);
    return words;
}

// "A1=ONE G1=ONE": each block's name and tag, in file order; "A1=" a block without a tag line.
std::string Blocks(std::string_view areas) {
    std::string text;
    for (const std::string_view block : Words(areas, " ")) {
        const std::size_t equals = block.find('=');
        text +=
            "%\r\nAREA " + std::string(block.substr(0, equals)) + "\r\n    MsgAccess    Normal\r\n";
        if (equals + 1 < block.size())
            text += "    MsgName      " + std::string(block.substr(equals + 1)) + "\r\n";
        text += "End Area\r\n%\r\n";
    }
    return text;
}

// "5 of 16 blocks, 1 of 8 areas": what the guard judges after the areas of `areas` ("ONE:G1,A1
// TWO:" for ONE with two blocks and TWO left out) were written against the old file `old`.
std::string RemovedAfter(std::string_view old, std::string_view areas) {
    const std::string oldText = std::string(kHeader) + Blocks(old);
    AreaChanges changes(std::make_unique<std::istringstream>(oldText), kMaximus2Format, kHeader);
    const Settings settings;
    std::int64_t line = 0;
    for (const std::string_view area : Words(areas, " ")) {
        const std::size_t colon = area.find(':');
        const std::string tag(area.substr(0, colon));
        std::string written;
        AreaOutcome outcome;
        for (const std::string_view name : Words(area.substr(colon + 1), ",")) {
            written += Blocks(std::string(name) + "=" + tag);
            outcome.blocks.emplace_back();
        }
        if (outcome.blocks.empty()) outcome.leftOut = LeftOut::NotInTosser;
        const AreaLine read{tag, 'A', {}, kNoAccessNumber, "Desc"};
        changes.Area(read, "LIST", ++line, outcome, written, settings);
    }
    changes.Finish();
    const ChangeCounts& counts = changes.Counts();
    std::string text;
    AppendDecimal(text, counts.removedBlocks);
    text += " of ";
    AppendDecimal(text, counts.oldBlocks);
    text += " blocks, ";
    AppendDecimal(text, counts.removed);
    text += " of ";
    AppendDecimal(text, counts.oldAreas);
    text += " areas";
    return text;
}

TEST(AreaChangesTest, TheGuardCountsBlocksByTagAndGroup) {
    const std::string old = "G1=ONE A1=ONE G2=TWO A2=TWO B1=THREE";
    const struct {
        const char* areas;
        const char* removed;
    } cases[] = {
        // Unchanged, and read whole once an area added first renumbers every block behind it.
        {"ONE:G1,A1 TWO:G2,A2 THREE:B1", "0 of 0 blocks, 0 of 0 areas"},
        {"NEW:G1,A1 ONE:G2,A2 TWO:G3,A3 THREE:B1", "0 of 5 blocks, 0 of 3 areas"},
        // A lost group line takes blocks from areas that keep others.
        {"ONE:A1 TWO:A2 THREE:B1", "2 of 5 blocks, 0 of 3 areas"},
        // An area gone takes all its blocks; one moved to another group loses its old one.
        {"ONE:G1,A1 THREE:B1", "2 of 5 blocks, 1 of 3 areas"},
        {"ONE:G1,A1 TWO: THREE:B1", "2 of 5 blocks, 1 of 3 areas"},
        {"ONE:G1,A1 TWO:G2,A2 THREE:A3", "1 of 5 blocks, 0 of 3 areas"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemovedAfter(old, c.areas), c.removed) << c.areas;
}

TEST(AreaChangesTest, ABlockWithoutTagCountsByItsName) {
    const std::string old = "A1=ONE A2= A3=THREE";
    // Its name written again keeps it; the area behind it is found by tag all the same.
    EXPECT_EQ(RemovedAfter(old, "ONE:A1 TWO:A2 THREE:A3"), "0 of 3 blocks, 0 of 2 areas");
    EXPECT_EQ(RemovedAfter(old, "ONE:A1 THREE:A2"), "1 of 3 blocks, 0 of 2 areas");
}

// The guards then have no number, which the run says on the console; a file not ours is no read
// that failed.
TEST(AreaChangesTest, AFailedReadIsNoComparison) {
    const std::string oldText = std::string(kHeader) + Blocks("A1=ONE A2=TWO");
    for (const std::size_t failAt : {std::size_t{10}, oldText.size() - 10}) {
        AreaChanges changes(std::make_unique<FailingStream>(oldText, failAt), kMaximus2Format,
                            kHeader);
        AreaOutcome outcome;
        outcome.blocks.emplace_back();
        const AreaLine area{"ONE", 'A', {}, kNoAccessNumber, "Desc"};
        changes.Area(area, "LIST", 1, outcome, Blocks("A1=ONE"), Settings{});
        changes.Finish();
        EXPECT_EQ(changes.Problem(), "nicht lesbar") << failAt;
        EXPECT_TRUE(changes.ReadFailed()) << failAt;
    }
    AreaChanges notOurs(std::make_unique<std::istringstream>(Blocks("A1=ONE")), kMaximus2Format,
                        kHeader);
    notOurs.Finish();
    EXPECT_EQ(notOurs.Problem(), "nicht von TARNVEX (keine Zeile %CREATED BY TARNVEX)");
    EXPECT_FALSE(notOurs.ReadFailed());
}

}  // namespace
}  // namespace tarnvex
