// The console's words: every message whole, German and English side by side, its slots {1} to
// {9} filled by Say. A reader hands up the message and its values (Warning::Said); the text is
// made where it is shown, in the language the configuration chose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvex {

// The console's language, from `language` in TARNVEX.CFG; the log's own words stay English.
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
    // The banner and the area file's header: {1} the program, {2} its version.
    ProgramTitle,
    // Maximus 3's second header line.
    MsgAreaHeader,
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
    // Why areas got no block, for the console's counts: {1} the tosser's file where it is named.
    ReasonNotIn,
    ReasonNoPath,
    ReasonPassthru,
    ReasonJam,
    ReasonUnknownBase,
    ReasonNoGroup,
    ReasonNoGroupInList,  // the tosser's own list, which has no group option to lack
    ReasonNoGroupRule,
    ReasonExcluded,
    ReasonKeptByHand,
    ReasonPathTooLong,
    // The areas left out, counted: {1} the area list; {1} the areas; {1} the blocks.
    NoAreasIn,
    AreasLeftOut,
    OneBlockUnreadable,
    BlocksUnreadable,
    // More than half of the areas left out for one reason: {1} of {2}, {3} the reason.
    MostLeftOut,
    MostLeftOutOfOne,
    // {1} the areas, {2} the first's tag, {3} its file, {4} its line, {5} why.
    AreasWithoutGroup,
    NoAreaGroupMatches,
    WithoutGroupOption,
    NoGroupLineFor,  // {1} the group
    // {1} the file, {2} how many lines, {3} the first.
    TosserLineWithTabs,
    TosserLinesWithTabs,
    // The change report: {1} the area file, {2} why there is no comparison.
    NoComparison,
    NoComparisonSaid,       // {1} the note
    NoComparisonNoMaxDrop,  // {1} the note
    ChangeReportHead,       // {1} the file, {2} added, {3} removed, {4} changed
    OldFileMissing,
    OldFileNotRegular,
    OldFileUnreadable,  // {1} the system's reason
    ChangeAdded,        // {1} the tag, {2} its blocks' names
    ChangeRemoved,      // ... {3} why
    ChangeChanged,      // {1} the tag, {2} what changed
    ChangeBlockWas,
    ChangeBlockAdded,
    ChangeBlockGone,
    ChangeOtherLines,
    TagListAdded,    // {1} the program, {2} the areas
    TagListRemoved,  // {1} the program, {2} the areas
    TagListMore,     // {1} how many
    // The blocks removed: {1} of {2}; the areas removed: {1} of {2}.
    OfBlocks,
    OfOneBlock,
    OfAreas,
    OfOneArea,
    RemovedBlocks,  // {1} the blocks, {2} the areas, {3} their reasons
    // {1} the path, {2} how many, {3} the first.
    UnreadBlock,
    UnreadBlocks,
    UnreadBlockUnnamed,
    UnreadBlocksUnnamed,
    // Why the old area file stays: {1} the areas left out; {1} the blocks removed, {2} the limit.
    KeptWithoutBlock,
    KeptOverMaxDrop,
    // The run's inputs: {1} the name given, {2} the one read.
    ReadInstead,
    // The area file missing under its name: {1} it, {2} the names beside it in another case.
    WrittenBesideOne,
    WrittenBesideMany,
    NoLock,  // {1} why
    // {1} the number, {2} the addresses' file, {3} how many it has.
    AddressNumberMissing,
    AddressNumberMissingOfOne,
    // {1} the key, or the system file the name came from, {2} the text, {3} how many
    // characters, {4} the code page.
    TextNotInCodePage,
    TextNotInCodePageOne,
    NameOriginNotInCodePage,
    NameOriginNotInCodePageOne,
    // {1} the value, {2} the characters unknown, {3} the default.
    UnknownLogLevels,
    SomeLogLevelsUnknown,
    LogIsAnotherFile,  // {1} the log, {2} the key of the file it is
    PathInDosForm,     // {1} the key, {2} the path
    // {1} the area file, {2} the attempt, {3} of how many.
    AreaFileReadAgain,
    // What TARNVEX.CFG's lines say otherwise than meant: {1} the value.
    PathWithTab,
    OriginWithBlanks,  // {2} the rest of the line
    PadTooWide,        // {2} the width taken
    UnknownCodePage,
    MaxDropValue,
    UnknownAreaList,
    DivisionWithoutName,
    UnknownAccess,  // {2} whose levels
    AreaGroupEmpty,
    AreaGroupNoLetter,
    AreaGroupWithoutPattern,
    // Any reader's lines: {1} the characters passed over, {2} the first of them.
    LineCut,
    LineCutMore,
    ByteOrderMark,
    // SQUISH.CFG's lines: {1} the tag, {2} the file, {3} the line of the first.
    TosserTagTwice,
    TosserPathWithTab,       // {1} the tag, {2} the path
    TosserAddressNotListed,  // {1} the address, {2} the tag, {3} the addresses' file
    // Maximus NG's TOML files: {1} the key; {2} and {3} its bounds; {1} the table, {2} the key.
    TomlNotText,
    TomlNotNumber,
    TomlTableWithout,
    // An area's block: {1} the tag, {2} how many characters, {3} the code page.
    AreaNotInCodePage,
    AreaNotInCodePageOne,
    // {1} the tag, {2} the block's name, {3} the area that has it first.
    AreaNameTwice,
    AreaNameTwiceItself,
    LogNotWritable,  // {1} the log's path
    // The Husky fidoconfig: what the tosser refuses the file for (ending in the refusal), what it
    // reads otherwise than meant, and what an area's lookup finds; {1} the word, keyword or tag.
    FidoNotALink,
    FidoUnknownOption,
    FidoOptionWithoutValue,
    FidoTextAfterQuote,
    FidoDescriptionUnquoted,
    FidoIncludeWithoutName,
    FidoIncludedTwice,
    FidoTabAfter,
    FidoAddressAfterArea,
    FidoAfterElse,
    FidoSetWithoutEquals,
    FidoAddressNotOfFile,
    FidoPathWithout,
    FidoAreaTwice,
    FidoEchoAreaNetmailTag,
    FidoMeant,
    FidoUnknownKeyword,
    FidoLineTooLong,
    FidoNul,
    FidoNoTag,
    FidoCommand,
    FidoConditionUnread,
    FidoWithoutIf,
    FidoWithoutEndif,
    FidoInverted,
    FidoCommentChar,
    FidoSelfReference,
    FidoNoAddress,
    FidoPathWithoutSeparator,
    FidoJam,
    FidoUnknownBase,
    FidoAddressNotListed,
    // Maximus 3's blocks and divisions, what SILT would not read whole: why (said within the
    // others), {1} the tag, {2} the block's name, {3} and {4} the field and why or the values.
    LossCharacter,
    LossLength,
    LossDot,
    LossBlank,
    MsgAreaLeftOut,
    MsgAreaDescriptionCut,
    MsgAreaAddressMissing,
    MsgAreaAddressUnreadable,
    MsgAreaOriginCut,
    DivisionKeyLost,
    DivisionDescriptionCut,
    DivisionKeyFixed,
    // {1} the area file, {2} NG's table header found, {3} the format.
    NgTablesUnderBlocks,
    // Why an old area file is no comparison: {1} the program, {2} the start of its header line.
    NotOurFile,
    UnreadBlockAt,  // {1} the line, {2} the block's keyword
    OldFileUnreadableBare,
    // What NG's area file cannot say of one area: {1} the tag, {2} the table's name, {3} the
    // level, the address number or the value, {4} renum_days's beside renum_max's.
    NgLevelWrite,
    NgOtherAddress,
    NgTextWithControl,
    NgTextWithNul,
    NgRenumMaxOver,
    NgRenumDaysOver,
    NgRenumBothOver,
    // {1} the tag, {2} how many bytes.
    NgPathTooLong,
    NgPathTooLongWithSysPath,
    // The sysop's tables: {1} the tag or the name, {2} the line or the division's key.
    NgKeptByHand,
    NgNotEcho,
    NgOwnAreaChanged,
    NgHandAreaInOwnDivision,
    // NG's old area file: what its line reader refuses or misreads; {1} the format.
    NgValueSpansLines,
    NgMultiLineString,
    NgInlineTable,
    NgBlocksUnderTables,
    NgLiteralString,
    // Why it is no comparison: {1} the line; {1} the program.
    NgNotToml,
    NgNoAreasOf,
    // A name's part with a period, which NG's names cannot hold: {1} the prefix or the key.
    NgDottedPrefix,
    NgDottedDivisionKey,
    // tarnvex --init: what it found and says, and the comments of the file it writes.
    InitIn,
    InitSystemNg,
    InitSystemMaxCtl,
    InitSystemNone,
    InitAddresses,
    InitTosserNone,
    InitTosserFound,
    InitPassthru,
    InitAreaList,
    InitAreaListOfTosser,
    InitAreaListNone,
    InitGroups,
    InitEcholist,
    InitWritten,
    InitLookAt,
    InitMissingLine,
    InitCheckGroups,
    InitCheckInclude,
    InitCheckAreaGroups,
    InitThen,
    InitDryRun,
    InitDropIn,
    InitNoSystem,
    InitNoAddressNg,
    InitNoAddress,
    InitNoTosser,
    InitTosserUnreadable,
    InitNoAreaList,
    InitGroupsByPrefix,
    InitGroupsByZone,
    InitGroupsAll,
    InitZone,
    InitHeadWritten,
    InitHeadComments,
    InitHeadPaths,
    InitMissing,
    InitNgFound,
    InitNgFolder,
    InitMaxCtlFound,
    InitOneAddress,
    InitAddressCount,
    InitName,
    InitSystemFile,
    InitAreaFileIncluded,
    InitAreaFileToInclude,
    InitAreaFile,
    InitAreaListFound,
    InitAreaListTosser,
    InitGroupsComment,
    InitEcholists,
    InitGroupOfList,
    InitAreaGroupAbove,
    InitGroupSyntax,
    InitLog,
    InitMaxDrop,
    InitLanguage,
    InitNoIncludeHas,
    InitIncludeHas,
    InitFoundInFolder,
    InitFidoconfigVariable,
    InitWhereHuskyLooks,
};

// A message and its values, said once the language is known.
struct Said {
    Message message;
    std::vector<std::string> values;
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
std::string Say(Language language, const Said& said);

// The program's name, version and credit, as the banner and the area file's header show them.
void AppendProgramTitle(std::string& out, Language language);

// The same, appended to `out`.
void AppendSaid(std::string& out, Language language, Message message,
                std::initializer_list<std::string_view> values = {});
void AppendSaid(std::string& out, Language language, Message message,
                const std::vector<std::string>& values);

}  // namespace tarnvex
