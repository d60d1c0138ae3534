// What the console says about a run's areas as a whole, where the log has a line per area:
// left-out areas counted by reason, the first area without a group, tab-aligned tosser lines,
// what NG cannot say of an area.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "areas/area_list.h"
#include "areas/convert.h"
#include "common/warning.h"
#include "config/settings.h"
#include "report/area_changes.h"
#include "report/log_lines.h"

namespace tarnvex {

// "37 Bereiche ausgelassen: nicht in SQUISH.CFG 31, keine Gruppe 6", or where the list gave no
// area at all, "keine Bereiche in ZEBVERW.CFG".
std::string LeftOutReasonsLine(const RunCounts& counts, const Settings& settings);

// "31 von 33 Bereichen ausgelassen: nicht in SQUISH.CFG !" when more than half of the areas read
// were left out for one reason.
std::optional<Warning> MostAreasLeftOutWarning(const RunCounts& counts, const Settings& settings);

// The first area left out for want of a group (LeftOut::NoGroupRule or LeftOut::NoGroup).
struct AreaWithoutGroup {
    std::string tag;
    std::string group;  // the area list's word, empty where groups are letters
    char letter = '\0';
    LeftOut reason = LeftOut::NoGroupRule;
    std::string_view file;  // where the area is listed; outlives the warning
    std::int64_t line = 0;
    AreaListSource list = AreaListSource::Zebverw;
};

// "6 Bereiche ohne Gruppe ausgelassen, zuerst PASCAL (ZEBVERW.CFG Zeile 12): keine group-Zeile
// fuer C !"; `count` the areas of both reasons.
Warning AreasWithoutGroupWarning(std::int64_t count, const AreaWithoutGroup& first,
                                 Language language);

// "SQUISH.CFG: 31 Zeilen mit Tabulator statt Leerzeichen, zuerst Zeile 12 - ..."
Warning TosserLinesWithTabsWarning(std::string_view file, std::int64_t count,
                                   std::int64_t firstLine, Language language);

// The warnings that the log hears area by area and the console once per kind, counted, with
// the first area: what NG's area file cannot say of an area, which on a system with several
// addresses is most of them, names the file holds twice, and SQUISH.CFG's areas without a
// description.
class CountedAreaWarnings {
  public:
    // Counts `warning` and returns true where it is of a counted kind.
    bool Count(const Warning& warning);
    // A line per kind counted, in a fixed order: "72426 Bereiche mit anderer Adresse als der
    // ersten, zuerst FIDO.GER.X (Area F0001) - NG nimmt fuer jeden Bereich die erste !"
    std::vector<Warning> Lines(Language language) const;

  private:
    struct Counted {
        std::int64_t count = 0;
        std::string firstTag;
        std::string firstBlock;
        std::string firstFile;
        std::int64_t firstLine = 0;
    };
    std::array<Counted, 9> kinds_;  // as kCountedKinds
};

// What the console says of the changes against the area control file replaced.
// "kein Vergleich mit ECHOS.CTL: Datei fehlt": the note of a run that compares nothing.
std::string NoComparisonNote(std::string_view path, std::string_view problem, Language language);

// ", 3 neu, 1 entfernt, 2 geaendert" for the summary line.
void AppendChangeCounts(std::string& out, const ChangeCounts& counts, Language language);

// The dry run's report: "Vergleich mit ECHOS.CTL: 1 neu, 0 entfernt, 0 geaendert", then a line
// per area: "neu: AMIGA.GER (AREA F004)", "entfernt: OS2.GER (AREA F003): Passthru",
// "geaendert: FIDO.GER: AREA F001: Echomail "A" -> "B"". `format` is the one the run writes.
std::string ChangeReportLines(const std::vector<AreaChange>& changes, const ChangeCounts& counts,
                              const AreaFormat& format, const Settings& settings);

// For a quiet run whose set of areas changed: "TARNVEX: 2 Bereiche neu: AMIGA.GER LINUX.GER" and
// the same for the removed, each list wrapped and ended after its twentieth tag with the count of
// the rest. Empty when none was added or removed.
std::string AddedAndRemovedLines(const std::vector<AreaChange>& changes, const ChangeCounts& counts,
                                 const Settings& settings);

// "12 von 45 Bloecken entfernt (10 von 40 Bereichen: Passthru 2, nicht in ZEBVERW.CFG 8)": the
// blocks the BBS loses, and the removed areas by reason.
std::string RemovedReasonsLine(const ChangeCounts& counts, const Settings& settings);

// "ECHOS.CTL: 2 Bloecke nicht verglichen, zuerst Zeile 12: Block ohne MsgName - maxdrop zaehlt sie
// nach Namen !": the old file's blocks no area finds by tag.
Warning UnreadBlocksWarning(std::string_view path, std::int64_t count, std::string_view first,
                            Language language);

}  // namespace tarnvex
