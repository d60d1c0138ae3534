/*
 * Turns an InitSurvey, which is what a look at a BBS folder found, into text: the configuration
 * file, the report for the console and the drop-in that lists the tosser's files. Nothing here
 * opens a file or keeps state between calls, so the results depend on the arguments alone.
 * InitConfigText and InitConsoleText both ask the same helpers what is missing and which area
 * groups to propose, which keeps the file and the report in agreement. The groups come from
 * InitAreaGroups, which picks the areas to be grouped and hands them to ChooseAreaGroups; that one
 * sorts them by tag prefix, by zone or into a single group and gives each group a letter.
 */
#include "run/init_plan.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>

#include "common/text.h"

namespace tarnvex {
namespace {

// An `areagroup` line stays well below the configuration's line limit of 254.
constexpr std::size_t kAreaGroupLineLength = 200;

// Only ASCII a to z change, whatever the locale; digits, punctuation and bytes above 127 pass
// through and are sorted out by the range check in TakeLetter.
char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// `wanted` where it is a letter and free, else the first free letter; taken then.
char TakeLetter(char wanted, std::string& taken) {
    // `taken` is compared in upper case, so its callers must fill it with upper case letters. With
    // "F" taken, a wanted 'f' becomes 'F', is not free, and the search from the start gives 'A'; a
    // wanted '2' is no letter and goes straight to that search.
    wanted = UpperLetter(wanted);
    const auto free = [&](char c) { return taken.find(c) == std::string::npos; };
    char letter = 0;
    if (wanted >= 'A' && wanted <= 'Z' && free(wanted)) {
        letter = wanted;
    } else {
        for (char c = 'A'; c <= 'Z' && letter == 0; ++c)
            if (free(c)) letter = c;
    }
    // Past 26 groups the last letter is shared, which the console's list of groups shows.
    if (letter == 0) letter = 'Z';
    // The letter is noted even when it is a shared 'Z', so `taken` grows by one with each call and
    // the order of the calls decides who gets the wanted letter.
    taken += letter;
    return letter;
}

// The singular message is for exactly 1; 0 takes the plural with its number.
std::string AreasText(Language language, std::int64_t areas) {
    std::string number;
    AppendDecimal(number, areas);
    return areas == 1 ? Say(language, Message::OneArea) : Say(language, Message::Areas, {number});
}

// The areas of one zone as patterns: a prefix that no other zone has, else the tag itself.
std::vector<std::string> ZonePatterns(const std::vector<InitArea>& areas, std::uint32_t zone) {
    // Keyed by the upper case prefix, so "Fido.A" and "FIDO.B" count together. The flag starts as
    // true and falls with the first area of another zone. An area without a zone, with zone 0,
    // also clears it, because a prefix pattern would take that area in as well.
    std::map<std::string, std::pair<bool, std::int64_t>> prefixes;  // only this zone, areas
    for (const InitArea& area : areas) {
        const std::string_view prefix = TagPrefix(area.tag);
        if (prefix.empty()) continue;
        auto& entry = prefixes.try_emplace(UpperCased(prefix), true, 0).first->second;
        if (area.zone != zone) entry.first = false;
        ++entry.second;
    }
    std::vector<std::string> patterns;
    std::vector<std::string> seen;
    for (const InitArea& area : areas) {
        if (area.zone != zone) continue;
        const std::string prefix = UpperCased(TagPrefix(area.tag));
        const auto found = prefix.empty() ? prefixes.end() : prefixes.find(prefix);
        // A prefix stands for its areas only if it is this zone's alone and has at least two of
        // them. With FIDO.A and FIDO.B in zone 2 both give "FIDO.*"; if FIDO.C lies in zone 3,
        // zone 2 gets the two full tags instead.
        std::string pattern =
            found != prefixes.end() && found->second.first && found->second.second >= 2
                ? prefix + '*'
                : area.tag;
        // Areas that share a prefix yield the same pattern, which is kept once, at the place of
        // its first area.
        if (std::find(seen.begin(), seen.end(), pattern) != seen.end()) continue;
        seen.push_back(pattern);
        patterns.push_back(std::move(pattern));
    }
    return patterns;
}

// What is missing, each with what the run says of it.
std::vector<std::string> Missing(const InitSurvey& survey) {
    // Used for the comments in the file's head and for the console, so both name the same gaps in
    // the same order. An address is reported as missing only where a system was found, and an area
    // list only where there is no tosser either, since a tosser's own areas can serve as the list.
    const Language language = survey.language;
    std::vector<std::string> missing;
    if (survey.system == InitSystem::None) {
        missing.push_back(Say(language, Message::InitNoSystem));
    } else if (survey.addresses == 0) {
        missing.push_back(
            Say(language,
                survey.system == InitSystem::Ng ? Message::InitNoAddressNg : Message::InitNoAddress,
                {survey.addressFile}));
    }
    if (survey.tosser == InitTosser::None) {
        missing.push_back(Say(language, Message::InitNoTosser));
    } else if (!survey.tosserProblem.empty()) {
        missing.push_back(Say(language, Message::InitTosserUnreadable,
                              {survey.tosserFile, survey.tosserProblem}));
    }
    if (survey.areaList.empty() && survey.tosser == InitTosser::None) {
        missing.push_back(Say(language, Message::InitNoAreaList));
    }
    return missing;
}

// A control file that SILT compiles with MAX.CTL is read only where MAX.CTL includes it.
bool NeedsInclude(const InitSurvey& survey) {
    // Both the comment above `echoctl` and the console's hint hang on this test, so a change here
    // alters the two together.
    return survey.system == InitSystem::MaxCtl && survey.formatIncluded && !survey.areaFileIncluded;
}

// The caller passes the line end, so the whole file has one kind; text handed in must not contain
// line breaks of its own, or a comment would run on into a line without its semicolon.
void AddLine(std::string& out, std::string_view text, std::string_view lineEnd) {
    out += text;
    out += lineEnd;
}

void AddComment(std::string& out, std::string_view text, std::string_view lineEnd) {
    out += "; ";
    AddLine(out, text, lineEnd);
}

// The prefix text names the threshold kSharedPrefixAreas itself, so it follows when the constant
// changes. A basis of None gives an empty text.
std::string GroupsText(Language language, const AreaGroups& groups) {
    std::string text;
    switch (groups.basis) {
        case GroupBasis::Prefix: {
            std::string areas;
            AppendDecimal(areas, kSharedPrefixAreas);
            text = Say(language, Message::InitGroupsByPrefix, {areas});
            break;
        }
        case GroupBasis::Zone:
            text = Say(language, Message::InitGroupsByZone);
            break;
        case GroupBasis::All:
            text = Say(language, Message::InitGroupsAll);
            break;
        case GroupBasis::None:
            break;
    }
    return text;
}

std::string GroupLineText(Language language, const AreaGroupLine& line) {
    std::string text(1, line.letter);
    text += ' ';
    // Zone 0 means that the line was not made for a zone. ChooseAreaGroups gives such lines
    // exactly one pattern, which is short enough to show; a zone's line may have many, so the
    // zone's number stands for them.
    if (line.zone != 0) {
        std::string zone;
        AppendDecimal(zone, line.zone);
        AppendSaid(text, language, Message::InitZone, {zone});
    } else {
        text += line.patterns.size() == 1 ? line.patterns.front() : "...";
    }
    text += " (" + AreasText(language, line.areas) + ')';
    return text;
}

}  // namespace

// The prefix runs up to and including the first separator: "FIDO.GER.TALK" gives "FIDO.". It is
// empty where there is no separator, where the tag starts with one, or where nothing follows it,
// as in "FIDO.". The result is a view into `tag` and must not outlive it.
std::string_view TagPrefix(std::string_view tag) {
    const std::size_t end = tag.find_first_of("_.-");
    if (end == std::string_view::npos || end == 0 || end + 1 >= tag.size()) return {};
    return tag.substr(0, end + 1);
}

// Tries three ways in a fixed order: prefixes if they cover more than half of the areas, then
// zones if there are at least two, else one group for everything. Letters in `taken` are never
// handed out while another is free. An empty list gives no lines.
AreaGroups ChooseAreaGroups(const std::vector<InitArea>& areas, std::string_view taken) {
    AreaGroups groups;
    if (areas.empty()) return groups;
    std::string letters(taken);
    // The prefixes in their first use, with their areas.
    std::vector<std::pair<std::string, std::int64_t>> prefixes;
    std::vector<std::uint32_t> zones;
    for (const InitArea& area : areas) {
        const std::string prefix = UpperCased(TagPrefix(area.tag));
        if (!prefix.empty()) {
            auto found = std::find_if(prefixes.begin(), prefixes.end(),
                                      [&](const auto& entry) { return entry.first == prefix; });
            if (found == prefixes.end()) {
                prefixes.emplace_back(prefix, 1);
            } else {
                ++found->second;
            }
        }
        // Zone 0 is left out, so areas without a zone don't count as a zone of their own: zones 2
        // and 0 together are one zone and lead to the single group.
        if (area.zone != 0 && std::find(zones.begin(), zones.end(), area.zone) == zones.end()) {
            zones.push_back(area.zone);
        }
    }
    // Only areas whose prefix reaches kSharedPrefixAreas count here; a rare prefix says little
    // about how the areas belong together.
    std::int64_t shared = 0;
    for (const auto& entry : prefixes)
        if (entry.second >= kSharedPrefixAreas) shared += entry.second;
    const auto total = static_cast<std::int64_t>(areas.size());
    // Strictly more than half: 5 of 9 areas give 10 > 9 and the prefixes win, while 4 of 8 give 8
    // > 8 and the zones are tried.
    if (shared * 2 > total) {
        groups.basis = GroupBasis::Prefix;
        for (const auto& entry : prefixes) {
            if (entry.second < kSharedPrefixAreas) continue;
            // The prefix is never empty here, so its first character exists. FIDO. and FSX_ in
            // this order get F and, as F is gone, A; the line for the rest then wants A and gets
            // B.
            groups.lines.push_back(
                {TakeLetter(entry.first[0], letters), {entry.first + '*'}, entry.second, 0});
        }
        // The areas with a rare prefix or none share one last line: with 10 areas, 7 of them under
        // shared prefixes, "*" stands for the remaining 3.
        if (shared < total) {
            groups.lines.push_back({TakeLetter('A', letters), {"*"}, total - shared, 0});
        }
        return groups;
    }
    if (zones.size() > 1) {
        groups.basis = GroupBasis::Zone;
        std::int64_t withoutZone = 0;
        for (const std::uint32_t zone : zones) {
            AreaGroupLine line;
            line.zone = zone;
            for (const InitArea& area : areas)
                if (area.zone == zone) ++line.areas;
            // Each zone in `zones` was taken from one of these areas, so the search always finds
            // one and `first` may be dereferenced.
            const auto first = std::find_if(areas.begin(), areas.end(), [&](const InitArea& area) {
                return area.zone == zone;
            });
            line.letter = TakeLetter(first->tag.empty() ? 'A' : first->tag[0], letters);
            line.patterns = ZonePatterns(areas, zone);
            groups.lines.push_back(std::move(line));
        }
        for (const InitArea& area : areas)
            if (area.zone == 0) ++withoutZone;
        if (withoutZone > 0) {
            groups.lines.push_back({TakeLetter('A', letters), {"*"}, withoutZone, 0});
        }
        return groups;
    }
    groups.basis = GroupBasis::All;
    groups.lines.push_back({TakeLetter('E', letters), {"*"}, total, 0});
    return groups;
}

AreaGroups InitAreaGroups(const InitSurvey& survey) {
    // An area list of its own brings its groups along, so none are proposed beside it. Without a
    // tosser there are no areas to group.
    if (!survey.areaList.empty()) return {};
    if (survey.tosser == InitTosser::Squish) return ChooseAreaGroups(survey.areas);
    if (survey.tosser != InitTosser::Fidoconfig) return {};
    // The areas with a `-g` of their own keep it; the others are chosen for as Squish's.
    std::string taken;
    // Only the first letter of a group word is reserved: the word "Fido" keeps F from the new
    // groups, which are chosen from the ungrouped areas alone.
    for (const std::string& word : survey.groupWords)
        taken += UpperLetter(word[0]);
    return ChooseAreaGroups(survey.ungrouped, taken);
}

// The blocks follow one another as system, tosser and area list, area groups, echolists, group
// rules and general settings, each closed by an empty line if it was written. What was not found
// leaves its block out, so the text is complete even for an empty survey.
std::string InitConfigText(const InitSurvey& survey, std::string_view lineEnd) {
    const Language language = survey.language;
    const auto said = [language](Message message,
                                 std::initializer_list<std::string_view> values = {}) {
        return Say(language, message, values);
    };
    std::string out;
    AddComment(out, said(Message::InitHeadWritten), lineEnd);
    AddComment(out, said(Message::InitHeadComments), lineEnd);
    AddComment(out, said(Message::InitHeadPaths), lineEnd);
    const std::vector<std::string> missing = Missing(survey);
    for (const std::string& text : missing)
        AddComment(out, said(Message::InitMissing, {text}), lineEnd);
    out += lineEnd;

    if (survey.system == InitSystem::Ng) {
        AddComment(out, said(Message::InitNgFound, {survey.systemFile}), lineEnd);
        AddLine(out, "format " + survey.formatName, lineEnd);
        AddComment(out, said(Message::InitNgFolder), lineEnd);
        AddLine(out, "maximusng " + survey.ngFolder, lineEnd);
    } else if (survey.system == InitSystem::MaxCtl) {
        std::string addresses;
        AppendDecimal(addresses, static_cast<std::int64_t>(survey.addresses));
        std::string found =
            said(Message::InitMaxCtlFound,
                 {survey.systemFile,
                  said(survey.addresses == 1 ? Message::InitOneAddress : Message::InitAddressCount,
                       {addresses})});
        if (!survey.systemName.empty())
            AppendSaid(found, language, Message::InitName, {survey.systemName});
        AddComment(out, found, lineEnd);
        AddComment(out, survey.formatReason, lineEnd);
        AddLine(out, "format " + survey.formatName, lineEnd);
        AddComment(out, said(Message::InitSystemFile), lineEnd);
        AddLine(out, "maxctl " + survey.systemFile, lineEnd);
        AddComment(
            out,
            survey.areaFileIncluded ? said(Message::InitAreaFileIncluded, {survey.systemFile})
            : NeedsInclude(survey)  ? said(Message::InitAreaFileToInclude, {survey.systemFile})
                                    : said(Message::InitAreaFile),
            lineEnd);
        AddLine(out, "echoctl ECHOS.CTL", lineEnd);
    }
    if (survey.system != InitSystem::None) out += lineEnd;

    if (survey.tosser != InitTosser::None) {
        std::string found = "Tosser: " + survey.tosserFile + ", " + survey.tosserReason;
        // The number of areas is given only if the tosser's file could be read. It includes the
        // passthrough areas, which are counted apart from `areas`: 40 and 3 give 43.
        if (survey.tosserProblem.empty()) {
            found += ", " + AreasText(language, static_cast<std::int64_t>(survey.areas.size()) +
                                                    survey.passthrough);
        }
        AddComment(out, found, lineEnd);
        AddLine(out,
                (survey.tosser == InitTosser::Squish ? "squishcfg " : "fidoconfig ") +
                    survey.tosserFile,
                lineEnd);
    }
    // An area list that was found comes first; only without one does the tosser's configuration
    // serve as the list. With neither, no line is written and the head of the file says so.
    if (!survey.areaList.empty()) {
        AddComment(out,
                   said(Message::InitAreaListFound,
                        {survey.areaList, AreasText(language, survey.areaListAreas)}),
                   lineEnd);
        AddLine(out, "zebcfg " + survey.areaList, lineEnd);
    } else if (survey.tosser != InitTosser::None) {
        AddComment(out, said(Message::InitAreaListTosser), lineEnd);
        AddLine(out,
                survey.tosser == InitTosser::Squish ? "arealist squish" : "arealist fidoconfig",
                lineEnd);
    }
    if (survey.tosser != InitTosser::None || !survey.areaList.empty()) out += lineEnd;

    const AreaGroups groups = InitAreaGroups(survey);
    if (!groups.lines.empty()) {
        AddComment(out, said(Message::InitGroupsComment, {GroupsText(language, groups)}), lineEnd);
        for (const AreaGroupLine& line : groups.lines) {
            std::string text = "areagroup ";
            text += line.letter;
            // Everything up to here, such as "areagroup F", is repeated at the start of each
            // continued line, so a long group becomes several lines with the same letter.
            const std::size_t start = text.size();
            for (const std::string& pattern : line.patterns) {
                // The 1 is the space before the pattern: at 190 characters a pattern of 9 still
                // fits with exactly 200, one of 10 opens a new line. The first test keeps a single
                // overlong pattern from leaving a line with a letter and no pattern before it.
                if (text.size() > start &&
                    text.size() + 1 + pattern.size() > kAreaGroupLineLength) {
                    AddLine(out, text, lineEnd);
                    text.resize(start);
                }
                text += ' ';
                text += pattern;
            }
            AddLine(out, text, lineEnd);
        }
        out += lineEnd;
    }
    if (!survey.echolists.empty()) {
        AddComment(out, said(Message::InitEcholists, {survey.tosserFile}), lineEnd);
        for (const std::string& file : survey.echolists)
            AddLine(out, "echolist " + file, lineEnd);
        out += lineEnd;
    }

    // One block per area of each group: its access, and its letter as the prefix of the
    // area numbers.
    std::vector<std::pair<std::string, std::string>> rules;  // group word, where it came from
    // Holds the letters given out as number prefixes, separate from the group letters: two group
    // words may begin alike, but their area numbers need different prefixes as long as letters
    // last.
    std::string prefixes;
    for (const char letter : survey.areaListLetters)
        rules.emplace_back(
            std::string(1, letter),
            said(Message::InitGroupOfList, {std::string_view(&letter, 1), survey.areaList}));
    if (survey.areaList.empty()) {
        for (const std::string& word : survey.groupWords)
            rules.emplace_back(word, "-g " + word + " in " + survey.tosserFile);
    }
    for (const AreaGroupLine& line : groups.lines) {
        const std::string word(1, line.letter);
        // A letter may already have its rule, for instance when groups past the 26th share Z.
        // Comparing without regard to case also catches a word "z" from the tosser's file, so no
        // group gets a second `group` line from here.
        const bool known = std::any_of(rules.begin(), rules.end(), [&](const auto& rule) {
            return EqualsNoCase(rule.first, word);
        });
        if (!known) rules.emplace_back(word, said(Message::InitAreaGroupAbove));
    }
    if (!rules.empty()) {
        AddComment(out, said(Message::InitGroupSyntax), lineEnd);
    }
    for (const auto& rule : rules) {
        AddComment(out, rule.second, lineEnd);
        // Rules that come earlier have first choice: the words "Fido" and "Fun" get F and A, and a
        // later group A then gets the prefix B.
        const char prefix = TakeLetter(rule.first[0], prefixes);
        std::string text = "group " + rule.first + ' ';
        text += kInitAccess;
        text += ' ';
        text += prefix;
        AddLine(out, text, lineEnd);
    }
    if (!rules.empty()) out += lineEnd;

    AddComment(out, said(Message::InitLog), lineEnd);
    AddLine(out, "log TARNVEX.LOG", lineEnd);
    AddComment(out, said(Message::InitMaxDrop), lineEnd);
    AddLine(out, "maxdrop 20", lineEnd);
    // German is the default: only another language is named.
    if (language == Language::English) {
        AddComment(out, said(Message::InitLanguage), lineEnd);
        AddLine(out, "language english", lineEnd);
    }
    return out;
}

// Reports in the order in which the file is built and ends with what the sysop still has to look
// at. An empty `writtenFile` leaves out the line that names the written file; the rest stays the
// same.
std::string InitConsoleText(const InitSurvey& survey, std::string_view writtenFile) {
    const Language language = survey.language;
    std::string out = Say(language, Message::InitIn, {survey.absoluteFolder});
    switch (survey.system) {
        case InitSystem::Ng:
            AppendSaid(out, language, Message::InitSystemNg, {survey.systemFile});
            break;
        case InitSystem::MaxCtl:
            AppendSaid(out, language, Message::InitSystemMaxCtl,
                       {survey.systemFile, survey.formatName, survey.formatReason});
            break;
        case InitSystem::None:
            AppendSaid(out, language, Message::InitSystemNone);
            break;
    }
    out += '\n';
    if (survey.system != InitSystem::None) {
        std::string addresses;
        AppendDecimal(addresses, static_cast<std::int64_t>(survey.addresses));
        AppendSaid(out, language, Message::InitAddresses, {addresses, survey.addressFile});
    }
    if (survey.tosser == InitTosser::None) {
        AppendSaid(out, language, Message::InitTosserNone);
    } else {
        AppendSaid(out, language, Message::InitTosserFound,
                   {survey.tosserFile, survey.tosserReason});
        if (survey.tosserProblem.empty()) {
            out += ", " + AreasText(language, static_cast<std::int64_t>(survey.areas.size()) +
                                                  survey.passthrough);
            // The total before this already contains the passthrough areas; this only adds how
            // many of them there are.
            if (survey.passthrough > 0) {
                std::string passthrough;
                AppendDecimal(passthrough, survey.passthrough);
                AppendSaid(out, language, Message::InitPassthru, {passthrough});
            }
        }
    }
    out += '\n';
    if (!survey.areaList.empty()) {
        AppendSaid(out, language, Message::InitAreaList,
                   {survey.areaList, AreasText(language, survey.areaListAreas)});
    } else if (survey.tosser != InitTosser::None) {
        AppendSaid(out, language, Message::InitAreaListOfTosser);
    } else {
        AppendSaid(out, language, Message::InitAreaListNone);
    }
    out += '\n';
    const AreaGroups groups = InitAreaGroups(survey);
    if (!groups.lines.empty()) {
        AppendSaid(out, language, Message::InitGroups, {GroupsText(language, groups)});
        for (const AreaGroupLine& line : groups.lines)
            out += ' ' + GroupLineText(language, line);
        out += '\n';
    }
    for (const std::string& file : survey.echolists)
        AppendSaid(out, language, Message::InitEcholist, {file});
    if (!writtenFile.empty()) AppendSaid(out, language, Message::InitWritten, {writtenFile});
    AppendSaid(out, language, Message::InitLookAt);
    for (const std::string& text : Missing(survey))
        AppendSaid(out, language, Message::InitMissingLine, {text});
    if (!survey.areaListLetters.empty() || !survey.groupWords.empty() || !groups.lines.empty())
        AppendSaid(out, language, Message::InitCheckGroups, {kInitAccess});
    // These hints come after the list of missing things because they concern lines that were
    // written but still need the sysop's decision.
    if (NeedsInclude(survey))
        AppendSaid(out, language, Message::InitCheckInclude, {survey.systemFile});
    if (!groups.lines.empty()) AppendSaid(out, language, Message::InitCheckAreaGroups);
    AppendSaid(out, language, Message::InitThen, {survey.absoluteFolder});
    return out;
}

// Gives an empty string where there is no tosser or its file could not be read, because there is
// then no dependable list of files to watch. Otherwise each of `tosserFiles` becomes one systemd
// `PathChanged=` line.
std::string InitDropIn(const InitSurvey& survey, char separator) {
    if (survey.tosser == InitTosser::None || !survey.tosserProblem.empty()) return {};
    const auto absolute = [&](const std::string& path) {
        // Both kinds of slash and a drive letter count as absolute, whatever `separator` is, so
        // paths from DOS configurations stay as they are.
        if (!path.empty() &&
            (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'))) {
            return path;
        }
        std::string joined = survey.absoluteFolder;
        // A folder that already ends in the separator, such as the root "/", gets no second one.
        // With the folder "/bbs", the path "./areas/net.cfg" loses its "./" and becomes
        // "/bbs/areas/net.cfg".
        if (!joined.empty() && joined.back() != separator) joined += separator;
        return joined + (path.rfind("./", 0) == 0 ? path.substr(2) : path);
    };
    std::string paths;
    for (const std::string& file : survey.tosserFiles)
        paths += "PathChanged=" + absolute(file) + '\n';
    return Say(survey.language, Message::InitDropIn, {paths, survey.absoluteFolder});
}

}  // namespace tarnvex
