// Something a reader or a writer found in its input and went on from. Whoever finds it says what
// and about which area; the run adds the file and line where it is not known yet, shows it on
// the console and hands it to the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/messages.h"

namespace tarnvex {

enum class WarningKind : std::uint8_t {
    AreaWithoutTag,          // an `echoarea` line of the area list without a tag: skipped
    AreaLineBroken,          // ... without a group letter: skipped
    AreaWithoutDescription,  // ... without a description: the default one
    BlockLeftOut,            // a value the area control file's reader could not read whole
    BlockCut,                // a text shortened to what that reader reads
    OriginAddress,           // an origin address that reader could not use
    // What a reader read otherwise than its author most likely meant; reading stays as it is.
    KeyWithTab,        // a tab between a key and its value: no key, the line is passed over
    ValueWithTab,      // a tab inside a path, which stays part of it
    OriginWithBlanks,  // `origin` text with blanks: only its first word is read
    UnknownAccess,     // an access level no Maximus privilege has: written as it stands
    UnknownLogLevel,   // `loglevel` characters no level has
    AddressNotListed,  // an address or address number MAX.CTL does not have
    TagListedTwice,    // an area of the area list once more: its blocks are written again
    LineCut,           // the rest of a line longer than the reader takes, passed over
    PadTooWide,        // a `PAD` width beyond any line: capped
    UnknownAreaList,   // an `arealist` value no list has: the area manager's list
    LogIsAnotherFile,  // a `log` that names a file the run reads or writes: no log
    // Read from a Husky fidoconfig:
    FidoconfigBrokenLine,     // too long or without a tag: skipped; a NUL byte: cut there
    FidoconfigCommand,        // a `command`, never run: it expands to nothing
    FidoconfigCondition,      // a condition without operator, else/endif without if, no endif
    FidoconfigInvertedMatch,  // =~ or !~, which the tosser takes against its manual
    FidoconfigSelfReference,  // `set` of a variable from its own value
    FidoconfigDuplicateTag,   // a second area of a tag: the first counts
    FidoconfigRefused,        // what the tosser refuses the file for: read on as before
    FidoconfigCommentChar,    // a CommentChar the tosser does not take: the old one stays
    // Found when an area of the fidoconfig is looked up:
    FidoconfigNoPath,       // a path token without the path separator: no block
    FidoconfigJam,          // a JAM message base, which Maximus cannot read: no block
    FidoconfigUnknownBase,  // a `-b` type we do not know: no block
    // What the run says on the console alone after its areas, once each, from its counts:
    TosserLinesWithTabs,  // tosser lines that seem to separate their fields by tabs
    TosserTagTwice,     // a tag the tosser's files declare again in another file: the first counts
    AreasWithoutGroup,  // areas left out for want of a group or of a group rule
    MostAreasLeftOut,   // more than half of the areas left out for one reason
    AreaControlKept,    // why the old area control file stays: the areas left out
    // Slips in spelling, encoding and path form:
    MisspeltKey,      // a first word one slip away from a key: no key, the line is passed over
    ByteOrderMark,    // a UTF-8 byte-order mark at the start of a file: skipped
    UnknownCodePage,  // a `codepage` value that names none we write: 437
    UnknownLanguage,  // a `language` value that names none: deutsch
    NotInCodePage,    // characters of a UTF-8 text the code page lacks: "?"
    PathInDosForm,    // a path with a drive letter or backslash where '/' separates: one name
    PathSlashed,      // a tosser's file missing under its DOS name: read with '/' for '\\'
    // Files found in another case (a BBS's files from a system that ignores case):
    InputInAnotherCase,   // an input missing under its name, read under the one other-case name
    OutputInAnotherCase,  // the area file missing under its name, written so beside another case
    // The change report against the area control file replaced:
    MaxDropValue,  // a `maxdrop` value that is no percentage: no limit
    // Blocks of the old file that cannot be compared, or an old file that cannot be read:
    OldFileUnread,
    // The area file and the runs beside this one:
    AreaFileOfAnotherKind,  // NG's tables under Maximus 2 or 3, their blocks under NG: kept
    AreaFileChanged,        // saved by someone else during the run: read again
    AreaFileUnlocked,       // no lock to be had there: the run goes on without
    // Read from Maximus NG's TOML files: a value of the wrong type or range, or a table without
    // a key it needs; the value or the table is passed over.
    NgValueUnread,
    DivisionWithoutName,  // a `division` or `echodivision` line without a name: passed over
    AreaGroupUnread,      // an `areagroup` line without a pattern or a letter: passed over
    // Written into Maximus NG's area file:
    NgAreaKeptByHand,  // a hand-kept area of a tag TARNVEX would write: no second one
    NgCannotSay,       // what the rules give and NG's area file cannot hold: the nearest form
    NgLiteralString,   // an area file NG would refuse for a literal string: merged all the same
    NgLineUnread,      // a value NG's line-based reader refuses or misreads: merged all the same
    NgPathTooLong,     // a path longer than NG holds: the area gets no table
    // Tables of the sysop's in the divisions TARNVEX writes, kept; the log hears each, the
    // console once per kind, counted, after the areas:
    NgHandAreaInOwnDivision,  // an area the sysop added there
    NgOwnAreaChanged,         // one of TARNVEX's areas the sysop changed: now the sysop's
    // What NG's area file cannot say of one area, the nearest form written; the log hears each,
    // the console once per kind, counted, after the areas:
    NgOtherAddress,     // an address other than the first: NG takes the first for every area
    NgLevelWrite,       // writing for a read-only level: NG has no menu overrides, ReadOnly for all
    NgRenumOver,        // a purge limit beyond NG's 16 bits: the largest it holds
    NgTextWithControl,  // a control character but the tab in a text: '?'
    NgTextWithNul,      // a NUL in a text, where NG's strings end: '?'
    // The same, of any format:
    AreaNameTwice,  // a block's name that an earlier block has: the BBS reaches the first
    // An area of SQUISH.CFG's, which names none, that ends without a description: the default
    // one; the log hears each, the console once, counted.
    TosserAreaWithoutDescription,
};

struct Warning {
    WarningKind what;
    // As the console shows it in German, without "Warning: " and the line breaks.
    std::string text;
    // The catalogue's message and its slots' values, which the console and the log fill in
    // another language; none: `text` in every language (a text not in the catalogue yet).
    std::optional<Message> message;
    std::vector<std::string> values;
    // The area's tag, or for a configuration value the value.
    std::string subject;
    // For a warning about one of the area's blocks: the block's name, which a counted console
    // line names with the tag.
    std::string block;
    std::string_view file;  // outlives the warning; empty until someone knows it
    std::int64_t line = 0;  // in `file`, from 1; 0 for none
    // The console names file and line before the text; the oldest warnings' texts name the
    // file themselves, if at all.
    bool showPlace = false;

    Warning(WarningKind kind, std::string warningText, std::string_view about)
        : what(kind), text(std::move(warningText)), subject(about) {}

    // A warning in the catalogue's words: `text` in German, which the tests and a German run
    // read, the values kept for another language.
    static Warning Said(WarningKind kind, Message said, std::vector<std::string> slotValues,
                        std::string_view about);
    static Warning SaidAtLine(WarningKind kind, Message said, std::vector<std::string> slotValues,
                              std::string_view about, std::int64_t line) {
        Warning warning = Said(kind, said, std::move(slotValues), about);
        warning.line = line;
        warning.showPlace = true;
        return warning;
    }

    // A warning whose console line names its place; `line` in the file the run knows.
    static Warning AtLine(WarningKind kind, std::string warningText, std::string_view about,
                          std::int64_t line) {
        Warning warning(kind, std::move(warningText), about);
        warning.line = line;
        warning.showPlace = true;
        return warning;
    }
};

// What `warning` says in `language`, without its place.
std::string WarningText(const Warning& warning, Language language);

// For a line whose first word is a key, a tab and more: the reader takes the tab for part of the
// word, so the line is no `key value` line.
Warning KeyWithTabWarning(std::string_view word, std::int64_t line);

// For a line whose first word `word` is no key but most likely `key` mistyped.
Warning MisspeltKeyWarning(std::string_view word, std::string_view key, std::int64_t line);

}  // namespace tarnvex
