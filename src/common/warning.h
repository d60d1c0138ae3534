// Something a reader or a writer found in its input and went on from. Whoever finds it says what
// and about which area; the run adds the file and line where it is not known yet, shows it on
// the console and hands it to the log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarnvex {

enum class WarningKind : std::uint8_t {
    AreaWithoutTag,          // an `echoarea` line of the area list without a tag: skipped
    AreaLineBroken,          // ... without a group letter: skipped
    AreaWithoutDescription,  // ... without a description: the default one
    UnknownFormat,           // a `format` value no writer knows: max2
    BlockLeftOut,            // a value the area control file's reader could not read whole
    BlockCut,                // a text shortened to what that reader reads
    OriginAddress,           // an origin address that reader could not use
};

struct Warning {
    WarningKind what;
    // As the console shows it, without "Warning: " and the line breaks.
    std::string text;
    // The area's tag, or for a configuration value the value.
    std::string subject;
    std::string_view file;  // outlives the warning; empty until someone knows it
    std::int64_t line = 0;  // in `file`, from 1; 0 for none

    Warning(WarningKind kind, std::string warningText, std::string_view about)
        : what(kind), text(std::move(warningText)), subject(about) {}
};

}  // namespace tarnvex
