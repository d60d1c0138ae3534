// The console's words: every message whole, German and English side by side, its slots {1} to
// {9} filled by Say. A layer that finds something hands up the message and its values; the text
// is made where it is shown, in the language the configuration chose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvex {

// The console's language, from `language` in TARNVEX.CFG; the log always speaks English.
enum class Language : std::uint8_t { Deutsch, English };

enum class Message : std::uint16_t {
    // The fatal error lines' texts, one per error code, and those that name another cause.
    ErrorConfigNotFound,
    ErrorAreaListNotFound,
    ErrorAreaControlNotWritable,
    ErrorTosserConfigNotFound,
    ErrorSystemControlNotFound,
    ErrorNoAddresses,
    ErrorUndefined,
    ErrorAreaControlWouldBeEmpty,
    ErrorUnknownOption,
    ErrorAreaControlOfAnotherKind,
    ErrorUnknownFormat,
    ErrorAreaControlChanged,
    ErrorAreaControlLocked,
    ErrorConfigExists,
    ErrorTooManyRemoved,
    ErrorFidoconfigNotFound,
    ErrorEcholistNotFound,
    ErrorConfigNotWritable,  // --init's
    // --help, after the title line.
    Usage,
    // What goes into the area file where the sysop gave nothing.
    DefaultOrigin,       // {1} the system's name
    DefaultDescription,  // of an area without one
    // The summary line: {1} the program, {2} blocks, {3} areas left out, {4} the warnings.
    Summary,
    SummaryDryRun,
    OneWarning,
    Warnings,        // {1} how many
    SummaryLog,      // {1} the log's path
    SummaryChanges,  // {1} added, {2} removed, {3} changed
    // A `language` value that names none: German, in the words of the default.
    UnknownLanguage,  // {1} the value
    // A warning's place before its text: {1} the file, {2} the line, {3} the text.
    WarningAtLine,
    // What a reader read otherwise than meant: {1} the first word of the line, {2} the key.
    KeyWithTab,
    MisspeltKey,
    // The area list's lines: {1} the tag.
    AreaWithoutTag,
    AreaLineBroken,
    AreaWithoutDescription,
    TagListedTwice,
    // Counts of areas, for a slot of the lines that count them.
    OneArea,
    Areas,  // {1} how many
    // Where the first area of a counted kind is: {1} its block; {1} the file, {2} the line.
    FirstInBlock,
    FirstAtLine,
    // What the console says once per kind after the areas: {1} the areas ("12 areas"), {2} the
    // first one's tag, {3} its place; ...One for a single area where it differs.
    CountedNgOtherAddress,
    CountedNgLevelWrite,
    CountedNgRenumOver,
    CountedNgTextWithControl,
    CountedNgTextWithNul,
    CountedAreaNameTwice,
    CountedNgHandArea,
    CountedNgHandAreaOne,
    CountedNgOwnAreaChanged,
    CountedNgOwnAreaChangedOne,
    CountedTosserAreaWithoutDescription,
};

// One message in both languages.
struct MessageTexts {
    Message message;
    std::string_view deutsch;
    std::string_view english;
};

// Every message, in the order of `Message`.
const MessageTexts* CatalogueBegin();
const MessageTexts* CatalogueEnd();

// The message's text in `language`, slots unfilled.
std::string_view Pattern(Language language, Message message);

// The message in `language`, each "{N}" replaced by the Nth of `values`.
std::string Say(Language language, Message message,
                std::initializer_list<std::string_view> values = {});
std::string Say(Language language, Message message, const std::vector<std::string>& values);

// The same, appended to `out`.
void AppendSaid(std::string& out, Language language, Message message,
                std::initializer_list<std::string_view> values = {});
void AppendSaid(std::string& out, Language language, Message message,
                const std::vector<std::string>& values);

}  // namespace tarnvex
