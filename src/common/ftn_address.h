// FidoNet addresses: zone:net/node.point@domain, read in one place, and the comparisons each file
// that names addresses needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnvex {

struct FtnAddress {
    std::uint32_t zone = 0;
    std::uint32_t net = 0;
    std::uint32_t node = 0;
    std::uint32_t point = 0;  // 0 where the text names none
    bool hasPoint = false;
    // What follows an "@"; nothing where the text has no "@".
    std::optional<std::string_view> domain;
};

// zone:net/node with an optional .point and an optional "@" and domain; each part one or more
// digits within 32 bits. Nothing for any other text. One pass: every area's address comes here.
std::optional<FtnAddress> ParseFtnAddress(std::string_view text);

// The same system: zone, net, node and point agree; the domain does not count, as the tosser
// compares addresses.
bool SameAddress(const FtnAddress& a, const FtnAddress& b);

// `text` before its "@": the system control file's addresses are kept without domain.
std::string_view WithoutDomain(std::string_view text);

// `address` as zone:net/node.point (".0" added for no point) when it is such an address without
// domain and each number a 16-bit word, as Maximus keeps it; empty when it is not.
std::string WholeAddressWithPoint(std::string_view address);

}  // namespace tarnvex
