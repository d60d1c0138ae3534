// The BBS's system control file: its network addresses and its name.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_reader.h"
#include "common/warning.h"

namespace tarnvex {

// The system's addresses in file order; an address index is a position in this list.
using AddressList = std::vector<std::string>;

// What the converter takes from the system control file.
struct SystemControl {
    AddressList addresses;
    std::optional<std::string> systemName;  // from the last `name` line that has a value
    // What was read otherwise than most likely meant, each with its line.
    std::vector<Warning> warnings;
};

// Applies one line (newline already cut off): `address` appends, `name` replaces the name.
// `lineNumber` counts from 1, for the warnings.
void ApplySystemControlLine(std::string_view line, std::int64_t lineNumber,
                            SystemControl& systemControl);

// Reads a whole system control file; after a read that fails before its end, what came before.
// The caller decides what a file without addresses means.
ReadResult<SystemControl> ReadSystemControl(std::istream& stream);

}  // namespace tarnvex
