// Maximus NG's system files, which stand in for MAX.CTL with `maximusng`: their paths below NG's
// folder, their reading, and the access levels they decide.
#pragma once

#include <string_view>
#include <vector>

#include "common/warning.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "run/setup.h"

namespace tarnvex {

// NG's system files below its `config` folder, by the names the warnings give them.
constexpr std::string_view kNgSystemFile = "maximus.toml";
constexpr std::string_view kNgMatrixFile = "matrix.toml";

// With `maximusng`: the paths of NG's system files below its folder, and with `format maxng`
// and no `echoctl` its area file as the one to write.
void ChooseNgPaths(Configuration& configuration, const AreaFormat& format);

// The addresses and the system name from NG's files, warned of as they are read; a file that
// cannot be read or that NG would not load is error 5, naming it, a matrix without an address
// error 6.
void ReadNgSystemFiles(Setup& setup, const AreaFormat& format, Reporter& reporter);

// With `format maxng` and `maximusng` NG's own levels decide which access is unknown: the
// configuration's warnings against Maximus's privileges go, ReadSystemControlFile says its own.
void LeaveAccessToNg(const Settings& settings, const AreaFormat& format,
                     std::vector<Warning>& warnings);

}  // namespace tarnvex
