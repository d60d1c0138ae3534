#include "bbsfiles/echolist.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/failing_stream.h"

namespace tarnvex {
namespace {

// Each entry as "TAG=description|", in the list's order.
std::string EntriesOf(const Echolist& list) {
    std::string text;
    for (std::size_t position = 0; position < list.Size(); ++position) {
        const EcholistEntry entry = list.At(position);
        text += entry.tag;
        text += '=';
        text += entry.description;
        text += '|';
    }
    return text;
}

ReadResult<Echolist> Read(const std::string& text) {
    std::istringstream stream(text);
    return ReadEcholist(stream);
}

TEST(EcholistTest, LinesAsTheNetworksWriteThem) {
    const struct {
        const char* file;
        const char* entries;
    } cases[] = {
        {"FSX_GEN General chat\n", "FSX_GEN=General chat|"},
        {"FSX_GEN\tGeneral chat\r\nFSX_BOT \t \tBots and such \t \r\n",
         "FSX_GEN=General chat|FSX_BOT=Bots and such|"},
        // Comments, empty and blank lines, and a tag without a description give nothing.
        {"; FSXNET.NA\n\n   \n  ; indented\nFSX_TAG\nFSX_TAB\t \nFSX_GEN Chat\n", "FSX_GEN=Chat|"},
        // Blanks inside the description stay; blanks before the tag are none of it.
        {"  FSX_GEN   Chat  and   more", "FSX_GEN=Chat  and   more|"},
        // A tag twice: the first line counts, also in another case.
        {"A First\nB Other\na Second\nA Third\n", "A=First|B=Other|"},
        // Bytes of a code page or UTF-8 as they stand; a lone CR is none of the line end.
        {"GER.TALK Gespr\x84"
         "che\nUTF.TALK Gespr\xC3\xA4"
         "che\rx\n",
         "GER.TALK=Gespr\x84"
         "che|UTF.TALK=Gespr\xC3\xA4"
         "che\rx|"},
    };
    for (const auto& c : cases) {
        const ReadResult<Echolist> read = Read(c.file);
        EXPECT_TRUE(read.status.Ok()) << c.file;
        EXPECT_EQ(EntriesOf(read.value), c.entries) << c.file;
        EXPECT_TRUE(read.value.Warnings().empty()) << c.file;
    }
}

TEST(EcholistTest, FindsATagWithoutCase) {
    const ReadResult<Echolist> read = Read("Fsx_Gen General\nFSX_BOT Bots\nFSX_GEN Later\n");
    const Echolist& list = read.value;
    EXPECT_EQ(list.Find("FSX_GEN").value_or("-"), "General");
    EXPECT_EQ(list.Find("fsx_bot").value_or("-"), "Bots");
    EXPECT_FALSE(list.Find("FSX_GE"));
    EXPECT_FALSE(list.Find("FSX_GENERAL"));
    EXPECT_FALSE(Echolist().Find("FSX_GEN"));
}

// The byte-order mark is skipped with its note; of a line too long the part that fits counts,
// with the warning at its line.
TEST(EcholistTest, MarkAndLongLineAreSaid) {
    const std::string tail(600, 'x');
    const ReadResult<Echolist> read = Read(
        "\xEF\xBB\xBF"
        "FSX_GEN Chat\nFSX_LONG " +
        tail + "\nFSX_BOT Bots\n");
    EXPECT_EQ(EntriesOf(read.value),
              "FSX_GEN=Chat|FSX_LONG=" + std::string(510 - 9, 'x') + "|FSX_BOT=Bots|");
    ASSERT_EQ(read.value.Warnings().size(), 2U);
    EXPECT_EQ(read.value.Warnings()[0].what, WarningKind::ByteOrderMark);
    EXPECT_EQ(read.value.Warnings()[1].what, WarningKind::LineCut);
    EXPECT_EQ(read.value.Warnings()[1].line, 2);
}

TEST(EcholistTest, ReadErrorIsReturned) {
    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += "TAG" + std::to_string(i) + " Area number " + std::to_string(i) + '\n';
    for (const std::size_t failAt : {std::size_t{0}, std::size_t{70000}}) {
        FailingStream stream(text, failAt);
        const ReadResult<Echolist> read = ReadEcholist(stream);
        EXPECT_EQ(read.status.ToString(), FailingBuffer::Failure().ToString()) << failAt;
    }
}

}  // namespace
}  // namespace tarnvex
