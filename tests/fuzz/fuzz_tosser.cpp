// Tosser lookups. The input holds three parts: the tosser configuration, the tags to look up
// (one a line) and the system's addresses (one a line).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "bbsfiles/tosser.h"
#include "common/text.h"
#include "fuzz_input.h"

namespace {

bool SameArea(const tarnvex::TosserArea& a, const tarnvex::TosserArea& b) {
    return a.messageBasePath == b.messageBasePath && a.squishFormat == b.squishFormat &&
           a.addressIndex == b.addressIndex;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = tarnvex::fuzz::SplitInput(data, size, 3);
    tarnvex::AddressList addresses;
    if (parts.size() > 2) {
        for (std::string_view address : tarnvex::fuzz::SplitLines(parts[2]))
            addresses.emplace_back(address);
    }

    // No file name: once loaded, a lookup must never try to open one.
    tarnvex::TosserIndex index;
    std::istringstream stream{std::string(parts[0])};
    tarnvex::LoadTosserIndex(stream, index);
    TARNVEX_FUZZ_CHECK(index.loaded);
    if (parts.size() < 2) return 0;

    const char* const textBegin = index.text.data();
    const char* const textEnd = textBegin + index.text.size();
    for (std::string_view tag : tarnvex::fuzz::SplitLines(parts[1])) {
        const tarnvex::TosserArea area = tarnvex::LookupTosserArea(index, tag, addresses);
        if (!area.messageBasePath.empty()) {
            TARNVEX_FUZZ_CHECK(area.messageBasePath.data() >= textBegin &&
                               area.messageBasePath.data() + area.messageBasePath.size() <=
                                   textEnd);
        }
        TARNVEX_FUZZ_CHECK(area.addressIndex >= 0);
        TARNVEX_FUZZ_CHECK(area.addressIndex == 0 ||
                           static_cast<std::size_t>(area.addressIndex) < addresses.size());

        // The area list's tags arrive upper-cased; the tosser's may be in any case.
        std::string upper(tag);
        tarnvex::UpperCaseAscii(upper);
        TARNVEX_FUZZ_CHECK(SameArea(area, tarnvex::LookupTosserArea(index, upper, addresses)));
    }
    return 0;
}
