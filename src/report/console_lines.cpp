#include "report/console_lines.h"

#include <iterator>
#include <utility>

#include "common/text.h"
#include "common/version.h"

namespace tarnvex {
namespace {

std::int64_t AreasLeftOut(const RunCounts& counts, LeftOut reason) {
    return counts.areasLeftOut[static_cast<std::size_t>(reason)];
}

// The tosser's own list has no group to lack an option for.
constexpr std::string_view kNoGroupInTosserList = "ohne Gruppe";

void AppendReason(std::string& out, const LeftOutWords& reason, const Settings& settings) {
    const bool tosserList =
        reason.reason == LeftOut::NoGroup && settings.areaList == AreaListSource::Squish;
    out += tosserList ? kNoGroupInTosserList : reason.console;
    if (reason.namesTosserFile) out += TosserPath(settings);
}

void AppendAreas(std::string& out, std::int64_t count) {
    AppendDecimal(out, count);
    out += count == 1 ? " Bereich" : " Bereiche";
}

// "1 area", "12 areas".
std::string AreasSaid(Language language, std::int64_t count) {
    if (count == 1) return std::string(Pattern(language, Message::OneArea));
    std::string number;
    AppendDecimal(number, count);
    return Say(language, Message::Areas, {number});
}

}  // namespace

std::string LeftOutReasonsLine(const RunCounts& counts, const Settings& settings) {
    std::string line;
    if (counts.areasRead == 0) {
        line = "keine Bereiche in ";
        line += AreaListPath(settings);
        return line;
    }
    const std::int64_t leftOut = counts.areasRead - AreasLeftOut(counts, LeftOut::None);
    if (leftOut > 0) {
        AppendAreas(line, leftOut);
        line += " ausgelassen";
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
        if (!line.empty()) line += "; ";
        AppendDecimal(line, counts.blocksLeftOut);
        line += counts.blocksLeftOut == 1 ? " Block" : " Bloecke";
        line += " fuer SILT unlesbar";
    }
    return line;
}

std::optional<Warning> MostAreasLeftOutWarning(const RunCounts& counts, const Settings& settings) {
    for (const LeftOutWords& reason : kLeftOutWords) {
        const std::int64_t areas = AreasLeftOut(counts, reason.reason);
        if (areas * 2 <= counts.areasRead) continue;
        std::string text;
        AppendDecimal(text, areas);
        text += " von ";
        AppendDecimal(text, counts.areasRead);
        text += counts.areasRead == 1 ? " Bereich" : " Bereichen";
        text += " ausgelassen: ";
        AppendReason(text, reason, settings);
        text += " !";
        return Warning(WarningKind::MostAreasLeftOut, std::move(text), {});
    }
    return std::nullopt;
}

Warning AreasWithoutGroupWarning(std::int64_t count, const AreaWithoutGroup& first) {
    std::string text;
    AppendAreas(text, count);
    text += " ohne Gruppe ausgelassen, zuerst ";
    text += first.tag;
    text += " (";
    text += first.file;
    text += " Zeile ";
    AppendDecimal(text, first.line);
    text += "): ";
    if (first.reason == LeftOut::NoGroup && first.list == AreaListSource::Squish) {
        text += "keine areagroup-Zeile passt";
    } else if (first.reason == LeftOut::NoGroup) {
        text += "ohne -g";
    } else {
        text += "keine group-Zeile fuer ";
        if (first.group.empty()) {
            text += first.letter;
        } else {
            text += first.group;
        }
    }
    text += " !";
    Warning warning(WarningKind::AreasWithoutGroup, std::move(text), first.tag);
    warning.file = first.file;
    warning.line = first.line;
    return warning;
}

Warning TosserLinesWithTabsWarning(std::string_view file, std::int64_t count,
                                   std::int64_t firstLine) {
    std::string text(file);
    text += ": ";
    AppendDecimal(text, count);
    text += count == 1 ? " Zeile" : " Zeilen";
    text += " mit Tabulator statt Leerzeichen, zuerst Zeile ";
    AppendDecimal(text, firstLine);
    text += " - Bereiche nicht oder falsch gelesen !";
    Warning warning(WarningKind::TosserLinesWithTabs, std::move(text), {});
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

bool CountedAreaWarnings::Count(const Warning& warning) {
    static_assert(std::size(kCountedKinds) == std::tuple_size<decltype(kinds_)>::value);
    for (std::size_t k = 0; k < std::size(kCountedKinds); ++k) {
        if (kCountedKinds[k].kind != warning.what) continue;
        Counted& counted = kinds_[k];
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

std::vector<Warning> CountedAreaWarnings::Lines(Language language) const {
    std::vector<Warning> lines;
    for (std::size_t k = 0; k < std::size(kCountedKinds); ++k) {
        const Counted& counted = kinds_[k];
        if (counted.count == 0) continue;
        const CountedKind& kind = kCountedKinds[k];
        std::string place;
        if (kind.place == FirstPlace::Block) {
            place = Say(language, Message::FirstInBlock, {counted.firstBlock});
        } else if (kind.place == FirstPlace::Line) {
            std::string line;
            AppendDecimal(line, counted.firstLine);
            place = Say(language, Message::FirstAtLine, {counted.firstFile, line});
        }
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
    if (reason == LeftOut::None) {
        out += "nicht in ";
        out += AreaListPath(settings);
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
                   std::int64_t count, std::string_view what, const Settings& settings) {
    if (count == 0) return;
    std::string line(kProgramName);
    line += ": ";
    AppendAreas(line, count);
    line += what;
    line += ':';
    std::size_t listed = 0;
    for (const AreaChange& change : changes) {
        if (change.kind != kind) continue;
        if (listed == kTagsListed) {
            line += " und ";
            AppendDecimal(line, count - static_cast<std::int64_t>(listed));
            line += " weitere";
            break;
        }
        std::string word;
        AppendShowingControls(word, change.tag);
        if (kind == ChangeKind::Removed) {
            word += " (";
            AppendRemovedReason(word, change.reason, settings);
            word += ')';
        }
        if (line.size() + 1 + word.size() > kConsoleWidth && line.size() > 2) {
            out += line;
            out += '\n';
            line = " ";
        }
        line += ' ';
        line += word;
        ++listed;
    }
    out += line;
    out += '\n';
}

}  // namespace

std::string NoComparisonNote(std::string_view path, std::string_view problem) {
    std::string text = "kein Vergleich mit ";
    text += path;
    text += ": ";
    text += problem;
    return text;
}

constexpr std::string_view kCounts = "{} neu, {} entfernt, {} geaendert";

void AppendChangeCounts(std::string& out, const ChangeCounts& counts, Language language) {
    std::string added;
    std::string removed;
    std::string changed;
    AppendDecimal(added, counts.added);
    AppendDecimal(removed, counts.removed);
    AppendDecimal(changed, counts.changed);
    AppendSaid(out, language, Message::SummaryChanges, {added, removed, changed});
}

std::string ChangeReportLines(const std::vector<AreaChange>& changes, const ChangeCounts& counts,
                              const AreaFormat& format, const Settings& settings) {
    std::string out = "Vergleich mit ";
    out += settings.areaControlPath;
    out += ": ";
    out += FilledCounts(kCounts, counts);
    out += '\n';
    for (const AreaChange& change : changes) {
        switch (change.kind) {
            case ChangeKind::Added:
            case ChangeKind::Removed: {
                const bool removed = change.kind == ChangeKind::Removed;
                out += removed ? "entfernt:  " : "neu:       ";
                AppendShowingControls(out, change.tag);
                out += " (";
                AppendNames(out, change.names);
                out += ')';
                if (removed) {
                    out += ": ";
                    AppendRemovedReason(out, change.reason, settings);
                }
                break;
            }
            case ChangeKind::Changed:
                out += "geaendert: ";
                AppendShowingControls(out, change.tag);
                out += ": ";
                AppendBlockChanges(out, change, format,
                                   {" (vorher ", " neu", " entfaellt", "weitere Zeilen"});
                break;
        }
        out += '\n';
    }
    return out;
}

std::string AddedAndRemovedLines(const std::vector<AreaChange>& changes, const ChangeCounts& counts,
                                 const Settings& settings) {
    std::string out;
    AppendTagList(out, changes, ChangeKind::Added, counts.added, " neu", settings);
    AppendTagList(out, changes, ChangeKind::Removed, counts.removed, " entfernt", settings);
    return out;
}

std::string RemovedReasonsLine(const ChangeCounts& counts, const Settings& settings) {
    std::string line;
    AppendDecimal(line, counts.removedBlocks);
    line += " von ";
    AppendDecimal(line, counts.oldBlocks);
    line += counts.oldBlocks == 1 ? " Block" : " Bloecken";
    line += " entfernt (";
    AppendDecimal(line, counts.removed);
    line += " von ";
    AppendDecimal(line, counts.oldAreas);
    line += counts.oldAreas == 1 ? " Bereich" : " Bereichen";
    const char* separator = ": ";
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
    add(LeftOut::None);
    line += ')';
    return line;
}

Warning UnreadBlocksWarning(std::string_view path, std::int64_t count, std::string_view first) {
    std::string text(path);
    text += ": ";
    AppendDecimal(text, count);
    text += count == 1 ? " Block nicht verglichen" : " Bloecke nicht verglichen";
    if (!first.empty()) {
        text += count == 1 ? ", " : ", zuerst ";
        text += first;
    }
    text +=
        count == 1 ? " - maxdrop zaehlt ihn nach Namen !" : " - maxdrop zaehlt sie nach Namen !";
    return Warning(WarningKind::OldFileUnread, std::move(text), {});
}

}  // namespace tarnvex
