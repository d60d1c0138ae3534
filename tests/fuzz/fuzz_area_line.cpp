// The area list's line parser, line by line as a run feeds it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "areas/area_list.h"
#include "common/line_reader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool stripColonPrefix = (data[0] & 1) != 0;
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    // Read as a run reads it: the line limit and CR LF handling are part of what is tested.
    tarnvex::LineReader reader{stream, tarnvex::kBbsLineLimit};
    std::string line;
    tarnvex::AreaLine area;  // reused, as in a run
    while (reader.ReadLine(line)) {
        const tarnvex::ParsedAreaLine parsed = tarnvex::ParseAreaLine(line, stripColonPrefix, area);
        TARNVEX_FUZZ_CHECK(!parsed.accepted || parsed.hasTag);
        if (!parsed.accepted) continue;
        TARNVEX_FUZZ_CHECK(!area.tag.empty());
        TARNVEX_FUZZ_CHECK(area.tag.find_first_of(" \n") == std::string::npos);
        TARNVEX_FUZZ_CHECK(area.tag.find_first_of("abcdefghijklmnopqrstuvwxyz") ==
                           std::string::npos);
        TARNVEX_FUZZ_CHECK(area.groupLetter != ' ' && area.groupLetter != '"' &&
                           area.groupLetter != '^');
        // Only dropping a prefix such as "NET:" can leave nothing.
        TARNVEX_FUZZ_CHECK(!area.description.empty() || stripColonPrefix);
        TARNVEX_FUZZ_CHECK(area.description.find_first_of("\"\n") == std::string::npos);
    }
    return 0;
}
