// What the run log tells about a run: its beginning and its end with counts, a fatal error, each
// area left out and why, the area list's warnings, the findings after the areas and, when asked
// for, each block. The run hands over every event; the report keeps counts and marks and writes
// nothing the log does not want, so that a run without a log pays one check per area.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "areas/area_list.h"
#include "bbsfiles/tosser.h"
#include "config/settings.h"
#include "run/convert.h"
#include "run/fatal_error.h"
#include "run/log_findings.h"
#include "run/run_log.h"

namespace tarnvex {

class RunReport {
  public:
    // `configuration` and `log` outlive the report.
    RunReport(RunLog& log, const Configuration& configuration);
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;
    // A run that stops on an exception no error was reported for ends with error 7 in the log.
    ~RunReport();

    bool WantsBlocks() const { return log_.Wants(kLogBlock); }
    bool WantsFindings() const { return log_.Wants(kLogFinding); }

    void Begin();
    // A `format` value of the configuration file that the run does not know.
    void UnknownFormat(std::string_view value);
    // `lineNumber` of the area list; call for every line whose `warning` is set.
    void AreaListWarning(const AreaLine& area, std::int32_t lineNumber);
    void Area(const AreaLine& area, std::int32_t lineNumber, const AreaOutcome& outcome,
              const Conversion& conversion, const TosserIndex& tosser) {
        if (on_) NoteArea(area, lineNumber, outcome, conversion, tosser);
    }
    // After the areas. `tosser` is null when no area needed it.
    void Findings(const Conversion& conversion, const TosserIndex* tosser);
    void Error(ErrorCode code);
    void End(int status);

  private:
    void NoteArea(const AreaLine& area, std::int32_t lineNumber, const AreaOutcome& outcome,
                  const Conversion& conversion, const TosserIndex& tosser);
    void WriteLeftOut(const AreaLine& area, std::int32_t lineNumber, const AreaOutcome& outcome,
                      const TosserIndex& tosser);
    void WriteBlocks(const AreaLine& area, const AreaOutcome& outcome,
                     const Conversion& conversion);
    void AppendBlockName(std::string_view prefix, std::int32_t number);
    void FindRulesWithoutArea();
    void FindTosserFindings(const TosserIndex& tosser, const AddressList& addresses);
    void FindDuplicates(const Conversion& conversion);

    RunLog& log_;
    const Configuration& configuration_;
    const Settings& settings_;
    bool on_;
    std::int32_t areasRead_ = 0;
    std::int64_t blocksWritten_ = 0;
    std::int64_t blocksLeftOut_ = 0;         // Maximus 3 blocks SILT could not read
    std::array<std::int32_t, 6> leftOut_{};  // per LeftOut
    LetterSet letters_;                      // of the areas read
    std::vector<bool> overrideUsed_;         // by line of the configuration file
    std::size_t overridesUnused_ = 0;
    std::vector<bool> tosserLineUsed_;  // by position in the TosserIndex
    std::optional<ErrorCode> error_;
    bool ended_ = false;
    std::string text_;  // reused for each line
};

}  // namespace tarnvex
