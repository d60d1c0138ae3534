// The readers of Maximus NG's TOML files on arbitrary bytes: the message area file and the three
// system files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/ng_system.h"
#include "common/ftn_address.h"
#include "formats/ng_areas.h"
#include "formats/ng_record.h"
#include "fuzz_input.h"

namespace {

// zone:net/node with a point where it is not 0, and no domain.
bool IsAddress(std::string_view address) {
    const std::optional<tarnvex::FtnAddress> parsed = tarnvex::ParseFtnAddress(address);
    // An address without a point passes, and so does one with a point of 4; a point that is
    // present but 0 fails, as does any domain.
    return parsed && !parsed->domain && parsed->hasPoint == (parsed->point != 0);
}

// Read from a stream along `file`, the record `text` is what its whole text gives.
void CheckRecordReadAlong(const std::string& text, std::string_view file) {
    const tarnvex::NgRecord whole = tarnvex::ReadNgRecord(text);
    std::istringstream stream(text);
    const tarnvex::NgRecord along = tarnvex::ReadNgRecordAlong(stream, file);
    // The counts have to agree before the loop, which indexes both lists with one k.
    TARNVEX_FUZZ_CHECK(along.entries.size() == whole.entries.size());
    for (std::size_t k = 0; k < whole.entries.size(); ++k) {
        const tarnvex::NgRecordEntry& a = along.entries[k];
        const tarnvex::NgRecordEntry& b = whole.entries[k];
        TARNVEX_FUZZ_CHECK(a.kind == b.kind && a.gap == b.gap && a.lines == b.lines &&
                           a.body == b.body && a.key == b.key && a.name == b.name &&
                           a.tag == b.tag && a.division == b.division);
    }
}

}  // namespace

// Hands the same bytes to each reader in turn. The view does not copy them, and the offsets in the
// tables count from its start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The head and the tables' parts, one after the other, are the whole file; each part holds
    // its header line, and its own lines from there.
    const tarnvex::NgAreas areas = tarnvex::ReadNgAreas(text);
    // Holds the end of what is covered so far. As each table must begin exactly there, gaps and
    // overlaps both fail: with a head ending at 10, tables 10 to 18 and 18 to 30 cover a file of
    // 30 bytes.
    std::size_t at = areas.headEnd;
    for (const tarnvex::NgTable& table : areas.tables) {
        TARNVEX_FUZZ_CHECK(table.begin == at && table.begin < table.end);
        // A part may start before its header and run on past its body, so text between two tables
        // still belongs to one of them.
        TARNVEX_FUZZ_CHECK(table.begin <= table.header && table.header < table.end &&
                           table.header <= table.bodyEnd && table.bodyEnd <= table.end);
        at = table.end;
        const std::string_view part = text.substr(table.begin, table.end - table.begin);
        TARNVEX_FUZZ_CHECK(part.find('[') != std::string_view::npos);
    }
    // Also holds without tables, after a failure too: the head alone must then reach the end of
    // the input.
    TARNVEX_FUZZ_CHECK(at == size);
    // A record, whatever it holds, splits into tables of its own lines.
    std::size_t recordAt = tarnvex::SplitOldNgRecord(text).headEnd;
    for (const tarnvex::NgTable& table : tarnvex::SplitOldNgRecord(text).tables) {
        // Unlike in an area file, nothing may stand between the start of a part and its header
        // here.
        TARNVEX_FUZZ_CHECK(table.begin == recordAt && table.header == table.begin &&
                           table.bodyEnd <= table.end && table.begin < table.end);
        recordAt = table.end;
    }
    TARNVEX_FUZZ_CHECK(recordAt == size);
    // The input serves as both record and file here, so the record is usually malformed; the two
    // ways of reading it must still agree.
    CheckRecordReadAlong(std::string(text), text);
    // Read along a record of its tables that are plain alone, a file splits as it does whole.
    if (!areas.failure) {
        std::string record;
        tarnvex::AppendNgRecordHead(record);
        std::vector<tarnvex::NgRecordEntry> entries;
        // End of the last body that went into the record, from which the next gap is counted; the
        // first gap counts from the start of the file.
        std::size_t end = 0;
        for (const tarnvex::NgTable& table : areas.tables) {
            const std::string_view body = text.substr(table.header, table.bodyEnd - table.header);
            const std::optional<tarnvex::NgAreas> alone = tarnvex::ReadPlainNgAreas(body);
            // Only a body that reads alone as exactly one table without warnings is recorded. It
            // must also end in a line feed, so that the line count below covers all of it; a last
            // table cut off in mid-line is left out.
            if (table.kind == tarnvex::NgTableKind::Other || !alone || alone->tables.size() != 1 ||
                !alone->warnings.empty() || body.empty() || body.back() != '\n') {
                continue;
            }
            tarnvex::NgRecordEntry& entry = entries.emplace_back();
            entry.kind = table.kind;
            entry.body = body;
            // A skipped table does not move `end`, so its bytes fall into the next gap: after a
            // body ending at 100, a skipped table and then a header at 160 give a gap of 60.
            entry.gap = table.header - end;
            entry.lines = std::count(entry.body.begin(), entry.body.end(), '\n');
            end = table.bodyEnd;
        }
        tarnvex::AppendNgRecordEntries(record, entries);
        CheckRecordReadAlong(record, text);
        std::vector<std::size_t> recorded;
        tarnvex::NgRecord read = tarnvex::ReadNgRecord(record);
        const tarnvex::NgAreas along = tarnvex::ReadNgAreasAlong(text, read, recorded);
        // Tables left out of the record must come out of this reading as well, so the counts are
        // compared with those of the full reading, not with the number of entries. Equal counts
        // also keep the loop below within both lists.
        TARNVEX_FUZZ_CHECK(along.tables.size() == areas.tables.size() &&
                           along.headEnd == areas.headEnd &&
                           along.warnings.size() == areas.warnings.size());
        for (std::size_t i = 0; i < along.tables.size(); ++i) {
            const tarnvex::NgTable& a = along.tables[i];
            const tarnvex::NgTable& b = areas.tables[i];
            TARNVEX_FUZZ_CHECK(a.begin == b.begin && a.header == b.header &&
                               a.bodyEnd == b.bodyEnd && a.end == b.end && a.line == b.line &&
                               a.name == b.name && a.tag == b.tag && a.key == b.key &&
                               a.division == b.division);
        }
    }
    // Only a syntax error is held to leaving nothing behind; for other problems no such rule is
    // checked here.
    if (areas.failure && areas.failure->problem == tarnvex::TomlProblem::Syntax) {
        TARNVEX_FUZZ_CHECK(areas.tables.empty() && areas.warnings.empty());
    }
    // Where the plain reader takes a file, the library reads it alike.
    if (const std::optional<tarnvex::NgAreas> plain = tarnvex::ReadPlainNgAreas(text)) {
        const tarnvex::NgAreas byToml = tarnvex::ReadNgAreasByToml(text);
        // The plain reader may decline a file by returning nothing, and that is never an error
        // here. Once it accepts one, the library must not fail on it and must find the same tables
        // and warnings.
        TARNVEX_FUZZ_CHECK(!byToml.failure && plain->headEnd == byToml.headEnd &&
                           plain->tables.size() == byToml.tables.size() &&
                           plain->warnings.size() == byToml.warnings.size());
        for (std::size_t i = 0; i < plain->tables.size(); ++i) {
            const tarnvex::NgTable& a = plain->tables[i];
            const tarnvex::NgTable& b = byToml.tables[i];
            TARNVEX_FUZZ_CHECK(a.header == b.header && a.bodyEnd == b.bodyEnd);
            TARNVEX_FUZZ_CHECK(a.kind == b.kind && a.begin == b.begin && a.end == b.end &&
                               a.line == b.line && a.key == b.key && a.name == b.name &&
                               a.tag == b.tag && a.division == b.division);
        }
        for (std::size_t i = 0; i < plain->warnings.size(); ++i) {
            // Compared pairwise, so the order of the warnings has to match as well as their text
            // and lines.
            TARNVEX_FUZZ_CHECK(plain->warnings[i].text == byToml.warnings[i].text &&
                               plain->warnings[i].line == byToml.warnings[i].line);
        }
    }

    const tarnvex::NgSystem system = tarnvex::ReadNgSystem(text);
    // Both readers must succeed or fail together, with one exception: when the area reader stops
    // at an inline table, the system reader may still succeed. The reverse, a system failure on a
    // file the area reader takes, is not allowed.
    TARNVEX_FUZZ_CHECK(
        !system.failure == !areas.failure ||
        (areas.failure && areas.failure->problem == tarnvex::TomlProblem::InlineTable));
    const tarnvex::NgMatrix matrix = tarnvex::ReadNgMatrix(text);
    for (const std::string& address : matrix.addresses)
        TARNVEX_FUZZ_CHECK(IsAddress(address));
    const tarnvex::NgAccessLevels access = tarnvex::ReadNgAccessLevels(text);
    for (const tarnvex::NgAccessLevel& level : access.levels) {
        // Whatever number the file gives, a level that comes out must fit in 16 unsigned bits;
        // both 0 and 65535 are allowed.
        TARNVEX_FUZZ_CHECK(level.level >= 0 && level.level <= 65535);
    }
    return 0;
}
