// What the run log tells about a run: its beginning and its end with counts, a fatal error, each
// area left out and why, every warning, the findings after the areas and, when asked for, each
// block. The run hands over every event; the report counts, marks what the findings need, and
// builds no line the log does not want, so that a run without a log pays one check per area.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "areas/area_list.h"
#include "areas/convert.h"
#include "bbsfiles/tosser_source.h"
#include "common/text.h"
#include "common/warning.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "report/area_changes.h"
#include "report/findings.h"
#include "report/log_lines.h"
#include "report/run_log.h"

namespace tarnvex {

class RunReport {
  public:
    // `log`, `configuration` and `format` outlive the report.
    RunReport(RunLog& log, const Configuration& configuration, const AreaFormat& format);
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    bool WantsFindings() const { return log_.Wants(kLogFinding); }
    bool WantsWarnings() const { return log_.Wants(kLogLeftOut); }
    // The language of the console's texts that the log's lines quote.
    Language Speaks() const { return settings_.language; }

    void Begin();
    // `warning` with its file (and line, where it has one).
    void Warn(const Warning& warning);
    // `areaLineNumber` in `areaListFile`; `outcome` as ConvertArea left it; `tosserEntries` the
    // tosser's EntryCount.
    void Area(const AreaLine& area, std::string_view areaListFile, std::int64_t areaLineNumber,
              const AreaOutcome& outcome, std::size_t tosserEntries) {
        if (on_) NoteArea(area, areaListFile, areaLineNumber, outcome, tosserEntries);
    }
    // After the areas. `tosser` is null when no area needed it.
    void Findings(const Conversion& conversion, const TosserSource* tosser);
    // The change report against the file replaced: the counts and a line per area, or where
    // `changes` is null, the note why there is none.
    void Changes(const AreaChanges* changes, std::string_view note);
    // The fatal error that ends the run: its code, its message and what failed.
    void Error(int code, std::string_view message, std::string_view detail);
    void End(int status, const RunCounts& counts);

  private:
    void NoteArea(const AreaLine& area, std::string_view areaListFile, std::int64_t areaLineNumber,
                  const AreaOutcome& outcome, std::size_t tosserEntries);
    void Write(char level);
    void FindRulesWithoutArea();
    void FindTosserFindings(const TosserSource& tosser, const AddressTable& addresses);
    void FindDuplicates(const Conversion& conversion);

    RunLog& log_;
    const Configuration& configuration_;
    const Settings& settings_;
    const AreaFormat& format_;
    bool on_;
    bool failed_ = false;
    LetterSet letters_;  // of the areas read
    std::unordered_set<const OverrideRule*> overridesUsed_;
    UseMarks tosserEntryUsed_;  // by the entries' positions
    // The tags of area list lines that were not accepted, with their line numbers.
    std::unordered_map<std::string, std::int64_t> tagsNotAccepted_;  // upper-cased
    std::string text_;                                               // reused for each line
};

}  // namespace tarnvex
