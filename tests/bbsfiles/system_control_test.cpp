#include "bbsfiles/system_control.h"

#include <gtest/gtest.h>

#include <sstream>

#include "run/fatal_error.h"

namespace tarnvex {
namespace {

struct Result {
    AddressList addresses;
    std::string name = "TARNVEX";
};

Result Read(const std::string& text) {
    std::istringstream stream(text);
    Result result;
    ReadSystemControlFrom(stream, result.addresses, result.name);
    return result;
}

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

TEST(SystemControlTest, OverlongLineIsSplitAndItsTailReadAsALine) {
    const Result result = Read("; " + std::string(508, 'x') + "address 1:2/3\n");
    EXPECT_EQ(result.addresses, (AddressList{"1:2/3"}));
}

TEST(SystemControlTest, FatalErrors) {
    std::string name;
    try {
        ReadSystemControl("no-such-file.ctl", name);
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_EQ(error.code, ErrorCode::SystemControlNotFound);
    }
}

}  // namespace
}  // namespace tarnvex
