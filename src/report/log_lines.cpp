/*
 * Words the run's log in fixed English; only the text of a warning follows the chosen language.
 * The Append functions add to the caller's string without a line end, so the caller has to finish
 * the line. RunCounts::Count is to be called for each area as it is converted, and AppendEndLine
 * reports the totals at the end. The reason an area was left out is worded in one place from the
 * outcome, the area and the settings.
 */
#include "report/log_lines.h"

#include "common/text.h"
#include "common/version.h"

namespace tarnvex {

namespace {

// The enum's value serves as the array position, so a new reason needs the arrays indexed by it to
// grow as well.
std::size_t Index(LeftOut reason) {
    return static_cast<std::size_t>(reason);
}

// "PATH line N"
void AppendFileLine(std::string& out, std::string_view path, std::int64_t line) {
    out += path;
    out += " line ";
    AppendDecimal(out, line);
}

// "<what> (<file> line <n>) applies to no area"
void AppendRuleWithoutAreaLine(std::string& out, std::string_view what, std::string_view name,
                               std::string_view configPath, std::int64_t line) {
    out += what;
    out += name;
    out += " (";
    AppendFileLine(out, configPath, line);
    out += ") applies to no area";
}

}  // namespace

// Call it once per area, left out or not. Accepted areas are counted under LeftOut::None, which
// keeps the sum of areasLeftOut equal to areasRead; AppendEndLine and the console get the number
// left out by subtraction and rely on that. One area can add several blocks, written and left out
// alike.
void RunCounts::Count(const AreaOutcome& outcome) {
    ++areasRead;
    ++areasLeftOut[Index(outcome.leftOut)];
    blocksWritten += static_cast<std::int64_t>(outcome.blocks.size());
    blocksLeftOut += outcome.blocksLeftOut;
}

void AppendBeginLine(std::string& out, std::string_view configPath) {
    out += "Begin, ";
    out += kProgramName;
    out += ' ';
    out += kProgramVersion;
    out += ", configuration ";
    out += configPath;
}

// File and line lead only where the warning has them. This lead is English, while the text behind
// it comes in `language`.
void AppendWarningLine(std::string& out, const Warning& warning, Language language) {
    // A warning of no file names its files itself.
    if (!warning.file.empty()) {
        AppendFileLine(out, warning.file, warning.line);
        out += ": ";
    }
    AppendShowingTabs(out, WarningText(warning, language));
}

// The fidoconfig path wins where both are set. The result is a view into `settings` and is valid
// only as long as those strings live unchanged.
std::string_view TosserPath(const Settings& settings) {
    return settings.fidoconfigPath.empty() ? std::string_view(settings.tosserConfigPath)
                                           : std::string_view(settings.fidoconfigPath);
}

// Meant for areas that were left out: for LeftOut::None nothing would follow the colon.
void AppendLeftOutLine(std::string& out, const Settings& settings, std::string_view areaListFile,
                       const AreaLine& area, std::int64_t areaLineNumber,
                       const AreaOutcome& outcome) {
    out += area.tag;
    out += " (";
    AppendFileLine(out, areaListFile, areaLineNumber);
    out += ") left out: ";
    AppendLeftOutReason(out, settings, area, outcome);
}

void AppendLeftOutReason(std::string& out, const Settings& settings, const AreaLine& area,
                         const AreaOutcome& outcome) {
    // The cases for path, passthru and message base read outcome.entry, and Excluded reads
    // outcome.override, without a check; whoever sets such a reason has to set that member too.
    // There is no default, so a compiler that warns about unhandled enum values points here when a
    // reason is added.
    switch (outcome.leftOut) {
        case LeftOut::None:
            break;
        case LeftOut::NotInTosser:
            // No tosser entry exists for such an area, so the file is named without a line.
            out += "not in ";
            out += TosserPath(settings);
            break;
        case LeftOut::NoPath:
            out += "no path in ";
            AppendFileLine(out, outcome.entry->file, outcome.entry->line);
            break;
        case LeftOut::Passthru:
            out += outcome.entry->passthroughWords;
            out += " in ";
            AppendFileLine(out, outcome.entry->file, outcome.entry->line);
            break;
        case LeftOut::Jam:
            out += "JAM message base, which Maximus cannot read (";
            AppendFileLine(out, outcome.entry->file, outcome.entry->line);
            out += ')';
            break;
        case LeftOut::UnknownBase:
            out += "message base type ";
            out += outcome.entry->baseName;
            out += ", which is unknown (";
            AppendFileLine(out, outcome.entry->file, outcome.entry->line);
            out += ')';
            break;
        case LeftOut::NoGroup:
            out += "no group";
            break;
        case LeftOut::NoGroupRule:
            // Lists that give groups as words fill area.group; otherwise the letter identifies the
            // group. AreasWithoutGroupWarning makes the same choice for the console.
            if (area.group.empty()) {
                out += "no group rule for letter ";
                out += area.groupLetter;
            } else {
                out += "no group rule for group ";
                out += area.group;
            }
            break;
        case LeftOut::Excluded:
            out += "excluded by override ";
            out += outcome.override->pattern;
            out += " (";
            // An override stands in the configuration file, so its line number belongs to that
            // path and not to the tosser's file.
            AppendFileLine(out, settings.configPath, outcome.override->line);
            out += ')';
            break;
        case LeftOut::KeptByHand:
            out += "the sysop keeps an area of this tag by hand in ";
            out += settings.areaControlPath;
            break;
        case LeftOut::PathTooLong:
            out += "path ";
            out += outcome.entry->path;
            out += " (";
            AppendFileLine(out, outcome.entry->file, outcome.entry->line);
            out += ") longer than Maximus NG holds";
            break;
    }
}

// `override` may be null, which the line states outright, but block.rule must be set. No blank is
// put between keyword and name, here or in AppendDuplicateNamesLine, so the keyword has to bring
// its own.
void AppendBlockLine(std::string& out, const AreaFormat& format, std::int32_t padWidth,
                     std::string_view tag, const WrittenBlock& block,
                     const OverrideRule* override) {
    out += format.blockKeyword;
    format.appendName(out, block.rule->prefix, block.number, padWidth);
    out += " = ";
    out += tag;
    out += ", group line ";
    AppendDecimal(out, block.rule->line);
    if (override != nullptr) {
        out += ", override line ";
        AppendDecimal(out, override->line);
    } else {
        out += ", no override";
    }
}

void AppendErrorLine(std::string& out, int code, std::string_view message,
                     std::string_view detail) {
    out += "Error ";
    AppendDecimal(out, code);
    out += ": ";
    out += message;
    // Without a detail the brackets go as well, leaving "Error N: message".
    if (!detail.empty()) {
        out += " (";
        out += detail;
        out += ')';
    }
}

// With 40 areas read and 34 of them under LeftOut::None the line says "left out: 6" and then gives
// each reason with its share in brackets, such as 4 and 2. Reasons with no areas are skipped.
void AppendEndLine(std::string& out, int status, bool failed, const RunCounts& counts,
                   const Settings& settings) {
    out += "End, status ";
    AppendDecimal(out, status);
    out += ", areas read: ";
    AppendDecimal(out, counts.areasRead);
    // After a failure the blocks counted so far did not replace the old file, so their number
    // gives way to a note that the file stayed as it was.
    if (failed) {
        out += ", ";
        out += settings.areaControlPath;
        out += " not replaced";
    } else {
        out += ", blocks written: ";
        AppendDecimal(out, counts.blocksWritten);
    }
    out += ", left out: ";
    AppendDecimal(out, counts.areasRead - counts.areasLeftOut[Index(LeftOut::None)]);
    // Doubles as a flag: it still begins with a blank if no reason was written, and the closing
    // bracket below is added only once it has become ", ".
    const char* separator = " (";
    for (const LeftOutWords& reason : kLeftOutWords) {
        const std::int64_t areas = counts.areasLeftOut[Index(reason.reason)];
        if (areas == 0) continue;
        out += separator;
        AppendDecimal(out, areas);
        out += ' ';
        out += reason.log;
        // The path is joined on directly, so the log words of such a reason must end in a blank.
        if (reason.namesTosserFile) out += TosserPath(settings);
        separator = ", ";
    }
    if (separator[0] == ',') out += ')';
    if (counts.blocksLeftOut > 0) {
        out += ", blocks left out: ";
        AppendDecimal(out, counts.blocksLeftOut);
        out += " (a value SILT could not read)";
    }
}

void AppendGroupRuleWithoutAreaLine(std::string& out, std::string_view configPath,
                                    const GroupRule& rule) {
    // A single char has no terminating null, so the view is given its length of 1 explicitly; it
    // points into `rule`.
    AppendRuleWithoutAreaLine(out, "group rule for letter ", std::string_view(&rule.letter, 1),
                              configPath, rule.line);
}

void AppendOverrideWithoutAreaLine(std::string& out, std::string_view configPath,
                                   const OverrideRule& rule) {
    AppendRuleWithoutAreaLine(out, "override ", rule.pattern, configPath, rule.line);
}

void AppendTosserAreaNotListedLine(std::string& out, std::string_view file, std::int64_t line,
                                   std::string_view keyword, std::string_view tag,
                                   std::string_view areaListPath) {
    AppendFileLine(out, file, line);
    out += ": ";
    out += keyword;
    out += ' ';
    out += tag;
    out += " is not in ";
    out += areaListPath;
}

// Names two places, first the tosser's entry and then the line of the area list that was turned
// down, so that both can be looked up.
void AppendTosserAreaNotAcceptedLine(std::string& out, const TosserEntry& entry,
                                     std::string_view areaListPath, std::int64_t areaLineNumber) {
    AppendFileLine(out, entry.file, entry.line);
    out += ": ";
    out += entry.keyword;
    out += ' ';
    out += entry.tag;
    out += " is in ";
    AppendFileLine(out, areaListPath, areaLineNumber);
    out += ", which was not accepted: no group letter";
}

void AppendTabLine(std::string& out, const MisreadLine& line) {
    AppendFileLine(out, line.file, line.line);
    out += " seems to separate its fields by tabs: a tab is part of a word here, so ";
    // Only the other kind of misread line reads line.tag; for NoMatch the tag is not used.
    if (line.kind == MisreadLine::Kind::NoMatch) {
        out += "the line matches no area";
    } else {
        out += "the path or address of ";
        out += line.tag;
        out += " is misread";
    }
}

void AppendDuplicateNamesLine(std::string& out, const AreaFormat& format,
                              std::string_view configPath, const DuplicateNames& names) {
    out += format.blockKeyword;
    out += names.first;
    // Equal ends mean a single name. Otherwise the range is written as "F001 to F003", with the
    // keyword only before the first.
    if (names.last != names.first) {
        out += " to ";
        out += names.last;
    }
    out += " written more than once, by the group rules in ";
    out += configPath;
    out += " lines ";
    for (std::size_t i = 0; i < names.lines.size(); ++i) {
        if (i > 0) out += ", ";
        AppendDecimal(out, names.lines[i]);
    }
}

void AppendChangeCountsLine(std::string& out, std::string_view path, const ChangeCounts& counts) {
    out += "compared with ";
    out += path;
    out += ": ";
    const std::array<std::string, 3> texts = CountTexts(counts);
    // The three texts fill the braces in order, so CountTexts must keep to added, removed,
    // changed.
    out += Filled("{} added, {} removed, {} changed", {texts[0], texts[1], texts[2]});
}

// Tag and place come first for all kinds, then the part for the kind. An empty listFile means this
// run did not list the area: the place is dropped, and for a removed area the reason becomes "not
// in" the area list.
void AppendAreaChangeLine(std::string& out, const AreaChange& change, const AreaFormat& format,
                          const Settings& settings) {
    out += change.tag;
    if (!change.listFile.empty()) {
        out += " (";
        AppendFileLine(out, change.listFile, change.line);
        out += ')';
    }
    const char* separator = "";
    switch (change.kind) {
        case ChangeKind::Added:
            out += " added: ";
            for (const std::string& name : change.names) {
                out += separator;
                separator = ", ";
                out += name;
            }
            break;
        case ChangeKind::Removed:
            out += " removed, was ";
            for (const std::string& name : change.names) {
                out += separator;
                separator = ", ";
                out += name;
            }
            out += ": ";
            if (change.listFile.empty()) {
                out += "not in ";
                out += AreaListPath(settings);
            } else {
                // An AreaChange holds no AreaOutcome, so AppendLeftOutReason cannot be called
                // here; the words have to be in reasonText already.
                out += change.reasonText;
            }
            break;
        case ChangeKind::Changed:
            out += " changed: ";
            // The first three words carry their own leading blanks, as they are set right behind a
            // block's name.
            AppendBlockChanges(out, change, format, {" (was ", " added", " gone", "other lines"});
            break;
    }
}

}  // namespace tarnvex
