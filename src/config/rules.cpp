#include "config/rules.h"

#include <utility>

namespace tarnvex {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A level name, alone or with keys ("Worthy/1"), that names no privilege: most likely a slip.
// Numbers and access expressions are left to Maximus.
bool IsMisspeltLevel(std::string_view access) {
    const std::string_view level = access.substr(0, access.find('/'));
    for (const char c : level) {
        if (!IsLetter(c)) return false;
    }
    return !level.empty() && !IsPrivilegeName(level);
}

// Once per line: the first access of the line that names no privilege.
void CheckAccess(std::string_view access, std::int64_t line, bool& warned,
                 std::vector<Warning>& warnings) {
    if (warned || !IsMisspeltLevel(access)) return;
    warned = true;
    std::string text = "Zugang \"";
    AppendShowingTabs(text, access);
    text += "\" ist keine Privilegstufe von Maximus - so eingetragen !";
    warnings.push_back(Warning::AtLine(WarningKind::UnknownAccess, std::move(text), access, line));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "!Text" and "!N_Text" with at least one character behind the "!". The forms "!N" and "!N_"
// change nothing.
void ApplyOriginOption(std::string_view token, std::string& originText,
                       std::int32_t& addressIndex) {
    if (!IsDigit(token[1])) {
        originText = token.substr(1);
        addressIndex = kNoAddressIndex;
    } else {
        const std::size_t underscore = token.find('_');
        if (underscore == std::string_view::npos || underscore + 1 == token.size()) return;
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
    readOnlyLevel = token.size() > 3 ? ToUpperAscii(token[3]) : '\0';
}

void ApplyAccessEntryOption(std::string_view token, GroupRule& rule) {
    const std::size_t equals = token.find('=');
    if (equals == std::string_view::npos) return;
    rule.accessEntries.push_back(AccessEntry{ParseDecimal(token.substr(1, equals - 1)),
                                             std::string(token.substr(equals + 1))});
}

}  // namespace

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
    if (!TakeToken(options, access) || !TakeToken(options, prefix)) return;

    GroupRule rule;
    rule.line = line;
    rule.letter = letterToken[0];
    rule.group = letterToken;
    rule.access = access;
    rule.prefix = prefix;
    bool warned = false;
    CheckAccess(rule.access, line, warned, warnings);
    std::string_view token;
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
            rule.access = token;  // a lone "!" and "^" tokens included
        }
    } while (TakeToken(options, token));
    bool warned = false;
    CheckAccess(rule.access, line, warned, warnings);
    overrideRules.push_back(std::move(rule));
}

}  // namespace tarnvex
