/*
 * Builds the console's sentences from a run's counts, change list and settings, and returns or
 * appends them without printing anything. The words come from the message catalogue through Say,
 * Pattern and AppendSaid; the code here picks the message, singular or plural, and fills in
 * numbers, tags and places. Reasons for leaving areas out follow the order of kLeftOutWords and go
 * through one helper, so summary, warning and removal lists word them alike. State is kept only by
 * CountedAreaWarnings: Count gathers warnings while they arrive, and Lines turns the totals into
 * one warning per kind afterwards.
 */
#include "report/console_lines.h"

#include <array>
#include <iterator>
#include <utility>

#include "common/text.h"
#include "common/version.h"

namespace tarnvex {
namespace {

// The enum's value is the position in the array. Asked for LeftOut::None it gives the areas that
// were not left out, which LeftOutReasonsLine subtracts from the total.
std::int64_t AreasLeftOut(const RunCounts& counts, LeftOut reason) {
    return counts.areasLeftOut[static_cast<std::size_t>(reason)];
}

// Appends the bare reason, with no separator, count or bracket; the callers put these around it as
// their sentence needs.
void AppendReason(std::string& out, const LeftOutWords& reason, const Settings& settings) {
    // The tosser's own list has no group to lack an option for.
    const bool tosserList =
        reason.reason == LeftOut::NoGroup && settings.areaList == AreaListSource::Squish;
    AppendSaid(out, settings.language, tosserList ? Message::ReasonNoGroupInList : reason.console,
               {TosserPath(settings)});
}

std::string Decimal(std::int64_t number) {
    std::string text;
    AppendDecimal(text, number);
    return text;
}

// "1 area", "12 areas".
std::string AreasSaid(Language language, std::int64_t count) {
    // Only exactly 1 takes the singular, whose pattern is returned as it stands because no number
    // has to be filled in. 0 goes the plural way.
    if (count == 1) return std::string(Pattern(language, Message::OneArea));
    std::string number;
    AppendDecimal(number, count);
    return Say(language, Message::Areas, {number});
}

}  // namespace

// Returns an empty string when areas were read and neither an area nor a block was left out. With
// 40 areas read and 3 of them under LeftOut::None, the line says 37 and then splits them by
// reason, for instance 31 and 6.
std::string LeftOutReasonsLine(const RunCounts& counts, const Settings& settings) {
    const Language language = settings.language;
    std::string line;
    if (counts.areasRead == 0) return Say(language, Message::NoAreasIn, {AreaListPath(settings)});
    // RunCounts::Count files each area under exactly one reason, None included, so this difference
    // equals the sum of the other reasons.
    const std::int64_t leftOut = counts.areasRead - AreasLeftOut(counts, LeftOut::None);
    if (leftOut > 0) {
        AppendSaid(line, language, Message::AreasLeftOut, {AreasSaid(language, leftOut)});
        // Becomes ", " only once a reason has been written, so that reasons with a count of zero
        // leave no stray punctuation.
        const char* separator = ": ";
        for (const LeftOutWords& reason : kLeftOutWords) {
            const std::int64_t areas = AreasLeftOut(counts, reason.reason);
            if (areas == 0) continue;
            line += separator;
            AppendReason(line, reason, settings);
            line += ' ';
            AppendDecimal(line, areas);
            separator = ", ";
        }
    }
    if (counts.blocksLeftOut > 0) {
        // Blocks can be left out in a run that left out no area; the line then begins with the
        // block part and needs no separator.
        if (!line.empty()) line += "; ";
        AppendSaid(
            line, language,
            counts.blocksLeftOut == 1 ? Message::OneBlockUnreadable : Message::BlocksUnreadable,
            {Decimal(counts.blocksLeftOut)});
    }
    return line;
}

// More than half means strictly more: 31 of 33 warns since 62 > 33, while 5 of 10 does not since
// 10 <= 10. With no areas read the test is 0 <= 0 for each reason, so the result is nullopt. As an
// area counts under one reason only, no second reason can pass the test, and returning at the
// first loses nothing.
std::optional<Warning> MostAreasLeftOutWarning(const RunCounts& counts, const Settings& settings) {
    for (const LeftOutWords& reason : kLeftOutWords) {
        const std::int64_t areas = AreasLeftOut(counts, reason.reason);
        if (areas * 2 <= counts.areasRead) continue;
        std::string why;
        AppendReason(why, reason, settings);
        return Warning(WarningKind::MostAreasLeftOut,
                       Say(settings.language,
                           counts.areasRead == 1 ? Message::MostLeftOutOfOne : Message::MostLeftOut,
                           {Decimal(areas), Decimal(counts.areasRead), why}),
                       {});
    }
    return std::nullopt;
}

// The explanation depends on where the area was listed: a NoGroup area from the Squish list gets
// its own message, NoGroup from another list speaks of the option, and a missing rule names the
// group's word or, where that is empty, its letter.
Warning AreasWithoutGroupWarning(std::int64_t count, const AreaWithoutGroup& first,
                                 Language language) {
    std::string why;
    if (first.reason == LeftOut::NoGroup && first.list == AreaListSource::Squish) {
        why = Pattern(language, Message::NoAreaGroupMatches);
    } else if (first.reason == LeftOut::NoGroup) {
        why = Pattern(language, Message::WithoutGroupOption);
    } else {
        // A named string, because the argument below may be a view of it and has to stay valid
        // until Say has built its text.
        const std::string letter(1, first.letter);
        why = Say(language, Message::NoGroupLineFor,
                  {first.group.empty() ? std::string_view(letter) : first.group});
    }
    Warning warning(
        WarningKind::AreasWithoutGroup,
        Say(language, Message::AreasWithoutGroup,
            {AreasSaid(language, count), first.tag, first.file, Decimal(first.line), why}),
        first.tag);
    // The place stands in the text and is also set as fields, since AppendWarningLine takes its
    // leading file and line from the fields.
    warning.file = first.file;
    warning.line = first.line;
    return warning;
}

Warning TosserLinesWithTabsWarning(std::string_view file, std::int64_t count,
                                   std::int64_t firstLine, Language language) {
    Warning warning(
        WarningKind::TosserLinesWithTabs,
        Say(language, count == 1 ? Message::TosserLineWithTabs : Message::TosserLinesWithTabs,
            {file, Decimal(count), Decimal(firstLine)}),
        {});
    warning.file = file;
    warning.line = firstLine;
    return warning;
}

namespace {

// How the first area of a kind is named behind its tag or name.
enum class FirstPlace : std::uint8_t {
    Block,  // "(Area F0001)"
    Line,   // "(areas.toml Zeile 31)"
    None,
};

// A counted kind's message, `one` for a single area where it differs.
struct CountedKind {
    WarningKind kind;
    Message many;
    FirstPlace place = FirstPlace::Block;
    std::optional<Message> one = {};
};

// The row number is also the slot in CountedAreaWarnings::kinds_, and the order of the rows is the
// order of the lines on the console. Count stops at the first row that fits, so a kind may stand
// here only once. A new row needs a larger array in the header.
constexpr CountedKind kCountedKinds[] = {
    {WarningKind::NgOtherAddress, Message::CountedNgOtherAddress},
    {WarningKind::NgLevelWrite, Message::CountedNgLevelWrite},
    {WarningKind::NgRenumOver, Message::CountedNgRenumOver},
    {WarningKind::NgTextWithControl, Message::CountedNgTextWithControl},
    {WarningKind::NgTextWithNul, Message::CountedNgTextWithNul},
    {WarningKind::AreaNameTwice, Message::CountedAreaNameTwice},
    {WarningKind::NgHandAreaInOwnDivision, Message::CountedNgHandArea, FirstPlace::Line,
     Message::CountedNgHandAreaOne},
    {WarningKind::NgOwnAreaChanged, Message::CountedNgOwnAreaChanged, FirstPlace::None,
     Message::CountedNgOwnAreaChangedOne},
    {WarningKind::TosserAreaWithoutDescription, Message::CountedTosserAreaWithoutDescription,
     FirstPlace::Line},
};

}  // namespace

// A result of false leaves the counters untouched, and the caller still has the warning to deal
// with.
bool CountedAreaWarnings::Count(const Warning& warning) {
    // Table and array are walked with the same index; with more rows than slots, kinds_[k] would
    // be read past its end.
    static_assert(std::size(kCountedKinds) == std::tuple_size<decltype(kinds_)>::value);
    for (std::size_t k = 0; k < std::size(kCountedKinds); ++k) {
        if (kCountedKinds[k].kind != warning.what) continue;
        Counted& counted = kinds_[k];
        // The old value is tested, so only the first warning of a kind leaves its tag and place.
        // They are copied into strings, which keeps them after the warning itself is gone; later
        // ones just raise the count.
        if (counted.count++ == 0) {
            counted.firstTag = warning.subject;
            counted.firstBlock = warning.block;
            counted.firstFile = warning.file;
            counted.firstLine = warning.line;
        }
        return true;
    }
    return false;
}

// Resets nothing: a second call gives the same lines, and further calls of Count add to the same
// totals.
std::vector<Warning> CountedAreaWarnings::Lines(Language language) const {
    std::vector<Warning> lines;
    for (std::size_t k = 0; k < std::size(kCountedKinds); ++k) {
        const Counted& counted = kinds_[k];
        if (counted.count == 0) continue;
        const CountedKind& kind = kCountedKinds[k];
        // Stays empty for FirstPlace::None, but is still handed to Say as the third argument.
        std::string place;
        if (kind.place == FirstPlace::Block) {
            place = Say(language, Message::FirstInBlock, {counted.firstBlock});
        } else if (kind.place == FirstPlace::Line) {
            std::string line;
            AppendDecimal(line, counted.firstLine);
            place = Say(language, Message::FirstAtLine, {counted.firstFile, line});
        }
        // A single NgHandAreaInOwnDivision takes CountedNgHandAreaOne, two of them
        // CountedNgHandArea. Kinds without `one` use the same message for any number, and
        // AreasSaid alone then tells one area from several.
        const Message message = counted.count == 1 && kind.one ? *kind.one : kind.many;
        lines.emplace_back(
            kind.kind,
            Say(language, message, {AreasSaid(language, counted.count), counted.firstTag, place}),
            counted.firstTag);
    }
    return lines;
}

namespace {

constexpr std::size_t kConsoleWidth = 78;  // a wrapped tag list stays within this
constexpr std::size_t kTagsListed = 20;    // the rest of a longer list is counted

// Why a removed area went, in the console's words.
void AppendRemovedReason(std::string& out, LeftOut reason, const Settings& settings) {
    // For a removed area None means that the list did not name it, so it gets the list's path here
    // and never reaches the table search below.
    if (reason == LeftOut::None) {
        AppendSaid(out, settings.language, Message::ReasonNotIn, {AreaListPath(settings)});
        return;
    }
    for (const LeftOutWords& words : kLeftOutWords) {
        if (words.reason == reason) AppendReason(out, words, settings);
    }
}

void AppendNames(std::string& out, const std::vector<std::string>& names) {
    const char* separator = "";
    for (const std::string& name : names) {
        out += separator;
        separator = ", ";
        AppendShowingControls(out, name);
    }
}

// "TARNVEX: 2 Bereiche neu: A B" and its continuation lines.
void AppendTagList(std::string& out, const std::vector<AreaChange>& changes, ChangeKind kind,
                   std::int64_t count, Message what, const Settings& settings) {
    // `count` must be the number of entries of `kind` in `changes`, because the rest of a cut list
    // is worked out from it. With none, not even the heading is written.
    if (count == 0) return;
    std::string line =
        Say(settings.language, what, {kProgramName, AreasSaid(settings.language, count)});
    std::size_t listed = 0;
    for (const AreaChange& change : changes) {
        if (change.kind != kind) continue;
        // Reached with a further entry in hand, so the rest is at least 1: of 25 tags 20 are
        // listed and 5 counted. With exactly 20 the loop ends first and nothing is added.
        if (listed == kTagsListed) {
            AppendSaid(line, settings.language, Message::TagListMore,
                       {Decimal(count - static_cast<std::int64_t>(listed))});
            break;
        }
        // Tag and bracketed reason form one word, so that a line is never broken between them.
        std::string word;
        AppendShowingControls(word, change.tag);
        if (kind == ChangeKind::Removed) {
            word += " (";
            AppendRemovedReason(word, change.reason, settings);
            word += ')';
        }
        // The 1 is the blank before the word: a line of 70 takes a word of 7 (78) but not one of 8
        // (79). A fresh continuation line holds a single blank, and the size test lets an overlong
        // word go onto it instead of putting out a blank line first. That blank and the one before
        // the word make an indent of two.
        if (line.size() + 1 + word.size() > kConsoleWidth && line.size() > 2) {
            out += line;
            out += '\n';
            line = " ";
        }
        line += ' ';
        line += word;
        ++listed;
    }
    // The last line is still pending here, whether the loop ran out or stopped at the limit.
    out += line;
    out += '\n';
}

}  // namespace

std::string NoComparisonNote(std::string_view path, std::string_view problem, Language language) {
    return Say(language, Message::NoComparison, {path, problem});
}

// CountTexts also serves the log's AppendChangeCountsLine, so both write the three numbers in the
// same form and order.
void AppendChangeCounts(std::string& out, const ChangeCounts& counts, Language language) {
    const std::array<std::string, 3> texts = CountTexts(counts);
    AppendSaid(out, language, Message::SummaryChanges, {texts[0], texts[1], texts[2]});
}

// The lines follow the order of `changes`, and each ends in a line feed, the last one too. Without
// changes only the heading with its three counts remains.
std::string ChangeReportLines(const std::vector<AreaChange>& changes, const ChangeCounts& counts,
                              const AreaFormat& format, const Settings& settings) {
    const Language language = settings.language;
    std::string out = Say(language, Message::ChangeReportHead,
                          {settings.areaControlPath, Decimal(counts.added), Decimal(counts.removed),
                           Decimal(counts.changed)});
    out += '\n';
    for (const AreaChange& change : changes) {
        std::string tag;
        AppendShowingControls(tag, change.tag);
        std::string names;
        std::string what;
        switch (change.kind) {
            case ChangeKind::Added:
                AppendNames(names, change.names);
                AppendSaid(out, language, Message::ChangeAdded, {tag, names});
                break;
            case ChangeKind::Removed:
                AppendNames(names, change.names);
                AppendRemovedReason(what, change.reason, settings);
                AppendSaid(out, language, Message::ChangeRemoved, {tag, names, what});
                break;
            case ChangeKind::Changed:
                // The log calls the same function with English words; here the catalogue supplies
                // them, in the order of ChangeWords' fields.
                AppendBlockChanges(what, change, format,
                                   {Pattern(language, Message::ChangeBlockWas),
                                    Pattern(language, Message::ChangeBlockAdded),
                                    Pattern(language, Message::ChangeBlockGone),
                                    Pattern(language, Message::ChangeOtherLines)});
                AppendSaid(out, language, Message::ChangeChanged, {tag, what});
                break;
        }
        out += '\n';
    }
    return out;
}

// Changed areas are not listed, so a run that only changed blocks gives an empty string.
std::string AddedAndRemovedLines(const std::vector<AreaChange>& changes, const ChangeCounts& counts,
                                 const Settings& settings) {
    std::string out;
    AppendTagList(out, changes, ChangeKind::Added, counts.added, Message::TagListAdded, settings);
    AppendTagList(out, changes, ChangeKind::Removed, counts.removed, Message::TagListRemoved,
                  settings);
    return out;
}

// Three parts are built first and then set into one message. The reasons bring their own ": ", so
// that nothing dangles when no area was removed.
std::string RemovedReasonsLine(const ChangeCounts& counts, const Settings& settings) {
    const Language language = settings.language;
    // Singular or plural follows the old file's total, not the number removed: 1 of 45 still takes
    // the plural message.
    const std::string blocks =
        Say(language, counts.oldBlocks == 1 ? Message::OfOneBlock : Message::OfBlocks,
            {Decimal(counts.removedBlocks), Decimal(counts.oldBlocks)});
    const std::string areas =
        Say(language, counts.oldAreas == 1 ? Message::OfOneArea : Message::OfAreas,
            {Decimal(counts.removed), Decimal(counts.oldAreas)});
    std::string reasons;
    std::string& line = reasons;
    const char* separator = ": ";
    // The separator is captured by reference and so carries over from call to call: ": " before
    // the first reason written, ", " before the rest.
    const auto add = [&](LeftOut reason) {
        const std::int64_t areas = counts.removedFor[static_cast<std::size_t>(reason)];
        if (areas == 0) return;
        line += separator;
        separator = ", ";
        AppendRemovedReason(line, reason, settings);
        line += ' ';
        AppendDecimal(line, areas);
    };
    for (const LeftOutWords& reason : kLeftOutWords)
        add(reason.reason);
    // Areas no longer listed come last, after the reasons of the table.
    add(LeftOut::None);
    return Say(language, Message::RemovedBlocks, {blocks, areas, reasons});
}

// `first` is empty where the format's reader could not say which block it was; the messages for
// unnamed blocks are used then.
Warning UnreadBlocksWarning(std::string_view path, std::int64_t count, std::string_view first,
                            Language language) {
    Message message = count == 1 ? Message::UnreadBlock : Message::UnreadBlocks;
    if (first.empty()) {
        message = count == 1 ? Message::UnreadBlockUnnamed : Message::UnreadBlocksUnnamed;
    }
    return Warning(WarningKind::OldFileUnread,
                   Say(language, message, {path, Decimal(count), first}), {});
}

}  // namespace tarnvex
