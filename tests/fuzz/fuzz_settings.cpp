// The converter configuration reader on arbitrary bytes, and the lookup of override rules.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "areas/attributes.h"
#include "common/text.h"
#include "config/settings.h"
#include "fuzz_input.h"

namespace {

// Only a blank and a line feed count as separators here; a tab or a carriage return passes.
bool IsWord(std::string_view text) {
    return !text.empty() && text.find(' ') == std::string_view::npos &&
           text.find('\n') == std::string_view::npos;
}

// Without a '*' the whole pattern is the prefix, and text after the first '*' is ignored. The view
// points into the rule, which must outlive it.
std::string_view PatternPrefix(const tarnvex::OverrideRule& rule) {
    const std::string_view pattern = rule.pattern;
    return pattern.substr(0, pattern.find('*'));
}

// The indexed lookup must pick what a walk over the rules picks: the last that matches.
void CheckOverrideLookup(const std::vector<tarnvex::OverrideRule>& rules) {
    const tarnvex::OverrideIndex index(rules);
    std::vector<std::string> tags;
    // Probes both sides of each prefix's edge. "NET*" gives the tags "NET*", "NET", "NET.SUB",
    // "NE" and "netx"; its own rule matches all of them but "NE", which a shorter rule may still
    // match.
    for (const tarnvex::OverrideRule& rule : rules) {
        const std::string prefix(PatternPrefix(rule));
        tags.push_back(rule.pattern);
        tags.push_back(prefix);
        tags.push_back(prefix + ".SUB");
        if (!prefix.empty()) tags.push_back(prefix.substr(0, prefix.size() - 1));
        std::string lower = prefix;
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
        tags.push_back(lower + "x");
    }
    for (const std::string& tag : tags) {
        const tarnvex::OverrideRule* expected = nullptr;
        for (const tarnvex::OverrideRule& rule : rules) {
            // There is no break, so a later match replaces an earlier one even when its prefix is
            // shorter: after "NET.DEV*", a rule "NET*" wins for "NET.DEV".
            if (tarnvex::StartsWithNoCase(tag, PatternPrefix(rule))) expected = &rule;
        }
        // Compares addresses, so the index must hand out elements of the vector it was built from,
        // and duplicate rules stay distinguishable.
        TARNVEX_FUZZ_CHECK(index.Find(tag) == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    const tarnvex::Configuration configuration = tarnvex::ReadSettings(stream).value;

    // Every value comes from one token of one line, so none can be empty or hold a separator.
    const tarnvex::Settings& settings = configuration.settings;
    // This holds for empty input too, so whatever the reader leaves in an unset path must itself
    // be a word.
    TARNVEX_FUZZ_CHECK(IsWord(settings.areaListPath) && IsWord(settings.areaControlPath) &&
                       IsWord(settings.tosserConfigPath) && IsWord(settings.systemControlPath));
    TARNVEX_FUZZ_CHECK(settings.originText.find('_') == std::string::npos);
    for (const tarnvex::GroupRule& rule : configuration.groupRules) {
        TARNVEX_FUZZ_CHECK(rule.letter != ' ' && IsWord(rule.access) && IsWord(rule.prefix));
        TARNVEX_FUZZ_CHECK(rule.originText.find('_') == std::string::npos);
    }
    for (const tarnvex::OverrideRule& rule : configuration.overrideRules) {
        TARNVEX_FUZZ_CHECK(IsWord(rule.pattern));
        // Unlike a group rule, an override may come without an access value.
        TARNVEX_FUZZ_CHECK(rule.access.empty() || IsWord(rule.access));
    }
    CheckOverrideLookup(configuration.overrideRules);
    return 0;
}
