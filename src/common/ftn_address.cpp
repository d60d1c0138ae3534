/*
 * Reads an address text in one pass from left to right. The parser splits off the domain first,
 * then takes number and separator in turn. The 16-bit check runs that parser but hands back the
 * caller's own text, completed where the point is missing.
 */
#include "common/ftn_address.h"

#include <limits>

#include "common/text.h"

namespace tarnvex {

std::optional<FtnAddress> ParseFtnAddress(std::string_view text) {
    FtnAddress address;
    const std::size_t at = text.find('@');
    if (at != std::string_view::npos) {
        // A view into the caller's text, which must outlive the address. "1:2/3@" gives an empty
        // domain, not none.
        address.domain = text.substr(at + 1);
        text = text.substr(0, at);
    }
    const char* next = text.data();
    const char* const end = next + text.size();
    std::uint32_t* const parts[4] = {&address.zone, &address.net, &address.node, &address.point};
    constexpr char kBehind[] = {':', '/', '.'};  // what ends the zone, the net, the node
    for (std::size_t part = 0;; ++part) {
        const char* const digits = next;
        std::uint64_t value = 0;
        for (; next < end && *next >= '0' && *next <= '9'; ++next) {
            value = value * 10 + static_cast<std::uint64_t>(*next - '0');
            // Tested after each digit, so the 64-bit value cannot overflow however many digits
            // follow.
            if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        }
        if (next == digits) return std::nullopt;
        *parts[part] = static_cast<std::uint32_t>(value);
        if (next == end) {
            // "1:2" ends at part 1 and is refused; "1:2/3" ends at part 2 and is whole.
            if (part < 2) return std::nullopt;
            address.hasPoint = part == 3;
            return address;
        }
        if (part == 3 || *next != kBehind[part]) return std::nullopt;
        ++next;
    }
}

bool SameAddress(const FtnAddress& a, const FtnAddress& b) {
    return a.zone == b.zone && a.net == b.net && a.node == b.node && a.point == b.point;
}

std::string_view WithoutDomain(std::string_view text) {
    return text.substr(0, text.find('@'));
}

std::string WholeAddressWithPoint(std::string_view address) {
    constexpr std::uint32_t kWord = 0xffff;
    const std::optional<FtnAddress> parsed = ParseFtnAddress(address);
    if (!parsed || parsed->domain || parsed->zone > kWord || parsed->net > kWord ||
        parsed->node > kWord || parsed->point > kWord) {
        return {};
    }
    // Leading zeros stay: the text is copied, not rebuilt from the numbers.
    std::string whole(address);
    if (!parsed->hasPoint) whole += ".0";
    return whole;
}

}  // namespace tarnvex
