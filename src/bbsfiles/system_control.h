// The BBS's system control file: its network addresses and its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ftn_address.h"
#include "common/line_reader.h"
#include "common/warning.h"

namespace tarnvex {

// The system's addresses in file order; an address index is a position in this list.
using AddressList = std::vector<std::string>;

// Where the system's addresses came from: the file the warnings name.
struct AddressOrigin {
    std::string file = "MAX.CTL";
};

// What an area's address gives it: the address's position in the list, or, for an address the
// list lacks, that address and the first position.
struct AddressLookup {
    std::int32_t index = 0;
    std::optional<std::string_view> unlisted;
};

// The system control file's addresses, each read once for the lookups of all areas.
class AddressTable {
  public:
    AddressTable() = default;
    explicit AddressTable(const AddressList& addresses, AddressOrigin origin = {});

    // The position of `address` in the list, both read as zone:net/node.point (the domain
    // ignored, a missing point 0); nothing when none is the same or `address` is no address.
    std::optional<std::size_t> Find(std::string_view address) const;
    // The one comparison every tosser's address goes through, a `-p` mark's as well as an
    // address option's: by value, as Find compares.
    AddressLookup Lookup(std::string_view address) const {
        const std::optional<std::size_t> index = Find(address);
        if (!index) return AddressLookup{0, address};
        return AddressLookup{static_cast<std::int32_t>(*index), std::nullopt};
    }
    const AddressList& Texts() const { return texts_; }
    // The file the addresses came from, as the warnings name it.
    const std::string& File() const { return origin_.file; }

  private:
    AddressList texts_;
    AddressOrigin origin_;
    std::vector<std::optional<FtnAddress>> parsed_;  // nothing: no address
};

// What the converter takes from the system control file.
struct SystemControl {
    AddressList addresses;
    std::optional<std::string> systemName;  // from the last `name` line that has a value
    // The files its `include` lines name, in file order: Maximus reads them in place.
    std::vector<std::string> includes;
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
