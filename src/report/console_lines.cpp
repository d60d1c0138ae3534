#include "report/console_lines.h"

#include <iterator>
#include <utility>

#include "common/text.h"

namespace tarnvex {
namespace {

// The console's short words for each reason an area got no block; the tosser's file name
// follows some.
struct ConsoleReason {
    LeftOut reason;
    std::string_view text;
    bool namesTosserFile;
};

constexpr ConsoleReason kConsoleReasons[] = {
    {LeftOut::NotInTosser, "nicht in ", true},
    {LeftOut::NoPath, "ohne Pfad in ", true},
    {LeftOut::Passthru, "Passthru", false},
    {LeftOut::Jam, "JAM-Basis", false},
    {LeftOut::UnknownBase, "unbekannte Basis", false},
    {LeftOut::NoGroup, "ohne -g", false},
    {LeftOut::NoGroupRule, "keine group-Zeile", false},
    {LeftOut::Excluded, "durch override", false},
};
static_assert(std::size(kConsoleReasons) + 1 == kLeftOutReasons, "every reason has its words");

std::int64_t AreasLeftOut(const RunCounts& counts, LeftOut reason) {
    return counts.areasLeftOut[static_cast<std::size_t>(reason)];
}

void AppendReason(std::string& out, const ConsoleReason& reason, const Settings& settings) {
    out += reason.text;
    if (reason.namesTosserFile) out += TosserPath(settings);
}

void AppendAreas(std::string& out, std::int64_t count) {
    AppendDecimal(out, count);
    out += count == 1 ? " Bereich" : " Bereiche";
}

}  // namespace

std::string LeftOutReasonsLine(const RunCounts& counts, const Settings& settings) {
    std::string line;
    if (counts.areasRead == 0) {
        line = "keine Bereiche in ";
        line += settings.areaListFromFidoconfig ? settings.fidoconfigPath : settings.areaListPath;
        return line;
    }
    const std::int64_t leftOut = counts.areasRead - AreasLeftOut(counts, LeftOut::None);
    if (leftOut > 0) {
        AppendAreas(line, leftOut);
        line += " ausgelassen";
        const char* separator = ": ";
        for (const ConsoleReason& reason : kConsoleReasons) {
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
    for (const ConsoleReason& reason : kConsoleReasons) {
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
    if (first.reason == LeftOut::NoGroup) {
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

}  // namespace tarnvex
