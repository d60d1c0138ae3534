// Tosser lookups. The input holds three parts: the tosser configuration, the tags to look up
// (one a line) and the system's addresses (one a line).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "bbsfiles/tosser.h"
#include "common/text.h"
#include "fuzz_input.h"

namespace {

bool SameArea(const tarnvex::TosserArea& a, const tarnvex::TosserArea& b) {
    return a.messageBasePath == b.messageBasePath && a.squishFormat == b.squishFormat &&
           a.addressIndex == b.addressIndex;
}

// What the conversion gets for a tag.
tarnvex::TosserArea Lookup(const tarnvex::TosserIndex& index, std::string_view tag,
                           const tarnvex::AddressTable& addresses) {
    const std::optional<std::size_t> position = index.Find(tag);
    return position ? tarnvex::ParseTosserLine(index.Text(*position), addresses)
                    : tarnvex::TosserArea{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = tarnvex::fuzz::SplitInput(data, size, 3);
    tarnvex::AddressList addresses;
    if (parts.size() > 2) {
        for (std::string_view address : tarnvex::fuzz::SplitLines(parts[2]))
            addresses.emplace_back(address);
    }

    std::istringstream stream{std::string(parts[0])};
    const tarnvex::ReadResult<tarnvex::TosserIndex> read = tarnvex::TosserIndex::Read(stream);
    TARNVEX_FUZZ_CHECK(read.status.Ok());
    const tarnvex::TosserIndex& index = read.value;
    if (parts.size() < 2) return 0;

    // A path is a piece of one of the input's lines.
    const std::string_view text = parts[0];
    const tarnvex::AddressTable table{addresses};
    for (std::string_view tag : tarnvex::fuzz::SplitLines(parts[1])) {
        const tarnvex::TosserArea area = Lookup(index, tag, table);
        if (!area.messageBasePath.empty()) {
            TARNVEX_FUZZ_CHECK(text.find(area.messageBasePath) != std::string_view::npos);
        }
        TARNVEX_FUZZ_CHECK(area.addressIndex >= 0);
        TARNVEX_FUZZ_CHECK(area.addressIndex == 0 ||
                           static_cast<std::size_t>(area.addressIndex) < addresses.size());

        // The area list's tags arrive upper-cased; the tosser's may be in any case.
        std::string upper(tag);
        tarnvex::UpperCaseAscii(upper);
        TARNVEX_FUZZ_CHECK(SameArea(area, Lookup(index, upper, table)));
    }
    return 0;
}
