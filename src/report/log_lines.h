// The text of each line of the run log, built from values alone: the report decides which lines
// to write, these functions what they say. Each appends to `out`.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "areas/area_list.h"
#include "areas/convert.h"
#include "bbsfiles/tosser_source.h"
#include "common/messages.h"
#include "common/warning.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "report/area_changes.h"

namespace tarnvex {

// The words for each reason an area got no block: the log's and the console's; the tosser's file
// name follows where `namesTosserFile`. In the order the End line and the console count them.
struct LeftOutWords {
    LeftOut reason;
    std::string_view log;
    Message console;  // {1} the tosser's file where it names it
    bool namesTosserFile;
};
inline constexpr LeftOutWords kLeftOutWords[] = {
    {LeftOut::NotInTosser, "not in ", Message::ReasonNotIn, true},
    {LeftOut::NoPath, "without path in ", Message::ReasonNoPath, true},
    {LeftOut::Passthru, "passthru", Message::ReasonPassthru, false},
    {LeftOut::Jam, "JAM message base", Message::ReasonJam, false},
    {LeftOut::UnknownBase, "unknown message base", Message::ReasonUnknownBase, false},
    {LeftOut::NoGroup, "without group", Message::ReasonNoGroup, false},
    {LeftOut::NoGroupRule, "without group rule", Message::ReasonNoGroupRule, false},
    {LeftOut::Excluded, "excluded by override", Message::ReasonExcluded, false},
    {LeftOut::KeptByHand, "kept by hand in the area file", Message::ReasonKeptByHand, false},
    {LeftOut::PathTooLong, "path too long", Message::ReasonPathTooLong, false},
};
static_assert(std::size(kLeftOutWords) + 1 == kLeftOutReasons, "every reason has its words");

// What a run did, for its End line.
struct RunCounts {
    std::int64_t areasRead = 0;
    std::int64_t blocksWritten = 0;
    std::int64_t blocksLeftOut = 0;                            // blocks the format could not carry
    std::array<std::int64_t, kLeftOutReasons> areasLeftOut{};  // per LeftOut; None: converted

    void Count(const AreaOutcome& outcome);
};

// "Begin, TARNVEX 1.01, configuration TARNVEX.CFG"
void AppendBeginLine(std::string& out, std::string_view configPath);

// "ZEBVERW.CFG line 3: <the console's text>"; a `format` value: "TARNVEX.CFG: format X unknown,
// max2 written".
void AppendWarningLine(std::string& out, const Warning& warning, Language language);

// "TAG (ZEBVERW.CFG line 3) left out: <reason>"; `areaListFile` is where the area was listed.
void AppendLeftOutLine(std::string& out, const Settings& settings, std::string_view areaListFile,
                       const AreaLine& area, std::int64_t areaLineNumber,
                       const AreaOutcome& outcome);

// The reason alone: "passthru (-0) in SQUISH.CFG line 4".
void AppendLeftOutReason(std::string& out, const Settings& settings, const AreaLine& area,
                         const AreaOutcome& outcome);

// The tosser configuration the run reads: the fidoconfig when one is named.
std::string_view TosserPath(const Settings& settings);

// "AREA F001 = TAG, group line 5, override line 9"
void AppendBlockLine(std::string& out, const AreaFormat& format, std::int32_t padWidth,
                     std::string_view tag, const WrittenBlock& block, const OverrideRule* override);

// "Error 3: <message> (<detail>)": the detail names the file and, where known, what failed.
void AppendErrorLine(std::string& out, int code, std::string_view message, std::string_view detail);

// "End, status 0, areas read: 9, blocks written: 12, left out: 2 (1 not in SQUISH.CFG, ...)".
// A run that failed wrote no block: its line says so instead of counting them.
void AppendEndLine(std::string& out, int status, bool failed, const RunCounts& counts,
                   const Settings& settings);

// The findings after the areas.
void AppendGroupRuleWithoutAreaLine(std::string& out, std::string_view configPath,
                                    const GroupRule& rule);
void AppendOverrideWithoutAreaLine(std::string& out, std::string_view configPath,
                                   const OverrideRule& rule);
// "SQUISH.CFG line 7: echoarea TAG is not in ZEBVERW.CFG", `keyword` as the tosser's file
// writes it: a tosser area no area of the list looked up.
void AppendTosserAreaNotListedLine(std::string& out, std::string_view file, std::int64_t line,
                                   std::string_view keyword, std::string_view tag,
                                   std::string_view areaListPath);
// "... echoarea PASCAL is in ZEBVERW.CFG line 12, which was not accepted: no group letter"
void AppendTosserAreaNotAcceptedLine(std::string& out, const TosserEntry& entry,
                                     std::string_view areaListPath, std::int64_t areaLineNumber);
void AppendTabLine(std::string& out, const MisreadLine& line);
void AppendDuplicateNamesLine(std::string& out, const AreaFormat& format,
                              std::string_view configPath, const DuplicateNames& names);

// The change report against the area control file replaced:
// "compared with ECHOS.CTL: 3 added, 1 removed, 2 changed"
void AppendChangeCountsLine(std::string& out, std::string_view path, const ChangeCounts& counts);
// "AMIGA.GER (ZEBVERW.CFG line 7) added: AREA F004"; "OS2.GER (ZEBVERW.CFG line 5) removed, was
// AREA F003: passthru (-0) in SQUISH.CFG line 2"; "FIDO.GER (ZEBVERW.CFG line 3) changed: AREA
// F001: Echomail "A" -> "B"". `format` is the one the run writes.
void AppendAreaChangeLine(std::string& out, const AreaChange& change, const AreaFormat& format,
                          const Settings& settings);

}  // namespace tarnvex
