/*
 * Feeds small configurations held in strings to the area readers and compares what comes back with
 * tables of expected values. Two layers are covered: parsers that take one line, and TosserIndex,
 * which reads a whole stream, finds the deciding line of a tag and follows includes through a
 * FileOpener. Lookup joins the two for the plain index tests, while later tests ask for a finished
 * TosserEntry. An address result is a position in the AddressTable passed in, so the expected
 * numbers hold for that table alone. Files takes the place of the disk in the include tests.
 */
#include "bbsfiles/tosser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "bbsfiles/fidoconfig.h"
#include "common/failing_stream.h"

namespace tarnvex {
namespace {

// Expected address numbers are positions in this list. The empty second entry still takes position
// 1, so "2:240/5.3" is 2 and "95:1/1.0" is 3; removing it would shift both. It also gives a bare
// "-p" something it could wrongly match.
const AddressTable kAddresses{AddressList{"2:240/1.0", "", "2:240/5.3", "95:1/1.0"}};

// What the conversion gets for a tag: the path, Squish flag and address of its line, or nothing.
TosserArea Lookup(const TosserIndex& index, std::string_view tag) {
    // An unknown tag yields a default TosserArea, which looks the same as a line without a path. A
    // test that must tell the two apart has to call Find itself.
    const std::optional<std::size_t> position = index.Find(tag);
    return position ? ParseTosserLine(index.Text(*position), kAddresses) : TosserArea{};
}

// The rows fill this by position, so the order of the fields matters.
struct Expected {
    std::string path;
    bool squish;
    // 0 stands both for a match with the first address and for the fallback when no address
    // matches, so a row meant to prove a match needs an address further down the list.
    std::int32_t addressIndex;
};

// Marks are looked for in the line's text, not as words of their own. A "$" in a trailing comment
// therefore sets the Squish flag, and "-0" inside a tag or path empties the path. "-P" in upper
// case is no mark. ParseAreasBbsLine follows a different rule, tested further down.
TEST(ParseTosserLineTest, Marks) {
    const struct {
        const char* line;
        Expected expected;
    } cases[] = {
        {"echoarea T D:\\MSGS\\T", {"D:\\MSGS\\T", false, 0}},
        {"echoarea T D:\\MSGS\\T -$", {"D:\\MSGS\\T", true, 0}},
        {"echoarea T D:\\MSGS\\T ; costs $5", {"D:\\MSGS\\T", true, 0}},
        {"echoarea T D:\\MSGS\\T -0", {"", false, 0}},
        {"echoarea T-0 D:\\MSGS\\T", {"", false, 0}},
        {"echoarea T D:\\MSGS\\T-0X", {"", false, 0}},
        {"echoarea T", {"", false, 0}},
        {"echoarea T D:\\T -$ -p2:240/5.3 2:240/1.0", {"D:\\T", true, 2}},
        {"echoarea T D:\\T -p95:1/1.0", {"D:\\T", false, 3}},
        {"echoarea T D:\\T -P95:1/1.0", {"D:\\T", false, 0}},
        {"echoarea T D:\\T -p2:240/5.3@fidonet", {"D:\\T", false, 2}},
        {"echoarea T D:\\T -p9:9/9", {"D:\\T", false, 0}},
        // An empty mark is no address, not even the empty entry.
        {"echoarea T D:\\T -p", {"D:\\T", false, 0}},
        {"echoarea T D:\\T -p -p95:1/1.0", {"D:\\T", false, 0}},
        // The first "-p" of the line is the mark, even inside the path.
        {"echoarea T D:\\x-p95:1/1.0 -p2:240/5.3", {"D:\\x-p95:1/1.0", false, 3}},
    };
    for (const auto& c : cases) {
        const TosserArea area = ParseTosserLine(c.line, kAddresses);
        EXPECT_EQ(area.messageBasePath, c.expected.path) << c.line;
        EXPECT_EQ(area.squishFormat, c.expected.squish) << c.line;
        EXPECT_EQ(area.addressIndex, c.expected.addressIndex) << c.line;
    }
}

// The lines for a comment, a netarea and a keyword followed by a tab must not match here. For B
// the first match is then the line without a path, and it decides although a later line has one.
// The tag "a" also shows that case is ignored and that a "\r" before the line end does no harm to
// the mark.
TEST(TosserIndexTest, FirstMatchingLineOfATagDecides) {
    std::istringstream stream(
        "; echoarea A X:\\COMMENT\n"
        "netarea A X:\\NET\n"
        "EchoArea\tB X:\\TAB\n"
        "ECHOAREA a X:\\FIRST -$\r\n"
        "echoarea A X:\\SECOND\n"
        "echoarea B\n"
        "echoarea B X:\\LATER\n");
    const TosserIndex index = TosserIndex::Read(stream).value;
    const TosserArea a = Lookup(index, "A");
    EXPECT_EQ(a.messageBasePath, "X:\\FIRST");
    EXPECT_TRUE(a.squishFormat);
    // Neither X:\TAB nor X:\LATER may show up: the empty path comes from the bare "echoarea B".
    EXPECT_EQ(Lookup(index, "b").messageBasePath, "");
    const TosserArea missing = Lookup(index, "C");
    EXPECT_EQ(missing.messageBasePath, "");
    EXPECT_EQ(missing.addressIndex, 0);
}

// Positions count the kept lines from 0, while numbers count the lines of the text from 1. Comment
// lines take a number but no position.
TEST(TosserIndexTest, LinesKnowTheirNumbersAndTabsAreKeptWhenAskedFor) {
    const std::string text =
        "; comment\n"
        "EchoArea\tB X:\\TAB\n"
        "ECHOAREA a X:\\A -$\r\n"
        "echoarea A X:\\SECOND\n"
        "echoarea B X:\\B\t-0\n"
        "echoarea L " +
        std::string(600, 'x') +
        "\n"
        "echoarea C X:\\C\n";
    // Renders the whole index as one string, so a single comparison covers the order, number, tag,
    // counting state and tab state of the lines, and a surplus or lost line shows as well.
    const auto describe = [](const TosserIndex& index) {
        std::string lines;
        const std::vector<std::size_t>& withTab = index.LinesWithTabs();
        for (std::size_t position = 0; position < index.LineCount(); ++position) {
            const TosserLine line = index.Line(position);
            // LinesWithTabs holds positions, not line numbers, so it is searched for the loop
            // variable and not for line.number.
            const bool hasTab =
                std::find(withTab.begin(), withTab.end(), position) != withTab.end();
            lines += std::string(line.tag) + "@" + std::to_string(line.number) +
                     (line.counts ? "" : " not counted") + (hasTab ? " tab" : "") + "\n";
        }
        return lines;
    };
    std::istringstream withTabs(text);
    // With true, a line whose keyword is followed by a tab is kept too. It has an empty tag and
    // does not count, so Find still gives B as the line numbered 5.
    const TosserIndex index = TosserIndex::Read(withTabs, true).value;
    EXPECT_EQ(describe(index),
              "@2 not counted tab\n"
              "a@3\n"
              "A@4 not counted\n"
              "B@5 tab\n"
              "L@6\n"
              "C@7\n");
    EXPECT_EQ(index.Find("c"), std::optional<std::size_t>(5));
    EXPECT_EQ(index.Line(0).text, "EchoArea\tB X:\\TAB");
    EXPECT_FALSE(index.Find("X"));
    const TosserArea b = Lookup(index, "B");
    // The "-0" behind the tab is still seen as a mark, and it empties the path X:\B.
    EXPECT_TRUE(b.passthru);
    EXPECT_EQ(b.messageBasePath, "");
    EXPECT_FALSE(Lookup(index, "A").passthru);

    std::istringstream withoutTabs(text);
    // Without the argument the line numbered 2 is gone and B@5 is no longer listed as having a
    // tab. The numbers stay those of the text: "a" is now at position 0 and still reports 3.
    EXPECT_EQ(describe(TosserIndex::Read(withoutTabs).value),
              "a@3\nA@4 not counted\nB@5\nL@6\nC@7\n");
}

TEST(TosserIndexTest, ManyTagsEachFoundByItsFirstLine) {
    // Enough tags that slots collide; long tags that differ past eight bytes only; a second line
    // of each tag in other case; bytes above 0x7F left as they are.
    std::string text;
    // The number ends the tag, so tag i lies at position i and its second line, from the next
    // loop, at i + 300.
    for (int i = 0; i < 300; ++i)
        text += "echoarea fido.ger.talk." + std::to_string(i) + " X:\\" + std::to_string(i) + "\n";
    for (int i = 0; i < 300; ++i)
        text += "echoarea FIDO.GER.TALK." + std::to_string(i) + " X:\\LATER\n";
    text +=
        "echoarea M\xe4rz X:\\LOWER\necho\n"
        "echoarea M\xc4RZ X:\\UPPER\n";
    std::istringstream stream(text);
    const TosserIndex index = TosserIndex::Read(stream).value;
    for (int i = 0; i < 300; ++i) {
        const std::string tag = "FIDO.GER.TALK." + std::to_string(i);
        const std::optional<std::size_t> position = index.Find(tag);
        // Stops the test on a miss, since the next lines dereference the position.
        ASSERT_EQ(position, std::optional<std::size_t>(i)) << tag;
        EXPECT_TRUE(index.Line(*position).counts);
        EXPECT_FALSE(index.Line(*position + 300).counts);
    }
    // The tag one past the last number and the shared beginning of the tags must both miss, so a
    // partial match is not enough.
    EXPECT_FALSE(index.Find("FIDO.GER.TALK.300"));
    EXPECT_FALSE(index.Find("FIDO.GER.TALK"));
    // Only ASCII letters are folded: "rz" finds "RZ", but the bytes C4 and E4 stay different and
    // so name two areas, although they are one letter in two cases in Latin-1.
    EXPECT_EQ(Lookup(index, "M\xc4rz").messageBasePath, "X:\\UPPER");
    EXPECT_EQ(Lookup(index, "m\xe4RZ").messageBasePath, "X:\\LOWER");
    // The two rounds fill positions 0 to 599 and the two umlaut lines follow at 600 and 601,
    // provided the bare "echo" between them takes no position.
    EXPECT_TRUE(index.Line(601).counts);
}

TEST(TosserIndexTest, MovedIndexStillAnswers) {
    // Short lines: a text small enough for a string's inline buffer would move with the index.
    std::optional<TosserIndex> index;
    {
        // The text is 13 characters with its line end, short enough for the inline buffer of the
        // usual std::string implementations.
        std::istringstream stream("echoarea A X\n");
        ReadResult<TosserIndex> read = TosserIndex::Read(stream);
        // The optional lets the index outlive the block in which it was read. Any view still
        // pointing into the moved-from object would dangle once the block ends.
        index.emplace(std::move(read.value));
    }  // the moved-from index is gone
    EXPECT_EQ(Lookup(*index, "a").messageBasePath, "X");
}

TEST(TosserIndexTest, ReadErrorIsReturnedWithTheLinesBeforeIt) {
    const std::string text =
        "echoarea A X:\\A\n" + std::string(70000, ';') + "\necho\tB\necho C X:\\C\n";
    // The two failure points are the edges: at 0 not a single line arrives, and at size - 1 just
    // the last line end is missing. The 70000 semicolons put the second failure far behind the
    // line of A.
    for (const std::size_t failAt : {std::size_t{0}, text.size() - 1}) {
        FailingStream stream(text, failAt);
        const ReadResult<TosserIndex> read = TosserIndex::Read(stream);
        // The stream's own error must come through unchanged, with no file or line added. For an
        // include the place is added, see the last test.
        EXPECT_EQ(read.status.ToString(), FailingBuffer::Failure().ToString()) << failAt;
        // Lines read before the error remain usable, so A is found unless the failure came at byte
        // 0.
        EXPECT_EQ(read.value.Find("A").has_value(), failAt > 0) << failAt;
        EXPECT_FALSE(read.value.Find("C")) << failAt;
    }
}

// A tab up to the start of the path gives NoMatch, as the line is then not taken for an area. From
// the end of the path on it gives Misread, because the path or a mark runs together with what
// follows. None is left for lines where the tab changes nothing, such as a netarea.
TEST(ClassifyTabsTest, WhatATabChanges) {
    // 2:240/2.0 is deliberately second: its index 1 differs from the fallback 0, so a "-p" that is
    // not recognised makes a difference.
    const AddressTable addresses{AddressList{"2:240/1.0", "2:240/2.0"}};
    const struct {
        const char* line;
        TabUse use;
    } cases[] = {
        {"EchoArea FOO D:\\FOO -$", TabUse::None},
        {"EchoArea\tFOO\tD:\\FOO\t-$", TabUse::NoMatch},
        {"\tEchoArea FOO D:\\FOO", TabUse::NoMatch},
        {"EchoArea FOO\tD:\\FOO", TabUse::NoMatch},
        {"EchoArea FOO D:\\FOO\t-$", TabUse::Misread},
        {"EchoArea FOO D:\\FOO -p2:240/2.0\t2:240/1", TabUse::Misread},
        {"EchoArea FOO D:\\FOO -$ 2:240/1\t2:240/2", TabUse::None},  // between nodes: harmless
        {"EchoArea FOO D:\\FOO\t", TabUse::Misread},
        {"NetArea\tNETMAIL\tD:\\NET", TabUse::None},
        {"\t", TabUse::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyTabs(c.line, addresses), c.use) << c.line;
    }
}

// The conversion sees one kind of entry: the same area in either tosser's file gives the same
// one, but for the words each file uses.
TEST(TosserSourceTest, BothReadersGiveTheSameEntry) {
    const AddressTable& addresses = kAddresses;
    std::istringstream squishText(
        "\nechoarea Mixed.Area D:\\MSG\\MIXED $ -p2:240/5.3\n"
        "echoarea PASS D:\\MSG\\PASS $ -0\n"
        "echoarea ODD D:\\MSG\\ODD -p9:9/9\n");
    const TosserIndex squish = TosserIndex::Read(squishText, false, "SQUISH.CFG").value;
    // Ignores the name and hands out the same text for whatever is asked, which is enough because
    // the text includes nothing.
    const FileOpener opener = [](const std::string&) {
        return OpenedFile{
            std::make_unique<std::istringstream>("Address 2:240/1\nEchoArea Mixed.Area "
                                                 "D:\\MSG\\MIXED -b Squish -a 2:240/5.3@fidonet\n"
                                                 "EchoArea PASS D:\\MSG\\PASS -pass\n"
                                                 "EchoArea ODD D:\\MSG\\ODD -b Msg -a 9:9/9\n"),
            {}};
    };
    FidoconfigOptions options;
    // Set here rather than left to the default, as the expected paths are written with
    // backslashes.
    options.pathSeparator = '\\';
    FidoconfigResult read = Fidoconfig::Read("fido.cfg", opener, options);
    // std::get throws if the read gave the other alternative, which fails the test. The reference
    // points into read, so read has to live as long as fido and sources.
    const Fidoconfig& fido = std::get<Fidoconfig>(read);
    const TosserSource* const sources[] = {&squish, &fido};

    std::vector<TosserEntry> entries[2];
    for (int i = 0; i < 2; ++i) {
        // Asked for in one fixed order, so that entries[0][n] and entries[1][n] describe the same
        // area. The upper case of MIXED.AREA also checks that an entry is found regardless of
        // case.
        for (const char* tag : {"MIXED.AREA", "PASS", "ODD"}) {
            const std::optional<TosserEntry> entry = sources[i]->Find(tag, addresses);
            ASSERT_TRUE(entry) << tag;
            entries[i].push_back(*entry);
        }
        EXPECT_FALSE(sources[i]->Find("MISSING", addresses));
        // The tag comes back as the file spells it, not as it was asked for.
        EXPECT_EQ(sources[i]->FirstOfTag(0)->tag, "Mixed.Area");
    }
    for (std::size_t n = 0; n < 3; ++n) {
        const TosserEntry& a = entries[0][n];
        const TosserEntry& b = entries[1][n];
        SCOPED_TRACE(a.tag);
        EXPECT_EQ(a.tag, b.tag);
        EXPECT_EQ(a.path, b.path);
        EXPECT_EQ(a.base, b.base);
        EXPECT_EQ(a.passthrough, b.passthrough);
        EXPECT_EQ(a.addressIndex, b.addressIndex);
        EXPECT_EQ(a.unlistedAddress, b.unlistedAddress);
        EXPECT_EQ(a.notes, b.notes);
        EXPECT_EQ(a.line, b.line);
        EXPECT_EQ(a.position, b.position);
    }
    // Fixed values on top of the comparison, since two readers that are wrong in the same way
    // would still agree with each other.
    EXPECT_EQ(entries[0][0].path, "D:\\MSG\\MIXED");
    EXPECT_EQ(entries[0][0].addressIndex, 2);
    EXPECT_EQ(entries[0][1].path, "");
    // An address that is not in the table is kept as text for the warning, while addressIndex
    // falls back to 0.
    EXPECT_EQ(entries[0][2].unlistedAddress, "9:9/9");
    EXPECT_EQ(entries[0][2].base, MessageBase::Msg);
    // The file name and the words for passthrough are meant to differ between the readers, so they
    // are checked one by one and left out of the loop above.
    EXPECT_EQ(entries[0][0].file, "SQUISH.CFG");
    EXPECT_EQ(entries[1][0].file, "fido.cfg");
    EXPECT_EQ(entries[0][1].passthroughWords, "passthru (-0)");
    EXPECT_EQ(entries[1][1].passthroughWords, "passthrough");
}

// A limit that is not given is 0, and so is "-$m" without a number. The two are independent:
// "-$d14" sets the days to 14 and leaves renumMax at 0.
TEST(ParseTosserLineTest, PurgeLimits) {
    const struct {
        const char* line;
        std::int32_t renumMax;
        std::int32_t renumDays;
    } cases[] = {
        {"echoarea T D:\\T -$m200 -$d30", 200, 30},
        {"echoarea T D:\\T -$", 0, 0},
        {"echoarea T D:\\T -$m", 0, 0},
        {"echoarea T D:\\T -$d14", 0, 14},
    };
    for (const auto& c : cases) {
        const TosserArea area = ParseTosserLine(c.line, kAddresses);
        EXPECT_EQ(area.renumMax, c.renumMax) << c.line;
        EXPECT_EQ(area.renumDays, c.renumDays) << c.line;
    }
}

}  // namespace
}  // namespace tarnvex

namespace tarnvex {
namespace {

// The leading "$" and "#" may come in either order, with or without spaces. "#" and "-0" empty the
// path but leave the tag. Of several "-p" the first wins: "-p95:1/1 -f -p2:240/1" gives 95:1/1. A
// line needs both a path and a tag to be an area, so "D:\T" and "# $" give none.
TEST(ParseAreasBbsLineTest, PathTagMarksAndFlags) {
    const struct {
        const char* line;
        // When false, the columns after it are not compared.
        bool area;
        const char* path;
        const char* tag;
        bool squish;
        bool passthru;
        const char* address;  // null: no -p
    } cases[] = {
        {"D:\\MSG\\T T 2:240/2", true, "D:\\MSG\\T", "T", false, false, nullptr},
        {"$D:\\MSG\\T\tT\t2:240/2", true, "D:\\MSG\\T", "T", true, false, nullptr},
        {"$ D:\\MSG\\T T", true, "D:\\MSG\\T", "T", true, false, nullptr},
        {"#$D:\\T T", true, "", "T", true, true, nullptr},
        {"$#D:\\T T", true, "", "T", true, true, nullptr},
        {"# $ D:\\T T", true, "", "T", true, true, nullptr},
        {"D:\\T T 2:240/2 -$m -p95:1/1 -f -p2:240/1", true, "D:\\T", "T", true, false, "95:1/1"},
        {"D:\\T T -0", true, "", "T", false, true, nullptr},
        // A flag is a word of its own; in a path or tag a dash is text.
        {"D:\\T-0 T-$", true, "D:\\T-0", "T-$", false, false, nullptr},
        {"D:\\T T ; -0 and $ in a comment", true, "D:\\T", "T", false, false, nullptr},
        {"  D:\\T   T  ", true, "D:\\T", "T", false, false, nullptr},
        {"D:\\T", false, "", "", false, false, nullptr},
        {"# $", false, "", "", false, false, nullptr},
        {"; D:\\T T", false, "", "", false, false, nullptr},
        {"", false, "", "", false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // No address table is passed, so the address comes back as the text after "-p". Matching
        // it to a table is left to the index.
        const std::optional<AreasBbsArea> area = ParseAreasBbsLine(c.line);
        ASSERT_EQ(area.has_value(), c.area);
        if (!area) continue;
        EXPECT_EQ(area->path, c.path);
        EXPECT_EQ(area->tag, c.tag);
        EXPECT_EQ(area->squishFormat, c.squish);
        EXPECT_EQ(area->passthru, c.passthru);
        // Has to be an assertion that ends the test: the next check dereferences the address.
        ASSERT_EQ(area->address.has_value(), c.address != nullptr);
        if (c.address) {
            EXPECT_EQ(*area->address, c.address);
        }
    }
    // The "!" makes the origin line, but not when it stands behind a ";", where it is part of a
    // comment.
    EXPECT_TRUE(IsAreasBbsOriginLine("2:240/1 ! Sysop Name"));
    EXPECT_FALSE(IsAreasBbsOriginLine("D:\\T T ; not ! here"));
}

// Files by name for the index's includes; a name it lacks cannot be opened.
struct Files {
    std::map<std::string, std::string> texts;
    // Names in the order they were asked for, including those that could not be opened. The main
    // file is missing here, as Read passes it as a stream.
    std::vector<std::string> opened;

    FileOpener Opener() {
        // The opener captures this, so the Files object must stay in place for as long as the
        // opener is used.
        return [this](const std::string& name) {
            opened.push_back(name);
            const auto found = texts.find(name);
            if (found == texts.end())
                return OpenedFile{nullptr,
                                  Status::Failure(name, "open", "No such file or directory")};
            return OpenedFile{std::make_unique<std::istringstream>(found->second), {}};
        };
    }
    ReadResult<TosserIndex> Read(const std::string& main) {
        std::istringstream stream(texts.at(main));
        // Lines with tabs are kept so that MisreadLines has something to report. The main file
        // goes by the name SQUISH.CFG whatever key was passed, and the tests pass just that one.
        return TosserIndex::Read(stream, true, "SQUISH.CFG", Opener());
    }
};

// Has no empty entry, so 2:240/5.3 is at 1 here and not at 2 as in kAddresses.
const AddressTable kTable{AddressList{"2:240/1.0", "2:240/5.3"}};

TEST(TosserIndexIncludeTest, IncludesAndAreasBbsAreReadWhereSquishReadsThem) {
    Files files;
    files.texts = {
        {"SQUISH.CFG",
         "AreasBBS OLD.BBS\n"
         "echoarea ONE D:\\ONE -$\n"
         "  INCLUDE\tinc/a.cfg\n"
         "echoarea TWO D:\\TWO\n"
         "areasbbs AREAS.BBS\n"},
        {"inc/a.cfg", "echoarea A D:\\A\ninclude inc/b.cfg\nEchoArea\tTAB D:\\TAB\n"},
        {"inc/b.cfg", "\n\necho B\necho B\nechoarea B D:\\B -p2:240/5.3\n"},
        {"AREAS.BBS",
         "; the areas\n"
         "\n"
         "2:240/1 ! Sysop\n"
         "$D:\\BBS\\X X 2:240/2 ; squish\n"
         "# D:\\BBS\\P P 2:240/2\n"
         "D:\\BBS\\one one -p2:240/5.3\n"
         "D:\\BBS\\M M -p9:9/9\n"},
    };
    const ReadResult<TosserIndex> read = files.Read("SQUISH.CFG");
    ASSERT_TRUE(read.status);
    const TosserIndex& index = read.value;
    ASSERT_FALSE(index.IncludeFailure());
    // OLD.BBS must not appear: the later AreasBBS line replaces the earlier one before anything is
    // opened. inc/b.cfg is asked for just as inc/a.cfg writes it, not relative to the folder inc.
    EXPECT_EQ(files.opened, (std::vector<std::string>{"inc/a.cfg", "inc/b.cfg", "AREAS.BBS"}));

    const struct {
        const char* tag;
        const char* file;
        std::int64_t line;
        const char* path;
        MessageBase base;
        bool passthrough;
        std::int32_t addressIndex;
    } cases[] = {
        {"one", "SQUISH.CFG", 2, "D:\\ONE", MessageBase::Squish, false, 0},
        {"A", "inc/a.cfg", 1, "D:\\A", MessageBase::Msg, false, 0},
        {"B", "inc/b.cfg", 5, "D:\\B", MessageBase::Msg, false, 1},
        {"TWO", "SQUISH.CFG", 4, "D:\\TWO", MessageBase::Msg, false, 0},
        {"x", "AREAS.BBS", 4, "D:\\BBS\\X", MessageBase::Squish, false, 0},
        {"P", "AREAS.BBS", 5, "", MessageBase::Msg, true, 0},
        {"M", "AREAS.BBS", 7, "D:\\BBS\\M", MessageBase::Msg, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const std::optional<TosserEntry> entry = index.Find(c.tag, kTable);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->file, c.file);
        EXPECT_EQ(entry->line, c.line);
        EXPECT_EQ(entry->path, c.path);
        EXPECT_EQ(entry->base, c.base);
        EXPECT_EQ(entry->passthrough, c.passthrough);
        EXPECT_EQ(entry->addressIndex, c.addressIndex);
    }
    // The words name the mark that was used: "#" here, "-0" for the area in the earlier test.
    EXPECT_EQ(index.Find("P", kTable)->passthroughWords, "passthru (#)");
    EXPECT_EQ(index.Find("M", kTable)->unlistedAddress, "9:9/9");
    // The origin line begins like an area line, with a word and a space, but must not become one.
    EXPECT_FALSE(index.Find("2:240/1", kTable));

    // Misread lines and warnings name their own file.
    const std::vector<MisreadLine> misread = index.MisreadLines(kTable);
    // The tab after INCLUDE is not reported, only the one after the EchoArea keyword of TAB.
    ASSERT_EQ(misread.size(), 1U);
    EXPECT_EQ(misread[0].file, "inc/a.cfg");
    EXPECT_EQ(misread[0].line, 3);
    // ONE again in AREAS.BBS: the first counts, and the second place is warned of.
    ASSERT_EQ(index.Warnings().size(), 1U);
    const Warning& twice = index.Warnings()[0];
    EXPECT_EQ(twice.what, WarningKind::TosserTagTwice);
    EXPECT_EQ(twice.file, "AREAS.BBS");
    EXPECT_EQ(twice.line, 6);
    EXPECT_EQ(twice.text, "one schon in SQUISH.CFG Zeile 2 - die erste gilt !");
}

// A `-p` mark matches an address by value, whichever file the addresses came from: the domain
// and a point 0 do not count. SQUISH.CFG and AREAS.BBS alike.
TEST(TosserIndexIncludeTest, AMarkMatchesByValue) {
    const AddressList list{"2:240/1234", "2:240/1234.5", "99:1/2"};
    // Without an origin the table names MAX.CTL as its file, which the warnings at the end of the
    // test rely on.
    const AddressTable maxCtl{list};
    const AddressTable matrix{list, AddressOrigin{"matrix.toml"}};
    // Marks a row in the table below and is not a value the index returns: an unlisted address
    // gives addressIndex 0.
    constexpr std::int32_t kUnlisted = -1;
    // Numbers are compared as numbers, so "02:240/1234" is the first address. A point other than 0
    // does count: 1234.5 is the second address and 1234.6 is none. "2:240" has no node and matches
    // nothing, and neither does an empty mark.
    const struct {
        const char* mark;
        std::int32_t index;
    } cases[] = {
        {"2:240/1234", 0},         {"2:240/1234.0", 0}, {"2:240/1234.0@fidonet", 0},
        {"2:240/1234@FidoNet", 0}, {"2:240/1234.5", 1}, {"2:240/1234.5@fidonet", 1},
        {"99:1/2.0", 2},           {"02:240/1234", 0},  {"2:240/1234.6", kUnlisted},
        {"2:240", kUnlisted},      {"", kUnlisted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        Files files;
        files.texts = {
            {"SQUISH.CFG",
             std::string("echoarea SQ D:\\SQ -p") + c.mark + " 2:240/1\nAreasBBS AREAS.BBS\n"},
            {"AREAS.BBS", std::string("D:\\BB BB 2:240/1 -p") + c.mark + "\n"},
        };
        const TosserIndex index = files.Read("SQUISH.CFG").value;
        for (const char* tag : {"SQ", "BB"}) {
            for (const AddressTable* table : {&maxCtl, &matrix}) {
                SCOPED_TRACE(std::string(tag) + " in " + table->File());
                const std::optional<TosserEntry> entry = index.Find(tag, *table);
                ASSERT_TRUE(entry);
                // The index alone cannot tell a match with the first address from the fallback, as
                // both are 0. The next two checks tell them apart.
                EXPECT_EQ(entry->addressIndex, c.index == kUnlisted ? 0 : c.index);
                EXPECT_EQ(entry->unlistedAddress.has_value(), c.index == kUnlisted);
                EXPECT_EQ((entry->notes & kNoteUnlistedAddress) != 0, c.index == kUnlisted);
            }
        }
    }
    // The warning names the file the addresses came from.
    Files files;
    files.texts = {{"SQUISH.CFG", "echoarea SQ D:\\SQ -p9:9/9\n"}};
    const TosserIndex index = files.Read("SQUISH.CFG").value;
    const TosserEntry entry = *index.Find("SQ", matrix);
    // The file in the text comes from the table given to NoteWarning, not from the entry: the same
    // entry, found with matrix, names MAX.CTL when maxCtl is passed.
    EXPECT_EQ(index.NoteWarning(entry, kNoteUnlistedAddress, "SQ", matrix).text,
              "Adresse -p9:9/9 von SQ fehlt in matrix.toml - Adresse 0 !");
    EXPECT_EQ(index.NoteWarning(entry, kNoteUnlistedAddress, "SQ", maxCtl).text,
              "Adresse -p9:9/9 von SQ fehlt in MAX.CTL - Adresse 0 !");
}

TEST(TosserIndexIncludeTest, AFileThatCannotBeReadEndsTheReadNamingWhereItWasNamed) {
    const struct {
        const char* name;
        std::map<std::string, std::string> texts;
        IncludeError::Kind kind;
        const char* file;
        const char* includedFrom;
        std::int64_t line;
        const char* includedBy;
        // Filled for a loop, running from the first visit of the repeated file to its second.
        // SQUISH.CFG leads into the loop of a.cfg and b.cfg but is not part of it, so it is left
        // out.
        std::vector<std::string> chain;
    } cases[] = {
        {"missing include",
         {{"SQUISH.CFG", "echoarea A D:\\A\ninclude gone.cfg\n"}},
         IncludeError::Kind::CannotOpen,
         "gone.cfg",
         "SQUISH.CFG",
         2,
         "include",
         {}},
        {"missing AREAS.BBS",
         {{"SQUISH.CFG", "AreasBBS A.BBS\ninclude b.cfg\n"}, {"b.cfg", "\nAREASBBS GONE.BBS\n"}},
         IncludeError::Kind::CannotOpen,
         "GONE.BBS",
         "b.cfg",
         2,
         "AreasBBS",
         {}},
        {"loop",
         {{"SQUISH.CFG", "include a.cfg\n"},
          {"a.cfg", "include b.cfg\n"},
          {"b.cfg", "\ninclude a.cfg\n"}},
         IncludeError::Kind::Loop,
         "a.cfg",
         "b.cfg",
         2,
         "include",
         {"a.cfg", "b.cfg", "a.cfg"}},
        {"itself",
         {{"SQUISH.CFG", "include SQUISH.CFG\n"}},
         IncludeError::Kind::Loop,
         "SQUISH.CFG",
         "SQUISH.CFG",
         1,
         "include",
         {"SQUISH.CFG", "SQUISH.CFG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Files files;
        files.texts = c.texts;
        const ReadResult<TosserIndex> read = files.Read("SQUISH.CFG");
        // Refers into read, which must therefore stay alive for the checks below.
        const std::optional<IncludeError>& error = read.value.IncludeFailure();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->file, c.file);
        EXPECT_EQ(error->includedFrom, c.includedFrom);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->includedBy, c.includedBy);
        EXPECT_EQ(error->chain, c.chain);
    }
    // The lines before the failure stay; nesting stops at a depth no configuration reaches.
    Files deep;
    deep.texts["SQUISH.CFG"] = "echoarea A D:\\A\ninclude 1\n";
    // File "1" includes "2" and so on. The files go up to 70, well past the limit, so that the
    // depth ends the read before the missing "71" could.
    for (int level = 1; level <= 70; ++level)
        deep.texts[std::to_string(level)] = "include " + std::to_string(level + 1) + "\n";
    const ReadResult<TosserIndex> read = deep.Read("SQUISH.CFG");
    ASSERT_TRUE(read.value.IncludeFailure());
    EXPECT_EQ(read.value.IncludeFailure()->kind, IncludeError::Kind::TooDeep);
    // SQUISH.CFG and 64 includes within each other are read; the 65th is too deep.
    EXPECT_EQ(read.value.IncludeFailure()->chain.size(), 66U);
    EXPECT_EQ(read.value.IncludeFailure()->file, "65");
    EXPECT_TRUE(read.value.Find("A"));
}

TEST(TosserIndexIncludeTest, AReadErrorInAnIncludeIsTheIncludesError) {
    Files files;
    files.texts["SQUISH.CFG"] = "echoarea A D:\\A\ninclude b.cfg\n";
    const FileOpener opener = [](const std::string&) {
        // Delivers five bytes and then fails, so the area line of B is cut off in the middle. The
        // include opens without trouble, which sets ReadFailed apart from CannotOpen.
        return OpenedFile{std::make_unique<FailingStream>("echoarea B D:\\B\n", 5), {}};
    };
    std::istringstream stream(files.texts["SQUISH.CFG"]);
    const ReadResult<TosserIndex> read = TosserIndex::Read(stream, false, "SQUISH.CFG", opener);
    // The main stream was read without error, so its status is good. A caller that checks the
    // status alone would miss the failure and has to look at IncludeFailure as well.
    EXPECT_TRUE(read.status);
    ASSERT_TRUE(read.value.IncludeFailure());
    EXPECT_EQ(read.value.IncludeFailure()->kind, IncludeError::Kind::ReadFailed);
    EXPECT_EQ(read.value.IncludeFailure()->includedFrom, "SQUISH.CFG");
    // The read's own status, where the include is.
    EXPECT_EQ(read.value.IncludeFailure()->status.ToString(),
              FailingBuffer::Failure().ToString() + " (include in SQUISH.CFG line 2)");
}

}  // namespace
}  // namespace tarnvex
