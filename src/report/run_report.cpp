/*
 * Collects what happens during a run and turns it into log lines. The event methods ask the log
 * whether it wants the level, append the line to the shared text_ and call Write, which empties
 * text_ for the next one. Warn and NoteArea also leave marks: group letters seen, overrides
 * applied, tosser entries looked up, tags not accepted. Findings compares these marks with the
 * configuration and the tosser's entries, so it must come after the last area; Error must come
 * before End, whose line depends on failed_.
 */
#include "report/run_report.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/text.h"

namespace tarnvex {

// on_ is taken once: a log that wants none of the five levels spares Area all the marking. The
// other methods still ask for their level, as the log can go off later in the run.
RunReport::RunReport(RunLog& log, const Configuration& configuration, const AreaFormat& format)
    : log_(log),
      configuration_(configuration),
      settings_(configuration.settings),
      format_(format),
      on_(log.Wants(kLogError) || log.Wants(kLogMajor) || log.Wants(kLogLeftOut) ||
          log.Wants(kLogFinding) || log.Wants(kLogBlock)) {}

void RunReport::Write(char level) {
    log_.Write(level, text_);
    text_.clear();
}

void RunReport::Begin() {
    if (!log_.Wants(kLogMajor)) return;
    AppendBeginLine(text_, settings_.configPath);
    Write(kLogMajor);
}

void RunReport::Warn(const Warning& warning) {
    // Marked before the level check below, because the findings need the tag even when left-out
    // lines are not kept. emplace keeps the first line number when a tag comes twice.
    if (warning.what == WarningKind::AreaLineBroken && log_.Wants(kLogFinding)) {
        // The area list's tags arrive upper-cased; the tosser's are looked up so.
        tagsNotAccepted_.emplace(warning.subject, warning.line);
    }
    if (!log_.Wants(kLogLeftOut)) return;
    AppendWarningLine(text_, warning, settings_.language);
    Write(kLogLeftOut);
}

void RunReport::NoteArea(const AreaLine& area, std::string_view areaListFile,
                         std::int64_t areaLineNumber, const AreaOutcome& outcome,
                         std::size_t tosserEntries) {
    // Marked ahead of the early returns, so the group of an area left out still counts as used.
    AddLetter(letters_, area.groupLetter);
    if (outcome.entry && log_.Wants(kLogFinding)) {
        // Grown to the full entry count in one step: position 4 of 9 entries makes 9 marks, and
        // later areas need no resize. The position must be below `tosserEntries`, or the write
        // lands outside.
        if (tosserEntryUsed_.size() <= outcome.entry->position) {
            tosserEntryUsed_.resize(tosserEntries);
        }
        tosserEntryUsed_[outcome.entry->position] = 1;
    }
    // An override applies to the areas of the list, whether or not the tosser stores them.
    if (outcome.override != nullptr) overridesUsed_.insert(outcome.override);
    if (outcome.leftOut != LeftOut::None) {
        if (!log_.Wants(kLogLeftOut)) return;
        AppendLeftOutLine(text_, settings_, areaListFile, area, areaLineNumber, outcome);
        Write(kLogLeftOut);
        return;
    }
    if (log_.Wants(kLogBlock)) {
        for (const WrittenBlock& block : outcome.blocks) {
            AppendBlockLine(text_, format_, settings_.padWidth, area.tag, block, outcome.override);
            Write(kLogBlock);
        }
    }
}

void RunReport::Changes(const AreaChanges* changes, std::string_view note) {
    if (!log_.Wants(kLogMajor)) return;
    if (changes == nullptr) {
        text_ = note;
        Write(kLogMajor);
        return;
    }
    AppendChangeCountsLine(text_, settings_.areaControlPath, changes->Counts());
    Write(kLogMajor);
    for (const AreaChange& change : changes->Changes()) {
        AppendAreaChangeLine(text_, change, format_, settings_);
        Write(kLogMajor);
    }
}

void RunReport::Findings(const Conversion& conversion, const TosserSource* tosser) {
    if (!log_.Wants(kLogFinding)) return;
    FindRulesWithoutArea();
    if (tosser != nullptr) FindTosserFindings(*tosser, conversion.addressTable);
    FindDuplicates(conversion);
}

void RunReport::FindRulesWithoutArea() {
    const std::vector<GroupRule>& rules = configuration_.groupRules;
    std::vector<char> letters;
    letters.reserve(rules.size());
    for (const GroupRule& rule : rules)
        letters.push_back(rule.letter);
    for (const std::size_t position : RulesWithoutArea(letters, letters_)) {
        AppendGroupRuleWithoutAreaLine(text_, settings_.configPath, rules[position]);
        Write(kLogFinding);
    }
    for (const OverrideRule& rule : configuration_.overrideRules) {
        // Rules are matched by address, so the pointers NoteArea stored must point into this same
        // vector, and it must not reallocate during the run.
        if (overridesUsed_.count(&rule) != 0) continue;
        AppendOverrideWithoutAreaLine(text_, settings_.configPath, rule);
        Write(kLogFinding);
    }
}

// The tosser's areas that no area of the list looked up; of a tag given twice, the first.
void RunReport::FindTosserFindings(const TosserSource& tosser, const AddressTable& addresses) {
    // When no area found an entry the marks are still empty; sized here, they cover every entry of
    // the tosser.
    tosserEntryUsed_.resize(tosser.EntryCount());
    for (std::size_t position : Unused(tosserEntryUsed_)) {
        const std::optional<TosserEntry> entry = tosser.FirstOfTag(position);
        if (!entry) continue;
        // The map's keys are upper-cased, so a copy is converted for the lookup; the log line gets
        // the tag as the entry has it.
        std::string tag(entry->tag);
        UpperCaseAscii(tag);
        const auto notAccepted = tagsNotAccepted_.find(tag);
        if (notAccepted != tagsNotAccepted_.end()) {
            AppendTosserAreaNotAcceptedLine(text_, *entry, settings_.areaListPath,
                                            notAccepted->second);
        } else {
            AppendTosserAreaNotListedLine(text_, entry->file, entry->line, entry->keyword,
                                          entry->tag, settings_.areaListPath);
        }
        Write(kLogFinding);
    }
    for (const MisreadLine& line : tosser.MisreadLines(addresses)) {
        AppendTabLine(text_, line);
        Write(kLogFinding);
    }
}

void RunReport::FindDuplicates(const Conversion& conversion) {
    // A name stands once in each of the writer's name spaces (a division): each is looked at
    // alone, in the order its first rule comes.
    std::vector<std::pair<std::string_view, std::vector<NumberedRule>>> spaces;
    for (const GroupRuleCount& count : conversion.groupRules) {
        const std::string_view space = conversion.writer->NameSpace(count.rule->letter);
        // Compared without case, so Main and MAIN form one space. A vector searched from the front
        // keeps the spaces in the order first met, which a sorted map would not.
        auto rules = std::find_if(spaces.begin(), spaces.end(), [space](const auto& known) {
            return EqualsNoCase(known.first, space);
        });
        // insert may move the elements, so `rules` takes the iterator it returns.
        if (rules == spaces.end()) rules = spaces.insert(spaces.end(), {space, {}});
        rules->second.push_back(
            NumberedRule{count.rule->prefix, count.blocksWritten, count.rule->line});
    }
    for (const auto& space : spaces) {
        for (const DuplicateNames& names :
             FindDuplicateNames(space.second, format_, settings_.padWidth)) {
            AppendDuplicateNamesLine(text_, format_, settings_.configPath, names);
            Write(kLogFinding);
        }
    }
}

void RunReport::Error(int code, std::string_view message, std::string_view detail) {
    // Set before the level check, so that End learns of the failure even when error lines are not
    // kept.
    failed_ = true;
    if (!log_.Wants(kLogError)) return;
    AppendErrorLine(text_, code, message, detail);
    Write(kLogError);
}

void RunReport::End(int status, const RunCounts& counts) {
    if (!log_.Wants(kLogMajor)) return;
    AppendEndLine(text_, status, failed_, counts, settings_);
    Write(kLogMajor);
}

}  // namespace tarnvex
