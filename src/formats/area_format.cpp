#include "formats/area_format.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {

namespace {

// A new format is one more entry here; the first is the default.
constexpr std::array<const AreaFormat*, 3> kFormats = {&kMaximus2Format, &kMaximus3Format,
                                                       &kMaximusNgFormat};

}  // namespace

const AreaFormat* FindAreaFormat(std::string_view name) {
    for (const AreaFormat* format : kFormats) {
        if (EqualsNoCase(format->name, name)) return format;
    }
    return nullptr;
}

std::vector<const AreaFormat*> AreaFormats() {
    return {kFormats.begin(), kFormats.end()};
}

const AreaFormat& DefaultAreaFormat() {
    return *kFormats.front();
}

std::string AreaFormatNames() {
    std::string names;
    for (const AreaFormat* format : kFormats) {
        if (!names.empty()) names += ", ";
        names += format->name;
    }
    return names;
}

bool HoldsAreaBlocks(std::istream& stream) {
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
        // As Maximus reads a hand-kept file: blanks before the keyword, any case, a blank or a
        // tab behind it.
        const std::string_view text = TrimWord(line, " \t\r\n");
        for (const AreaFormat* format : kFormats) {
            // A merged file holds the sysop's own areas too: its writer counts its own.
            if (format->merges) continue;
            const std::size_t length = format->blockKeyword.size() - 1;
            if (text.size() > length && IsBlank(text[length]) &&
                EqualsNoCase(text.substr(0, length), format->blockKeyword.substr(0, length))) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// No header line needs more of its start than this to be told.
constexpr std::size_t kHeaderLookLength = 4096;

bool IsNgTableHeader(std::string_view line) {
    line = TrimWord(line, " \t\r");
    if (line.substr(0, 2) != "[[") return false;
    const std::size_t close = line.find("]]");
    if (close == std::string_view::npos) return false;
    const std::string_view name = TrimWord(line.substr(2, close - 2), kBlanks);
    if (name != "area" && name != "division") return false;
    const std::string_view rest = TrimWord(line.substr(close + 2), kBlanks);
    return rest.empty() || rest[0] == '#';
}

}  // namespace

void NgTableScan::AddToPartial(std::string_view bytes) {
    if (partial_.size() < kHeaderLookLength)
        partial_.append(bytes.substr(0, kHeaderLookLength - partial_.size()));
}

void NgTableScan::Look(std::string_view line) {
    if (!found_.empty() || !IsNgTableHeader(line)) return;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    found_ = line;
}

// `lines` begins at a line start: only a line whose first other than blank is '[' is looked at.
void NgTableScan::LookAtLines(std::string_view lines) {
    std::size_t at = lines.find('[');
    while (at != std::string_view::npos && found_.empty()) {
        const std::size_t previousEnd = lines.rfind('\n', at);
        const std::size_t start = previousEnd == std::string_view::npos ? 0 : previousEnd + 1;
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        const std::string_view before = lines.substr(start, at - start);
        if (before.find_first_not_of(kBlanks) == std::string_view::npos)
            Look(lines.substr(start, end - start));
        if (end == lines.size()) break;
        at = lines.find('[', end);
    }
}

void NgTableScan::Add(std::string_view piece) {
    if (!found_.empty()) return;
    const std::size_t firstEnd = piece.find('\n');
    if (firstEnd == std::string_view::npos) {
        AddToPartial(piece);
        return;
    }
    AddToPartial(piece.substr(0, firstEnd));
    Look(partial_);
    partial_.clear();
    std::string_view rest = piece.substr(firstEnd + 1);
    const std::size_t lastEnd = rest.rfind('\n');
    if (lastEnd != std::string_view::npos) {
        LookAtLines(rest.substr(0, lastEnd + 1));
        rest.remove_prefix(lastEnd + 1);
    }
    AddToPartial(rest);
}

const std::string& NgTableScan::Finish() {
    Look(partial_);
    partial_.clear();
    return found_;
}

namespace {

class NgTablesScan final : public OldFileScan {
  public:
    explicit NgTablesScan(std::string_view formatName) : formatName_(formatName) {}
    void Add(std::string_view piece) override { scan_.Add(piece); }

    OldFileVerdict Finish(const std::string& path) override {
        OldFileVerdict verdict;
        const std::string_view header = TrimWord(scan_.Finish(), kBlanks);
        if (header.empty()) return verdict;
        // The line's number would take a count of every line of a large file: its text says
        // enough.
        std::string shownPath;
        AppendShowingTabs(shownPath, path);
        std::string shownHeader;
        AppendShowingTabs(shownHeader, header);
        verdict.anotherKind.emplace(Warning::Said(
            WarningKind::AreaFileOfAnotherKind, Message::NgTablesUnderBlocks,
            {std::move(shownPath), std::move(shownHeader), std::string(formatName_)}, {}));
        verdict.anotherKindReason = "holds tables of Maximus NG (" + std::string(header) +
                                    "), which format " + std::string(formatName_) +
                                    " would replace by blocks";
        return verdict;
    }

  private:
    std::string_view formatName_;
    NgTableScan scan_;
};

}  // namespace

std::unique_ptr<OldFileScan> ScanForNgTables(std::string_view formatName) {
    return std::make_unique<NgTablesScan>(formatName);
}

std::int64_t MaximusBlockLine(std::string_view text) {
    std::int64_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t start = line.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) continue;
        const std::string_view rest = line.substr(start);
        for (const AreaFormat* format : kFormats) {
            if (format->merges) continue;
            const std::string_view keyword = TrimWord(format->blockKeyword, kBlanks);
            if (rest.size() < keyword.size() ||
                !EqualsNoCase(rest.substr(0, keyword.size()), keyword))
                continue;
            if (rest.size() == keyword.size() || IsBlank(rest[keyword.size()]) ||
                rest[keyword.size()] == '\r')
                return number;
        }
    }
    return 0;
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

// The groups in the order of their first rule's line; `positionOf` finds a group by its prefix,
// upper-cased.
std::vector<PrefixGroup> GroupByPrefix(const std::vector<NumberedRule>& rules,
                                       std::unordered_map<std::string, std::size_t>& positionOf) {
    std::vector<PrefixGroup> groups;
    for (const NumberedRule& rule : rules) {
        if (rule.blocks == 0) continue;
        const auto [entry, added] = positionOf.emplace(UpperCased(rule.prefix), groups.size());
        if (added) groups.push_back(PrefixGroup{rule.prefix, {}});
        groups[entry->second].rules.push_back(rule);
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
void AddWriters(const PrefixGroup& group, std::int32_t number, std::vector<std::int64_t>& lines) {
    for (const NumberedRule& rule : group.rules) {
        if (rule.blocks >= number) lines.push_back(rule.line);
    }
}

// Adds the name to the last finding when it continues its run with the same rules.
void AddName(std::string name, std::vector<std::int64_t> lines, bool continues,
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
        std::vector<std::int64_t> lines;
        for (std::size_t i = 0; i < j; ++i)
            lines.push_back(rules[i].line);
        std::sort(lines.begin(), lines.end());
        found.push_back(
            DuplicateNames{name(group.prefix, low), name(group.prefix, high), std::move(lines)});
    }
}

// A name of the shorter prefix equals one of the longer when its number begins with the rest of
// the longer prefix and what follows is a number the longer one wrote, written the same way.
// The names of the side with fewer blocks are tried, so that the work is linear in them.
void FindAcrossGroups(const PrefixGroup& shorter, const PrefixGroup& longer, const Namer& namer,
                      std::vector<DuplicateNames>& found) {
    const char after = longer.prefix[shorter.prefix.size()];
    if (after < '0' || after > '9') return;  // numbers begin with a digit
    const std::int32_t shorterBlocks = shorter.rules.front().blocks;
    const std::int32_t longerBlocks = longer.rules.front().blocks;
    const bool fromShorter = shorterBlocks <= longerBlocks;
    const PrefixGroup& tried = fromShorter ? shorter : longer;
    const PrefixGroup& other = fromShorter ? longer : shorter;
    const std::int32_t otherBlocks = fromShorter ? longerBlocks : shorterBlocks;
    struct Match {
        std::int32_t shorterNumber;
        std::int32_t longerNumber;
        std::string name;
    };
    std::vector<Match> matches;
    for (std::int32_t k = 1; k <= tried.rules.front().blocks; ++k) {
        std::string name = namer(tried.prefix, k);
        if (!StartsWithNoCase(name, other.prefix)) continue;
        const std::int32_t m = ParseDecimal(std::string_view(name).substr(other.prefix.size()));
        if (m < 1 || m > otherBlocks || !EqualsNoCase(namer(other.prefix, m), name)) continue;
        matches.push_back(fromShorter ? Match{k, m, std::move(name)}
                                      : Match{m, k, std::move(name)});
    }
    std::sort(matches.begin(), matches.end(),
              [](const Match& a, const Match& b) { return a.shorterNumber < b.shorterNumber; });
    std::int32_t previous = 0;
    for (Match& match : matches) {
        std::vector<std::int64_t> lines;
        AddWriters(shorter, match.shorterNumber, lines);
        AddWriters(longer, match.longerNumber, lines);
        AddName(std::move(match.name), std::move(lines), match.shorterNumber == previous + 1,
                found);
        previous = match.shorterNumber;
    }
}

}  // namespace

std::vector<bool> RulesThatMayShareNames(const std::vector<std::string_view>& prefixes) {
    std::unordered_map<std::string, std::vector<std::size_t>> rulesOf;  // by upper-cased prefix
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        rulesOf[UpperCased(prefixes[i])].push_back(i);
    std::vector<bool> may(prefixes.size());
    const auto mark = [&may](const std::vector<std::size_t>& rules) {
        for (const std::size_t rule : rules)
            may[rule] = true;
    };
    for (const auto& [prefix, rules] : rulesOf) {
        if (rules.size() > 1) mark(rules);
        // Numbers begin with a digit: "F" meets "F1" ("F" 11 and "F1" 1), never "FX".
        for (std::size_t length = 0; length < prefix.size(); ++length) {
            if (prefix[length] < '0' || prefix[length] > '9') continue;
            const auto shorter = rulesOf.find(prefix.substr(0, length));
            if (shorter == rulesOf.end()) continue;
            mark(rules);
            mark(shorter->second);
        }
    }
    return may;
}

std::vector<DuplicateNames> FindDuplicateNames(const std::vector<NumberedRule>& rules,
                                               const AreaFormat& format, std::int32_t padWidth) {
    const Namer namer{format, padWidth};
    std::unordered_map<std::string, std::size_t> positionOf;
    const std::vector<PrefixGroup> groups = GroupByPrefix(rules, positionOf);
    std::vector<DuplicateNames> found;
    for (const PrefixGroup& group : groups)
        FindWithinGroup(group, namer, found);
    // Each group against the groups whose prefix begins its own: found by looking its shorter
    // prefixes up, not by comparing every pair.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  // shorter, longer
    for (std::size_t longer = 0; longer < groups.size(); ++longer) {
        const std::string upper = UpperCased(groups[longer].prefix);
        for (std::size_t length = 0; length < upper.size(); ++length) {
            const auto shorter = positionOf.find(upper.substr(0, length));
            if (shorter != positionOf.end()) pairs.emplace_back(shorter->second, longer);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [shorter, longer] : pairs)
        FindAcrossGroups(groups[shorter], groups[longer], namer, found);
    return found;
}

}  // namespace tarnvex
