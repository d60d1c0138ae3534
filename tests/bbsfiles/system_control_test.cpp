/*
 * Checks how the lines of a control file become addresses, a system name and warnings, and how
 * AddressTable finds an address in a list. Read serves the tests that need only addresses and
 * name; it drops the status and the warnings, so the read error test calls ReadSystemControl
 * itself.
 */
#include "bbsfiles/system_control.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/failing_stream.h"

namespace tarnvex {
namespace {

struct Result {
    AddressList addresses;
    std::string name = "TARNVEX";
};

Result Read(const std::string& text) {
    std::istringstream stream(text);
    SystemControl read = ReadSystemControl(stream).value;
    return Result{read.addresses, read.systemName.value_or("TARNVEX")};
}

// The keyword ignores case but needs a blank after it, so the tab line and "addresses" add
// nothing. The domain is cut off, which leaves "@nowhere" as an empty entry that still keeps its
// place in the list.
TEST(SystemControlTest, Addresses) {
    const Result result = Read(
        "% comment\n"
        "Address 2:240/1.0@fidonet\n"
        "ADDRESS   @nowhere\n"
        "address 2:240/1.0 extra words\r\n"
        "address\t9:9/9\n"
        "addresses 1:1/1\n"
        "address\n");
    EXPECT_EQ(result.addresses, (AddressList{"2:240/1.0", "", "2:240/1.0"}));
}

// The one lookup of every tosser, by value: the domain and a point 0 do not count; what the
// list lacks is unlisted, at the first address.
TEST(AddressTableTest, LookupByValue) {
    const AddressTable table{AddressList{"2:240/1", "2:240/5.3"}};
    const struct {
        const char* address;
        std::int32_t index;
        bool unlisted;
    } cases[] = {
        {"2:240/5.3", 1, false}, {"2:240/5.3@fidonet", 1, false},
        {"2:240/1.0", 0, false}, {"2:240/1.0@FidoNet", 0, false},
        {"2:240/5", 0, true},    {"9:9/9", 0, true},
        {"2:240", 0, true},
    };
    for (const auto& c : cases) {
        const AddressLookup found = table.Lookup(c.address);
        EXPECT_EQ(found.index, c.index) << c.address;
        EXPECT_EQ(found.unlisted == std::optional<std::string_view>(c.address), c.unlisted)
            << c.address;
        // Index 0 is the answer for a miss as well as for the first address, so only unlisted
        // tells them apart. The comparison above would let a listed address pass with some other
        // text in it; this one does not.
        EXPECT_EQ(found.unlisted.has_value(), c.unlisted) << c.address;
    }
}

// Blanks before the name go and those inside it stay. A single blank after "Box" at the end of the
// file is dropped, but two are kept, as is the one before the line end in "Die Box ". The last
// name wins, unless it is blank.
TEST(SystemControlTest, NameRule) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"", "TARNVEX"},
        {"name Box", "Box"},
        {"name Box ", "Box"},
        {"name Box  ", "Box  "},
        {"NAME    Die   Tarnkappe", "Die   Tarnkappe"},
        {"name Die Box \n", "Die Box "},
        {"name First\nname Second", "Second"},
        {"name First\nname    ", "First"},
        {"names Box\nname\tBox", "TARNVEX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.file).name, c.name) << c.file;
}

TEST(SystemControlTest, TailOfAnOverlongLineIsNoLineOfItsOwn) {
    // The first 510 characters are comment, so "address 1:2/3" is the tail of that same line and
    // must not be listed.
    const Result result = Read("; " + std::string(508, 'x') + "address 1:2/3\naddress 4:5/6\n");
    EXPECT_EQ(result.addresses, (AddressList{"4:5/6"}));
}

TEST(SystemControlTest, ReadErrorIsReturnedWithTheWarningsBeforeIt) {
    std::string text = "address\t1:2/3\n";
    for (int i = 0; i < 1000; ++i)
        text += "; " + std::string(98, '-') + '\n';
    // The first line is 14 bytes long and the whole text 101014, so the failures lie at the start,
    // right after the tabbed address, and far beyond 65536; only the last is expected to bring a
    // warning along.
    for (const std::size_t failAt : {std::size_t{0}, std::size_t{14}, text.size() - 1}) {
        FailingStream stream(text, failAt);
        const ReadResult<SystemControl> read = ReadSystemControl(stream);
        EXPECT_EQ(read.status.ToString(), FailingBuffer::Failure().ToString()) << failAt;
        EXPECT_EQ(read.value.warnings.size(), failAt > 65536 ? 1U : 0U) << failAt;
    }
}

}  // namespace
}  // namespace tarnvex
