// The BBS's system control file: its network addresses and its name.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvex {

// The system's addresses in file order; an address index is a position in this list.
using AddressList = std::vector<std::string>;

// Applies one line (newline already cut off): `address` appends, `name` replaces the name.
void ApplySystemControlLine(std::string_view line, AddressList& addresses, std::string& systemName);

void ReadSystemControlFrom(std::istream& stream, AddressList& addresses, std::string& systemName);

// Reads `path`; may replace `systemName`. Throws FatalError 5 when the file cannot be opened and
// 6 when it yields no address.
AddressList ReadSystemControl(const std::string& path, std::string& systemName);

}  // namespace tarnvex
