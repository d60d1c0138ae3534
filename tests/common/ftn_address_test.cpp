/*
 * Checks how address text of the form zone:net/node, with an optional .point and @domain, is read,
 * compared and completed. One table drives the parser, each row giving either the parts expected
 * or that there is no result. The comparison test dereferences the parser's result directly, so
 * its literals have to be valid addresses.
 */
#include "common/ftn_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnvex {
namespace {

TEST(FtnAddressTest, ReadsEveryPartOrNothing) {
    struct Case {
        std::string text;
        bool valid;
        std::uint32_t zone, net, node, point;
        // Separates a written point 0 from a missing one, since both give point 0: true for
        // 2:240/1.0, false for 2:240/1.
        bool hasPoint;
        // Tells no domain from an empty one: 2:240/1 expects nullopt, while 2:240/1@ expects an
        // empty string.
        std::optional<std::string> domain;
    };
    // 4294967295 is the largest value a 32-bit part holds; one more makes the whole address
    // invalid instead of wrapping to 0.
    const Case cases[] = {
        {"2:240/1", true, 2, 240, 1, 0, false, std::nullopt},
        {"2:240/1.5", true, 2, 240, 1, 5, true, std::nullopt},
        {"2:240/1.0", true, 2, 240, 1, 0, true, std::nullopt},
        {"2:240/1@fidonet", true, 2, 240, 1, 0, false, "fidonet"},
        {"2:240/1.7@fido.net", true, 2, 240, 1, 7, true, "fido.net"},
        {"2:240/1@", true, 2, 240, 1, 0, false, ""},
        {"002:0240/01", true, 2, 240, 1, 0, false, std::nullopt},
        {"4294967295:4294967295/4294967295.4294967295", true, 4294967295u, 4294967295u, 4294967295u,
         4294967295u, true, std::nullopt},
        {"4294967296:1/1", false, 0, 0, 0, 0, false, std::nullopt},
        {"1:1/1.4294967296", false, 0, 0, 0, 0, false, std::nullopt},
        {"", false, 0, 0, 0, 0, false, std::nullopt},
        {"2:240", false, 0, 0, 0, 0, false, std::nullopt},
        {"2:240/", false, 0, 0, 0, 0, false, std::nullopt},
        {"2:240/1.", false, 0, 0, 0, 0, false, std::nullopt},
        {"2:240/1.5.6", false, 0, 0, 0, 0, false, std::nullopt},
        {"2/240:1", false, 0, 0, 0, 0, false, std::nullopt},
        {"2:240/1 ", false, 0, 0, 0, 0, false, std::nullopt},
        {"2:-240/1", false, 0, 0, 0, 0, false, std::nullopt},
        {"@fidonet", false, 0, 0, 0, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<FtnAddress> address = ParseFtnAddress(c.text);
        ASSERT_EQ(address.has_value(), c.valid);
        // Rejected rows end here, so the zeros in their other columns are never compared.
        if (!address) continue;
        EXPECT_EQ(address->zone, c.zone);
        EXPECT_EQ(address->net, c.net);
        EXPECT_EQ(address->node, c.node);
        EXPECT_EQ(address->point, c.point);
        EXPECT_EQ(address->hasPoint, c.hasPoint);
        EXPECT_EQ(address->domain.has_value(), c.domain.has_value());
        if (address->domain && c.domain) {
            EXPECT_EQ(*address->domain, *c.domain);
        }
    }
}

TEST(FtnAddressTest, ComparisonsSayWhichPartsCount) {
    // A missing point is point 0; the domain never counts.
    EXPECT_TRUE(SameAddress(*ParseFtnAddress("2:240/1"), *ParseFtnAddress("2:240/1.0@fidonet")));
    EXPECT_FALSE(SameAddress(*ParseFtnAddress("2:240/1"), *ParseFtnAddress("2:240/1.1")));
    EXPECT_FALSE(SameAddress(*ParseFtnAddress("2:240/1"), *ParseFtnAddress("1:240/1")));
    EXPECT_EQ(WithoutDomain("2:240/1@fidonet"), "2:240/1");
    EXPECT_EQ(WithoutDomain("2:240/1"), "2:240/1");
}

// The result is the given text with .0 added when no point is written, so the leading zero of
// 02:240/1 survives. Parts stop at 65535 here although the parser takes 32 bits, and a domain or
// an incomplete address gives an empty string.
TEST(FtnAddressTest, WholeAddressWithPointKeepsTheTextAndWantsSixteenBitParts) {
    EXPECT_EQ(WholeAddressWithPoint("2:240/1"), "2:240/1.0");
    EXPECT_EQ(WholeAddressWithPoint("2:240/1.5"), "2:240/1.5");
    EXPECT_EQ(WholeAddressWithPoint("02:240/1"), "02:240/1.0");
    EXPECT_EQ(WholeAddressWithPoint("65535:65535/65535.65535"), "65535:65535/65535.65535");
    EXPECT_EQ(WholeAddressWithPoint("65536:1/1"), "");
    EXPECT_EQ(WholeAddressWithPoint("1:1/1.65536"), "");
    EXPECT_EQ(WholeAddressWithPoint("2:240/1@fidonet"), "");
    EXPECT_EQ(WholeAddressWithPoint("2:240/1."), "");
    EXPECT_EQ(WholeAddressWithPoint("2:240"), "");
}

}  // namespace
}  // namespace tarnvex
