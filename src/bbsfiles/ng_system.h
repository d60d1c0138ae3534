// The system files of Maximus NG below its `config` folder: `maximus.toml` (the system's name
// and paths), `matrix.toml` (its addresses), `security/access_levels.toml` (the privilege
// levels). Each reader takes the file's text; a file that NG would not load comes back with
// a failure, and with what could be read where the file is TOML all the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/system_control.h"
#include "bbsfiles/toml_document.h"
#include "common/warning.h"

namespace tarnvex {

struct NgSystem {
    std::optional<std::string> systemName;
    std::optional<std::string> sysPath;
    std::optional<std::string> configPath;
    std::vector<Warning> warnings;
    std::optional<TomlFailure> failure;
};

NgSystem ReadNgSystem(std::string_view text);

struct NgMatrix {
    // `zone:net/node` and `.point` where it is not 0, of each `[[address]]` in file order, as
    // MAX.CTL's lines give them.
    AddressList addresses;
    std::vector<Warning> warnings;
    std::optional<TomlFailure> failure;
};

NgMatrix ReadNgMatrix(std::string_view text);

struct NgAccessLevel {
    std::string name;
    std::string alias;  // empty: none
    std::int64_t level = 0;
};

struct NgAccessLevels {
    std::vector<NgAccessLevel> levels;  // file order
    std::vector<Warning> warnings;
    std::optional<TomlFailure> failure;
};

NgAccessLevels ReadNgAccessLevels(std::string_view text);

}  // namespace tarnvex
