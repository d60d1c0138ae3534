#include "bbsfiles/tosser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <utility>

#include "bbsfiles/fidoconfig.h"
#include "common/failing_stream.h"

namespace tarnvex {
namespace {

const AddressList kAddresses = {"2:240/1.0", "", "2:240/5.3", "95:1/1.0"};

// What the conversion gets for a tag: the path, Squish flag and address of its line, or nothing.
TosserArea Lookup(const TosserIndex& index, std::string_view tag) {
    const std::optional<std::size_t> position = index.Find(tag);
    return position ? ParseTosserLine(index.Text(*position), kAddresses) : TosserArea{};
}

struct Expected {
    std::string path;
    bool squish;
    std::int32_t addressIndex;
};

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
        {"echoarea T D:\\T -p2:240/5.3@fidonet", {"D:\\T", false, 0}},
        {"echoarea T D:\\T -p9:9/9", {"D:\\T", false, 0}},
        // An empty address text finds the empty entry.
        {"echoarea T D:\\T -p", {"D:\\T", false, 1}},
        {"echoarea T D:\\T -p -p95:1/1.0", {"D:\\T", false, 1}},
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
    EXPECT_EQ(Lookup(index, "b").messageBasePath, "");
    const TosserArea missing = Lookup(index, "C");
    EXPECT_EQ(missing.messageBasePath, "");
    EXPECT_EQ(missing.addressIndex, 0);
}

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
    const auto describe = [](const TosserIndex& index) {
        std::string lines;
        const std::vector<std::size_t>& withTab = index.LinesWithTabs();
        for (std::size_t position = 0; position < index.LineCount(); ++position) {
            const TosserLine line = index.Line(position);
            const bool hasTab =
                std::find(withTab.begin(), withTab.end(), position) != withTab.end();
            lines += std::string(line.tag) + "@" + std::to_string(line.number) +
                     (line.counts ? "" : " not counted") + (hasTab ? " tab" : "") + "\n";
        }
        return lines;
    };
    std::istringstream withTabs(text);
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
    EXPECT_TRUE(b.passthru);
    EXPECT_EQ(b.messageBasePath, "");
    EXPECT_FALSE(Lookup(index, "A").passthru);

    std::istringstream withoutTabs(text);
    EXPECT_EQ(describe(TosserIndex::Read(withoutTabs).value),
              "a@3\nA@4 not counted\nB@5\nL@6\nC@7\n");
}

TEST(TosserIndexTest, ManyTagsEachFoundByItsFirstLine) {
    // Enough tags that slots collide; long tags that differ past eight bytes only; a second line
    // of each tag in other case; bytes above 0x7F left as they are.
    std::string text;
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
        ASSERT_EQ(position, std::optional<std::size_t>(i)) << tag;
        EXPECT_TRUE(index.Line(*position).counts);
        EXPECT_FALSE(index.Line(*position + 300).counts);
    }
    EXPECT_FALSE(index.Find("FIDO.GER.TALK.300"));
    EXPECT_FALSE(index.Find("FIDO.GER.TALK"));
    EXPECT_EQ(Lookup(index, "M\xc4rz").messageBasePath, "X:\\UPPER");
    EXPECT_EQ(Lookup(index, "m\xe4RZ").messageBasePath, "X:\\LOWER");
    EXPECT_TRUE(index.Line(601).counts);
}

TEST(TosserIndexTest, MovedIndexStillAnswers) {
    // Short lines: a text small enough for a string's inline buffer would move with the index.
    std::optional<TosserIndex> index;
    {
        std::istringstream stream("echoarea A X\n");
        ReadResult<TosserIndex> read = TosserIndex::Read(stream);
        index.emplace(std::move(read.value));
    }  // the moved-from index is gone
    EXPECT_EQ(Lookup(*index, "a").messageBasePath, "X");
}

TEST(TosserIndexTest, ReadErrorIsReturnedWithTheLinesBeforeIt) {
    const std::string text =
        "echoarea A X:\\A\n" + std::string(70000, ';') + "\necho\tB\necho C X:\\C\n";
    for (const std::size_t failAt : {std::size_t{0}, text.size() - 1}) {
        FailingStream stream(text, failAt);
        const ReadResult<TosserIndex> read = TosserIndex::Read(stream);
        EXPECT_EQ(read.readError, EIO) << failAt;
        EXPECT_EQ(read.value.Find("A").has_value(), failAt > 0) << failAt;
        EXPECT_FALSE(read.value.Find("C")) << failAt;
    }
}

TEST(ClassifyTabsTest, WhatATabChanges) {
    const AddressList addresses{"2:240/1.0", "2:240/2.0"};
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
    const AddressTable addresses(kAddresses);
    std::istringstream squishText(
        "\nechoarea Mixed.Area D:\\MSG\\MIXED $ -p2:240/5.3\n"
        "echoarea PASS D:\\MSG\\PASS $ -0\n"
        "echoarea ODD D:\\MSG\\ODD -p9:9/9\n");
    const TosserIndex squish = TosserIndex::Read(squishText, false, "SQUISH.CFG").value;
    const FidoOpener opener = [](const std::string&) {
        return FidoOpened{
            std::make_unique<std::istringstream>("Address 2:240/1\nEchoArea Mixed.Area "
                                                 "D:\\MSG\\MIXED -b Squish -a 2:240/5.3@fidonet\n"
                                                 "EchoArea PASS D:\\MSG\\PASS -pass\n"
                                                 "EchoArea ODD D:\\MSG\\ODD -b Msg -a 9:9/9\n"),
            {}};
    };
    FidoconfigOptions options;
    options.pathSeparator = '\\';
    FidoconfigResult read = Fidoconfig::Read("fido.cfg", opener, options);
    const Fidoconfig& fido = std::get<Fidoconfig>(read);
    const TosserSource* const sources[] = {&squish, &fido};

    std::vector<TosserEntry> entries[2];
    for (int i = 0; i < 2; ++i) {
        for (const char* tag : {"MIXED.AREA", "PASS", "ODD"}) {
            const std::optional<TosserEntry> entry = sources[i]->Find(tag, addresses);
            ASSERT_TRUE(entry) << tag;
            entries[i].push_back(*entry);
        }
        EXPECT_FALSE(sources[i]->Find("MISSING", addresses));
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
    EXPECT_EQ(entries[0][0].path, "D:\\MSG\\MIXED");
    EXPECT_EQ(entries[0][0].addressIndex, 2);
    EXPECT_EQ(entries[0][1].path, "");
    EXPECT_EQ(entries[0][2].unlistedAddress, "9:9/9");
    EXPECT_EQ(entries[0][2].base, MessageBase::Msg);
    EXPECT_EQ(entries[0][0].file, "SQUISH.CFG");
    EXPECT_EQ(entries[1][0].file, "fido.cfg");
    EXPECT_EQ(entries[0][1].passthroughWords, "passthru (-0)");
    EXPECT_EQ(entries[1][1].passthroughWords, "passthrough");
}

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
