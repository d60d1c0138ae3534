#include "areas/area_format.h"

#include <algorithm>
#include <array>

#include "common/text.h"

namespace tarnvex {

namespace {

// A new format is one more entry here.
constexpr std::array<const AreaFormat*, 2> kFormats = {&kMaximus2Format, &kMaximus3Format};

}  // namespace

const AreaFormat* FindAreaFormat(std::string_view name) {
    for (const AreaFormat* format : kFormats) {
        if (EqualsNoCase(format->name, name)) return format;
    }
    return nullptr;
}

bool operator==(const DuplicateNames& a, const DuplicateNames& b) {
    return a.first == b.first && a.last == b.last && a.lines == b.lines;
}

namespace {

// Rules of one prefix (compared without case), highest count first.
struct PrefixGroup {
    std::string_view prefix;  // as the rule with the lowest line writes it
    std::vector<NumberedRule> rules;
};

std::vector<PrefixGroup> GroupByPrefix(const std::vector<NumberedRule>& rules) {
    std::vector<NumberedRule> sorted;
    for (const NumberedRule& rule : rules) {
        if (rule.blocks > 0) sorted.push_back(rule);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const NumberedRule& a, const NumberedRule& b) { return a.line < b.line; });
    std::vector<PrefixGroup> groups;
    for (const NumberedRule& rule : sorted) {
        auto group = std::find_if(groups.begin(), groups.end(), [&rule](const PrefixGroup& g) {
            return EqualsNoCase(g.prefix, rule.prefix);
        });
        if (group == groups.end())
            group = groups.insert(groups.end(), PrefixGroup{rule.prefix, {}});
        group->rules.push_back(rule);
    }
    for (PrefixGroup& group : groups) {
        std::stable_sort(
            group.rules.begin(), group.rules.end(),
            [](const NumberedRule& a, const NumberedRule& b) { return a.blocks > b.blocks; });
    }
    return groups;
}

// The names of one format at one pad width.
struct Namer {
    const AreaFormat& format;
    std::int32_t padWidth;

    std::string operator()(std::string_view prefix, std::int32_t number) const {
        std::string name;
        format.appendName(name, prefix, number, padWidth);
        return name;
    }
};

// The lines of the rules of `group` that wrote the number `number`.
void AddWriters(const PrefixGroup& group, std::int32_t number, std::vector<std::int32_t>& lines) {
    for (const NumberedRule& rule : group.rules) {
        if (rule.blocks >= number) lines.push_back(rule.line);
    }
}

// Adds the name to the last finding when it continues its run with the same rules.
void AddName(std::string name, std::vector<std::int32_t> lines, bool continues,
             std::vector<DuplicateNames>& found) {
    std::sort(lines.begin(), lines.end());
    if (continues && !found.empty() && found.back().lines == lines) {
        found.back().last = std::move(name);
    } else {
        found.push_back(DuplicateNames{name, name, std::move(lines)});
    }
}

// With one prefix every rule counts from 1: the numbers above the (j+1)-th highest count up to
// the j-th are written by the first j rules.
void FindWithinGroup(const PrefixGroup& group, const Namer& name,
                     std::vector<DuplicateNames>& found) {
    const std::vector<NumberedRule>& rules = group.rules;
    for (std::size_t j = rules.size(); j >= 2; --j) {
        const std::int32_t low = j < rules.size() ? rules[j].blocks + 1 : 1;
        const std::int32_t high = rules[j - 1].blocks;
        if (low > high) continue;
        std::vector<std::int32_t> lines;
        for (std::size_t i = 0; i < j; ++i)
            lines.push_back(rules[i].line);
        std::sort(lines.begin(), lines.end());
        found.push_back(
            DuplicateNames{name(group.prefix, low), name(group.prefix, high), std::move(lines)});
    }
}

// A name of the shorter prefix equals one of the longer when its number begins with the rest of
// the longer prefix and what follows is a number the longer one wrote, written the same way.
void FindAcrossGroups(const PrefixGroup& shorter, const PrefixGroup& longer, const Namer& namer,
                      std::vector<DuplicateNames>& found) {
    const char after = longer.prefix[shorter.prefix.size()];
    if (after < '0' || after > '9') return;  // numbers begin with a digit
    std::int32_t previous = 0;
    for (std::int32_t k = 1; k <= shorter.rules.front().blocks; ++k) {
        std::string name = namer(shorter.prefix, k);
        if (!StartsWithNoCase(name, longer.prefix)) continue;
        const std::int32_t m = ParseDecimal(std::string_view(name).substr(longer.prefix.size()));
        if (m < 1 || m > longer.rules.front().blocks ||
            !EqualsNoCase(namer(longer.prefix, m), name)) {
            continue;
        }
        std::vector<std::int32_t> lines;
        AddWriters(shorter, k, lines);
        AddWriters(longer, m, lines);
        AddName(std::move(name), std::move(lines), k == previous + 1, found);
        previous = k;
    }
}

}  // namespace

std::vector<DuplicateNames> FindDuplicateNames(const std::vector<NumberedRule>& rules,
                                               const AreaFormat& format, std::int32_t padWidth) {
    const Namer namer{format, padWidth};
    const std::vector<PrefixGroup> groups = GroupByPrefix(rules);
    std::vector<DuplicateNames> found;
    for (const PrefixGroup& group : groups)
        FindWithinGroup(group, namer, found);
    for (const PrefixGroup& a : groups) {
        for (const PrefixGroup& b : groups) {
            if (a.prefix.size() < b.prefix.size() && StartsWithNoCase(b.prefix, a.prefix)) {
                FindAcrossGroups(a, b, namer, found);
            }
        }
    }
    return found;
}

}  // namespace tarnvex
