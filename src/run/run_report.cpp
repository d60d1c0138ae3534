/*
 * Counts what became of the areas in a run and turns those counts, the findings and any fatal
 * error into lines of the run log. NoteArea takes in one area at a time, adding to the totals and
 * marking the tosser lines and overrides that were used. Findings reads the marks, and End reads
 * the totals, so both belong after the last area. The lines are composed in the shared buffer
 * text_, which is started anew for each one, and a level the log does not want is skipped. If the
 * report is destroyed before End was called, the destructor writes the closing lines itself.
 */
#include "run/run_report.h"

#include <algorithm>

#include "areas/area_block.h"
#include "areas/msgarea_block.h"
#include "common/text.h"
#include "common/version.h"

namespace tarnvex {
namespace {

// "PATH line N"
void AppendFileLine(std::string& out, std::string_view path, std::int64_t line) {
    // Adds to `out` without clearing it, so a caller that wants a line to begin here clears the
    // buffer first.
    out += path;
    out += " line ";
    AppendDecimal(out, line);
}

std::size_t Index(LeftOut reason) {
    return static_cast<std::size_t>(reason);
}

// Upper and lower case share one slot: 'q' and 'Q' both give 81. The cast to unsigned char keeps a
// letter above 127 from becoming a huge index through a negative value.
std::size_t LetterIndex(char letter) {
    return static_cast<unsigned char>(ToUpperAscii(letter));
}

}  // namespace

RunReport::RunReport(RunLog& log, const Configuration& configuration)
    : log_(log),
      configuration_(configuration),
      settings_(configuration.settings),
      on_(log.Wants(kLogError) || log.Wants(kLogMajor) || log.Wants(kLogLeftOut) ||
          log.Wants(kLogFinding) || log.Wants(kLogBlock)) {
    std::int32_t lastLine = 0;
    for (const OverrideRule& rule : configuration.overrideRules) {
        lastLine = std::max(lastLine, rule.line);
        ++overridesUnused_;
    }
    overrideUsed_.resize(static_cast<std::size_t>(lastLine) + 1);
}

RunReport::~RunReport() {
    // Without a call of End, the run is taken to have failed. The log then still gets an error
    // line and an end line, as far as their levels are wanted.
    if (ended_ || !on_) return;
    // Writing the log must not throw out of a destructor, least of all while memory runs out.
    try {
        // Error stores the code before it looks at the log level, so error_ has a value for the
        // next line even when error lines are not wanted. A code recorded earlier is kept and
        // becomes the status.
        if (!error_) Error(ErrorCode::Undefined);
        End(static_cast<int>(*error_));
    } catch (...) {  // NOLINT(bugprone-empty-catch): the log is never worth an abort
    }
}

void RunReport::Begin() {
    if (!log_.Wants(kLogMajor)) return;
    text_ = "Begin, ";
    text_ += kProgramName;
    text_ += ' ';
    text_ += kProgramVersion;
    text_ += ", configuration ";
    text_ += settings_.configPath;
    log_.Write(kLogMajor, text_);
}

void RunReport::UnknownFormat(std::string_view value) {
    if (!log_.Wants(kLogLeftOut)) return;
    text_ = settings_.configPath;
    text_ += ": format ";
    text_ += value;
    text_ += " unknown, max2 written";
    log_.Write(kLogLeftOut, text_);
}

void RunReport::AreaListWarning(const AreaLine& area, std::int32_t lineNumber) {
    if (!log_.Wants(kLogLeftOut)) return;
    text_.clear();
    AppendFileLine(text_, settings_.areaListPath, lineNumber);
    text_ += ": ";
    AppendAreaWarning(text_, area.warning, area.tag);
    log_.Write(kLogLeftOut, text_);
}

// `conversion` must still hold the results of this same area: its warnings and blocks are written
// here under the area's tag and line number.
void RunReport::NoteArea(const AreaLine& area, std::int32_t lineNumber, const AreaOutcome& outcome,
                         const Conversion& conversion, const TosserIndex& tosser) {
    ++areasRead_;
    // Areas that were not left out are counted too, under LeftOut::None; End subtracts that entry
    // from areasRead_ to get the number left out.
    ++leftOut_[Index(outcome.leftOut)];
    // The letter is noted whatever the outcome, so a group rule whose areas were all left out is
    // not reported as applying to no area.
    AddLetter(letters_, area.groupLetter);
    if (outcome.tosserLine) {
        // The marks are indexed by position in the tosser index, not by line number. They get
        // their full size at the first area that has a tosser line.
        if (tosserLineUsed_.size() <= *outcome.tosserLine) {
            tosserLineUsed_.resize(tosser.LineCount());
        }
        tosserLineUsed_[*outcome.tosserLine] = true;
    }
    // An override applies to the areas of the list, whether or not the tosser stores them; once
    // every override applied to some area, there is nothing left to look up.
    const OverrideRule* override = outcome.override;
    // Where the outcome was reached without looking for an override, the search is made here;
    // otherwise an override that matches only such areas would be reported as unused.
    if (!outcome.overrideLookedUp && overridesUnused_ > 0) {
        override = FindOverride(area.tag, conversion.overrides);
    }
    // The count drops only when a rule is marked for the first time, so overridesUnused_ stays
    // equal to the number of rules still unmarked, however many areas one rule applies to.
    if (override != nullptr && !overrideUsed_[static_cast<std::size_t>(override->line)]) {
        overrideUsed_[static_cast<std::size_t>(override->line)] = true;
        --overridesUnused_;
    }

    if (outcome.leftOut == LeftOut::None) {
        // Each group rule of the letter stands for one block of the area. With three rules and one
        // block left out, blocksWritten_ grows by 2 and blocksLeftOut_ by 1.
        const std::size_t rules = conversion.rulesOfLetter[LetterIndex(area.groupLetter)].size();
        blocksWritten_ += static_cast<std::int64_t>(rules) - outcome.blocksLeftOut;
        blocksLeftOut_ += outcome.blocksLeftOut;
        if (log_.Wants(kLogLeftOut)) {
            for (const std::string& warning : conversion.warningsOfArea) {
                text_.clear();
                AppendFileLine(text_, settings_.areaListPath, lineNumber);
                text_ += ": ";
                text_ += warning;
                log_.Write(kLogLeftOut, text_);
            }
        }
        if (log_.Wants(kLogBlock)) WriteBlocks(area, outcome, conversion);
    } else if (log_.Wants(kLogLeftOut)) {
        WriteLeftOut(area, lineNumber, outcome, tosser);
    }
}

// The outcome must carry what its reason refers to: a tosser line for NoPath and Passthru, an
// override for Excluded. These are dereferenced without a check.
void RunReport::WriteLeftOut(const AreaLine& area, std::int32_t lineNumber,
                             const AreaOutcome& outcome, const TosserIndex& tosser) {
    text_ = area.tag;
    text_ += " (";
    AppendFileLine(text_, settings_.areaListPath, lineNumber);
    text_ += ") left out: ";
    switch (outcome.leftOut) {
        case LeftOut::None:
            return;
        case LeftOut::NotInTosser:
            text_ += "not in ";
            text_ += settings_.tosserConfigPath;
            break;
        case LeftOut::NoPath:
            text_ += "no path in ";
            AppendFileLine(text_, settings_.tosserConfigPath,
                           tosser.Line(*outcome.tosserLine).number);
            break;
        case LeftOut::Passthru:
            text_ += "passthru (-0) in ";
            AppendFileLine(text_, settings_.tosserConfigPath,
                           tosser.Line(*outcome.tosserLine).number);
            break;
        case LeftOut::NoGroupRule:
            text_ += "no group rule for letter ";
            text_ += area.groupLetter;
            break;
        case LeftOut::Excluded:
            text_ += "excluded by override ";
            text_ += outcome.override->pattern;
            text_ += " (";
            AppendFileLine(text_, settings_.configPath, outcome.override->line);
            text_ += ')';
            break;
    }
    log_.Write(kLogLeftOut, text_);
}

void RunReport::WriteBlocks(const AreaLine& area, const AreaOutcome& outcome,
                            const Conversion& conversion) {
    for (const WrittenBlock& block : conversion.blocksOfArea) {
        // This has to come first, because it replaces the contents of text_; the rest of the line
        // is added after the name.
        AppendBlockName(block.rule->prefix, block.number);
        text_ += " = ";
        text_ += area.tag;
        text_ += ", group line ";
        AppendDecimal(text_, block.rule->line);
        if (outcome.override != nullptr) {
            text_ += ", override line ";
            AppendDecimal(text_, outcome.override->line);
        } else {
            text_ += ", no override";
        }
        log_.Write(kLogBlock, text_);
    }
}

// "AREA NAME" or "MsgArea NAME" as the area control file names the block, into `text_`.
void RunReport::AppendBlockName(std::string_view prefix, std::int32_t number) {
    // Both branches assign to text_ rather than add to it, so anything composed before the call is
    // lost.
    if (settings_.format == OutputFormat::Max3) {
        text_ = "MsgArea ";
        AppendMsgAreaName(text_, prefix, number, settings_.padWidth);
    } else {
        text_ = "AREA ";
        AppendAreaName(text_, prefix, number, settings_.padWidth);
    }
}

// Call this after the last NoteArea: an area not yet noted would make its rules, overrides and
// tosser line look unused. A null `tosser` skips the tosser findings, while the other two searches
// still run.
void RunReport::Findings(const Conversion& conversion, const TosserIndex* tosser) {
    if (!log_.Wants(kLogFinding)) return;
    FindRulesWithoutArea();
    if (tosser != nullptr) FindTosserFindings(*tosser, conversion.addresses);
    FindDuplicates(conversion);
}

// Both rule lists run newest first: the findings are written in file order.
void RunReport::FindRulesWithoutArea() {
    // `rules` and `letters` run in parallel, so a position returned for a letter also finds its
    // rule. The hits are collected first so that they can be walked backwards.
    std::vector<const GroupRule*> rules;
    std::vector<char> letters;
    for (const GroupRule& rule : configuration_.groupRules) {
        rules.push_back(&rule);
        letters.push_back(rule.letter);
    }
    std::vector<const GroupRule*> groups;
    for (std::size_t position : RulesWithoutArea(letters, letters_))
        groups.push_back(rules[position]);
    for (auto rule = groups.rbegin(); rule != groups.rend(); ++rule) {
        text_ = "group rule for letter ";
        text_ += (*rule)->letter;
        text_ += " (";
        AppendFileLine(text_, settings_.configPath, (*rule)->line);
        text_ += ") applies to no area";
        log_.Write(kLogFinding, text_);
    }
    std::vector<const OverrideRule*> overrides;
    for (const OverrideRule& rule : configuration_.overrideRules) {
        if (!overrideUsed_[static_cast<std::size_t>(rule.line)]) overrides.push_back(&rule);
    }
    for (auto rule = overrides.rbegin(); rule != overrides.rend(); ++rule) {
        text_ = "override ";
        text_ += (*rule)->pattern;
        text_ += " (";
        AppendFileLine(text_, settings_.configPath, (*rule)->line);
        text_ += ") applies to no area";
        log_.Write(kLogFinding, text_);
    }
}

void RunReport::FindTosserFindings(const TosserIndex& tosser, const AddressList& addresses) {
    // If no area had a tosser line, the marks are still empty. Resizing adds unset entries for all
    // lines and keeps the marks already made.
    tosserLineUsed_.resize(tosser.LineCount());
    for (std::size_t position : Unused(tosserLineUsed_)) {
        const TosserLine line = tosser.Line(position);
        // A tab in the tag is a finding of its own, below.
        if (!line.counts || line.tag.find('\t') != std::string_view::npos) continue;
        text_.clear();
        AppendFileLine(text_, settings_.tosserConfigPath, line.number);
        text_ += ": echoarea ";
        text_ += line.tag;
        text_ += " is not in ";
        text_ += settings_.areaListPath;
        log_.Write(kLogFinding, text_);
    }
    // This pass covers used lines as well: a line can match an area by its tag and still have a
    // path or address misread because of a tab.
    for (std::size_t position = 0; position < tosser.LineCount(); ++position) {
        const TosserLine line = tosser.Line(position);
        if (!line.hasTab) continue;
        const TabUse use = ClassifyTabs(line.text, addresses);
        if (use == TabUse::None) continue;
        text_.clear();
        AppendFileLine(text_, settings_.tosserConfigPath, line.number);
        text_ += " seems to separate its fields by tabs: a tab is part of a word here, so ";
        if (use == TabUse::NoMatch) {
            text_ += "the line matches no area";
        } else {
            text_ += "the path or address of ";
            text_ += line.tag;
            text_ += " is misread";
        }
        log_.Write(kLogFinding, text_);
    }
}

void RunReport::FindDuplicates(const Conversion& conversion) {
    std::vector<NumberedRule> rules;
    for (const GroupRuleCount& count : conversion.groupRules)
        rules.push_back(NumberedRule{count.rule->prefix, count.blocksWritten, count.rule->line});
    // The width must be the one the names were built with, or the wrong names would be compared: a
    // width of -3 counts as 0 for Max3 and stays -3 otherwise.
    const bool max3 = settings_.format == OutputFormat::Max3;
    // A Maximus 3 name has no padding where a 2.x name has a negative width's blanks.
    const std::int32_t padWidth = max3 ? std::max(settings_.padWidth, 0) : settings_.padWidth;
    for (const DuplicateNames& names : FindDuplicateNames(rules, padWidth)) {
        text_ = max3 ? "MsgArea " : "AREA ";
        text_ += names.first;
        // One entry may stand for a run of names; when first and last are equal, the single name
        // is written without "to".
        if (names.last != names.first) {
            text_ += " to ";
            text_ += names.last;
        }
        text_ += " written more than once, by the group rules in ";
        text_ += settings_.configPath;
        text_ += " lines ";
        for (std::size_t i = 0; i < names.lines.size(); ++i) {
            if (i > 0) text_ += ", ";
            AppendDecimal(text_, names.lines[i]);
        }
        log_.Write(kLogFinding, text_);
    }
}

void RunReport::Error(ErrorCode code) {
    // Stored ahead of the level check because the destructor uses it as the status. A later call
    // replaces the code.
    error_ = code;
    if (!log_.Wants(kLogError)) return;
    text_ = "Error ";
    AppendDecimal(text_, static_cast<int>(code));
    text_ += ": ";
    text_ += FatalErrorMessage(code);
    // Stays null for a code that concerns no particular file, and the message then ends without a
    // path in brackets.
    const std::string* path = nullptr;
    switch (code) {
        case ErrorCode::ConfigNotFound:
            path = &settings_.configPath;
            break;
        case ErrorCode::AreaListNotFound:
            path = &settings_.areaListPath;
            break;
        case ErrorCode::AreaControlNotWritable:
            path = &settings_.areaControlPath;
            break;
        case ErrorCode::TosserConfigNotFound:
            path = &settings_.tosserConfigPath;
            break;
        case ErrorCode::SystemControlNotFound:
        case ErrorCode::NoAddresses:
            path = &settings_.systemControlPath;
            break;
        case ErrorCode::Undefined:
            break;
    }
    if (path != nullptr) {
        text_ += " (";
        text_ += *path;
        text_ += ')';
    }
    log_.Write(kLogError, text_);
}

void RunReport::End(int status) {
    // Set before anything is written, so the destructor does not add a second end line, even if
    // the write below throws or the level is not wanted.
    ended_ = true;
    if (!log_.Wants(kLogMajor)) return;
    text_ = "End, status ";
    AppendDecimal(text_, status);
    text_ += ", areas read: ";
    AppendDecimal(text_, areasRead_);
    text_ += ", blocks written: ";
    AppendDecimal(text_, blocksWritten_);
    text_ += ", left out: ";
    AppendDecimal(text_, areasRead_ - leftOut_[Index(LeftOut::None)]);
    // The order here is the order in the log line. Names that end in "in " are completed with the
    // tosser configuration's path in the loop. A reason missing from this table would still count
    // in the total but not in the breakdown.
    const std::pair<LeftOut, std::string_view> reasons[] = {
        {LeftOut::NotInTosser, "not in "},
        {LeftOut::NoPath, "without path in "},
        {LeftOut::Passthru, "passthru"},
        {LeftOut::NoGroupRule, "without group rule"},
        {LeftOut::Excluded, "excluded by override"},
    };
    // The separator also records whether anything was listed: it turns from " (" to ", " after the
    // first entry, and the bracket is closed only then. Counts of 2 and 1 give " (2 passthru, 1
    // excluded by override)"; with all counts zero no bracket appears.
    const char* separator = " (";
    for (const auto& [reason, name] : reasons) {
        if (leftOut_[Index(reason)] == 0) continue;
        text_ += separator;
        AppendDecimal(text_, leftOut_[Index(reason)]);
        text_ += ' ';
        text_ += name;
        if (reason == LeftOut::NotInTosser || reason == LeftOut::NoPath) {
            text_ += settings_.tosserConfigPath;
        }
        separator = ", ";
    }
    if (separator[0] == ',') text_ += ')';
    // These are single blocks missing from areas that were otherwise converted, so they are not
    // part of the areas left out above.
    if (blocksLeftOut_ > 0) {
        text_ += ", blocks left out: ";
        AppendDecimal(text_, blocksLeftOut_);
        text_ += " (a value SILT could not read)";
    }
    log_.Write(kLogMajor, text_);
}

}  // namespace tarnvex
