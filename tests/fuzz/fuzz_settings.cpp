// The converter configuration reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "config/settings.h"
#include "fuzz_input.h"

namespace {

bool IsWord(std::string_view text) {
    return !text.empty() && text.find(' ') == std::string_view::npos &&
           text.find('\n') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    tarnvex::Configuration configuration;
    tarnvex::ReadSettingsFrom(stream, configuration);

    // Every value comes from one token of one line, so none can be empty or hold a separator.
    const tarnvex::Settings& settings = configuration.settings;
    TARNVEX_FUZZ_CHECK(IsWord(settings.areaListPath) && IsWord(settings.areaControlPath) &&
                       IsWord(settings.tosserConfigPath) && IsWord(settings.systemControlPath));
    TARNVEX_FUZZ_CHECK(settings.originText.find('_') == std::string::npos);
    for (const tarnvex::GroupRule& rule : configuration.groupRules) {
        TARNVEX_FUZZ_CHECK(rule.letter != ' ' && IsWord(rule.access) && IsWord(rule.prefix));
        TARNVEX_FUZZ_CHECK(rule.areaCounter == 0);
        TARNVEX_FUZZ_CHECK(rule.originText.find('_') == std::string::npos);
    }
    for (const tarnvex::OverrideRule& rule : configuration.overrideRules) {
        TARNVEX_FUZZ_CHECK(IsWord(rule.pattern));
        TARNVEX_FUZZ_CHECK(rule.access.empty() || IsWord(rule.access));
    }
    return 0;
}
