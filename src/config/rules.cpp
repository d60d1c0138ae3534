/*
 * Turns the words behind `group`, `override` and `areagroup` lines into rules, appended to the
 * caller's vectors in the order the lines are read. The caller has already taken the first word of
 * the value; each reader then draws the others from the same cursor until it is empty. Accesses
 * are checked for misspelt level names on the way, against the names of Maximus.
 * UnknownAccessWarnings repeats that check over a finished configuration with a list of levels the
 * caller supplies.
 */
#include "config/rules.h"

#include <algorithm>
#include <utility>

#include "config/settings.h"

namespace tarnvex {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// An access whose level is a word that `isLevel` does not know; a number or an ACS
// expression is taken as it stands.
template <typename IsLevel>
bool IsMisspeltLevel(std::string_view access, IsLevel isLevel) {
    // Only the part before a "/" is a level name: "Normal/AB" is checked as "Normal". Without a
    // "/", find gives npos and the whole access is checked.
    const std::string_view level = access.substr(0, access.find('/'));
    for (const char c : level) {
        // One character that is no letter is enough to let the access pass, so "Sysop1" is never
        // reported.
        if (!IsLetter(c)) return false;
    }
    // An empty level passes too, which an override without an access relies on.
    return !level.empty() && !isLevel(level);
}

void AddUnknownAccess(std::string_view access, std::int64_t line, std::string_view whose,
                      std::vector<Warning>& warnings) {
    std::string shown;
    AppendShowingTabs(shown, access);
    warnings.push_back(Warning::SaidAtLine(WarningKind::UnknownAccess, Message::UnknownAccess,
                                           {std::move(shown), std::string(whose)}, access, line));
}

// Once per line: the first access of the line that names no privilege.
void CheckAccess(std::string_view access, std::int64_t line, bool& warned,
                 std::vector<Warning>& warnings) {
    // `warned` belongs to the caller and spans all checks of one line, so a second bad access
    // there stays silent.
    if (warned || !IsMisspeltLevel(access, IsPrivilegeName)) return;
    warned = true;
    AddUnknownAccess(access, line, "Maximus", warnings);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "!Text" and "!N_Text" with at least one character behind the "!". The forms "!N" and "!N_"
// change nothing.
void ApplyOriginOption(std::string_view token, std::string& originText,
                       std::int32_t& addressIndex) {
    // Reads the second character, so callers must pass at least two. A text that begins with a
    // digit counts as the numbered form: "!2nd" has no underscore and changes nothing.
    if (!IsDigit(token[1])) {
        originText = token.substr(1);
        // Drops the number of an earlier option: after "!2_Old !New" the text is "New" and no
        // address is chosen.
        addressIndex = kNoAddressIndex;
    } else {
        const std::size_t underscore = token.find('_');
        if (underscore == std::string_view::npos || underscore + 1 == token.size()) return;
        // The first underscore ends the number and later ones become blanks: "!2_My_BBS" gives the
        // text "My BBS" and address number 2.
        originText = token.substr(underscore + 1);
        addressIndex = ParseDecimal(token.substr(1));
    }
    UnderscoresToSpaces(originText);
}

bool IsReadOnlyOption(std::string_view token) {
    return StartsWithNoCase(token, "r/o");
}

void ApplyReadOnlyOption(std::string_view token, bool& readOnly, char& readOnlyLevel) {
    readOnly = true;
    // "r/oc" gives 'C', and anything behind that letter is ignored. A plain "r/o" resets the level
    // to none, even after an earlier option that named one.
    readOnlyLevel = token.size() > 3 ? ToUpperAscii(token[3]) : '\0';
}

void ApplyAccessEntryOption(std::string_view token, GroupRule& rule) {
    const std::size_t equals = token.find('=');
    if (equals == std::string_view::npos) return;
    // For "^12=Sysop" the "=" is at 3, so the two characters from 1 on give the number 12 and the
    // rest the access "Sysop". The token begins with "^", so `equals` is at least 1 and the length
    // cannot wrap.
    rule.accessEntries.push_back(AccessEntry{ParseDecimal(token.substr(1, equals - 1)),
                                             std::string(token.substr(equals + 1))});
}

bool IsDigitOrLetter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

}  // namespace

// Upper-cased here because Matches compares exactly. "net*mail" keeps only "NET"; "*" leaves an
// empty text, which begins every tag.
TagPattern::TagPattern(std::string_view pattern)
    : text_(UpperCased(pattern.substr(0, pattern.find('*')))) {}

void ReadAreaGroupLine(std::string_view letterToken, WordCursor& patterns, std::int64_t line,
                       std::vector<AreaGroupRule>& areaGroups, std::vector<Warning>& warnings) {
    AreaGroupRule rule;
    rule.line = line;
    rule.letter = letterToken;
    std::string_view pattern;
    while (TakeToken(patterns, pattern))
        rule.patterns.emplace_back(pattern);
    // Stands for a line without a letter token. Otherwise the letter is judged before the
    // patterns, so "AB" with no pattern is reported for its letter.
    Message message = Message::AreaGroupEmpty;
    if (!letterToken.empty()) {
        if (letterToken.size() != 1 || !IsDigitOrLetter(letterToken[0])) {
            message = Message::AreaGroupNoLetter;
        } else if (rule.patterns.empty()) {
            message = Message::AreaGroupWithoutPattern;
        } else {
            areaGroups.push_back(std::move(rule));
            return;
        }
    }
    std::string shown;
    AppendShowingTabs(shown, letterToken);
    warnings.push_back(Warning::SaidAtLine(WarningKind::AreaGroupUnread, message,
                                           {std::move(shown)}, letterToken, line));
}

bool IsPrivilegeName(std::string_view access) {
    for (const PrivilegeName& privilege : kPrivilegeNames) {
        if (EqualsNoCase(access, privilege.name)) return true;
    }
    return false;
}

void ReadGroupLine(std::string_view letterToken, WordCursor& options, std::int64_t line,
                   std::vector<GroupRule>& groupRules, std::vector<Warning>& warnings) {
    std::string_view access;
    std::string_view prefix;
    // The access comes before the prefix. Returning here leaves both vectors untouched, so a short
    // line is dropped without a warning.
    if (!TakeToken(options, access) || !TakeToken(options, prefix)) return;

    GroupRule rule;
    rule.line = line;
    // Needs a non-empty token. For a group word such as "FIDO" the letter is 'F', while `group`
    // keeps the whole word.
    rule.letter = letterToken[0];
    rule.group = letterToken;
    rule.access = access;
    rule.prefix = prefix;
    bool warned = false;
    CheckAccess(rule.access, line, warned, warnings);
    std::string_view token;
    // Options may come in any order, and a repeated one overwrites the earlier, except "^"
    // entries, which add up. A word that fits no branch, or a lone "!", is passed over silently.
    while (TakeToken(options, token)) {
        if (token[0] == '!') {
            if (token.size() > 1) ApplyOriginOption(token, rule.originText, rule.addressIndex);
        } else if (IsReadOnlyOption(token)) {
            ApplyReadOnlyOption(token, rule.readOnly, rule.readOnlyLevel);
        } else if (EqualsNoCase(token, "pub")) {
            rule.publicOnly = true;
        } else if (EqualsNoCase(token, "real")) {
            rule.realName = true;
        } else if (token[0] == '^') {
            ApplyAccessEntryOption(token, rule);
            // A "^" token without "=" adds nothing, so back() may be an earlier entry. Checking
            // that again is harmless: it either passed before or has already set `warned`.
            if (!rule.accessEntries.empty()) {
                CheckAccess(rule.accessEntries.back().access, line, warned, warnings);
            }
        }
    }
    groupRules.push_back(std::move(rule));
}

void ReadOverrideLine(std::string_view pattern, WordCursor& options, std::int64_t line,
                      std::vector<OverrideRule>& overrideRules, std::vector<Warning>& warnings) {
    OverrideRule rule;
    rule.line = line;
    rule.pattern = pattern;
    std::string_view token;
    // Told apart from a line with options because only a bare pattern excludes; the loop below
    // therefore starts with a token already in hand.
    if (!TakeToken(options, token)) {
        rule.exclude = true;
        overrideRules.push_back(std::move(rule));
        return;
    }
    do {
        if (IsReadOnlyOption(token)) {
            ApplyReadOnlyOption(token, rule.readOnly, rule.readOnlyLevel);
        } else if (EqualsNoCase(token, "pub")) {
            rule.publicOnly = true;
        } else if (EqualsNoCase(token, "real")) {
            rule.realName = true;
        } else if (token[0] == '!' && token.size() > 1) {
            ApplyOriginOption(token, rule.originText, rule.addressIndex);
        } else {
            // Unlike on a group line, a word not recognised here becomes the access, and the last
            // one wins: "Normal Sysop" ends as "Sysop".
            rule.access = token;  // a lone "!" and "^" tokens included
        }
    } while (TakeToken(options, token));
    // Checked after the loop, so that only the access that finally counts can cause a warning.
    bool warned = false;
    CheckAccess(rule.access, line, warned, warnings);
    overrideRules.push_back(std::move(rule));
}

std::vector<Warning> UnknownAccessWarnings(const Configuration& configuration,
                                           const std::vector<std::string>& levels) {
    // Compares without regard to case. With an empty `levels`, every access whose level is purely
    // letters is reported.
    const auto isLevel = [&levels](std::string_view word) {
        for (const std::string& level : levels) {
            if (EqualsNoCase(word, level)) return true;
        }
        return false;
    };
    std::vector<Warning> warnings;
    const auto check = [&](std::int64_t line, std::initializer_list<std::string_view> accesses,
                           const std::vector<AccessEntry>* entries) {
        // Views into the rules' own strings, the rule's access first and then its entries in line
        // order; the first misspelt one ends the check, so each rule yields at most one warning.
        std::vector<std::string_view> all(accesses);
        if (entries != nullptr) {
            for (const AccessEntry& entry : *entries)
                all.push_back(entry.access);
        }
        for (const std::string_view access : all) {
            if (!IsMisspeltLevel(access, isLevel)) continue;
            AddUnknownAccess(access, line, "Maximus NG", warnings);
            return;
        }
    };
    for (const GroupRule& rule : configuration.groupRules)
        check(rule.line, {rule.access}, &rule.accessEntries);
    for (const OverrideRule& rule : configuration.overrideRules)
        check(rule.line, {rule.access}, nullptr);
    // Group and override lines interleave in the file.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
    // `file` is only a view, so the text of configPath must outlive the returned warnings.
    for (Warning& warning : warnings)
        warning.file = configuration.settings.configPath;
    return warnings;
}

}  // namespace tarnvex
