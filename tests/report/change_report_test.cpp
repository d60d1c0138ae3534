#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "formats/area_format.h"
#include "formats/maximus_ng.h"
#include "formats/ng_record_of.h"
#include "report/area_changes.h"
#include "report/change_lines.h"

namespace tarnvex {
namespace {

// One table of change-report cases over every format: each writes the old file with its own
// writer, then the new areas against it, and the report must say the same in its words.

struct Area {
    const char* tag;
    const char* path;
};

AreaBlock Block(const Area& area, std::int32_t number) {
    AreaBlock block;
    block.tag = area.tag;
    block.description = "Desc";
    block.messageBasePath = area.path;
    block.squishFormat = true;
    block.prefix = "F";
    block.groupLetter = 'F';
    block.number = number;
    block.attributes.access = "Normal";
    return block;
}

// The file `format` writes for `areas` where no file was.
std::string Written(const AreaFormat& format, const std::vector<Area>& areas) {
    const Configuration configuration = OneGroup();
    const AddressTable addresses;
    const OldAreaFile none{};
    const std::unique_ptr<AreaWriter> writer =
        format.makeWriter(configuration, addresses, format.merges ? &none : nullptr);
    std::string out;
    writer->WriteHeader(out);
    std::vector<Warning> warnings;
    std::int32_t number = 0;
    for (const Area& area : areas)
        EXPECT_TRUE(writer->WriteBlock(out, Block(area, ++number), warnings)) << area.tag;
    std::string file;
    writer->WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    return file + out;
}

// What the guards judge, then "+ TAG: NAME", "- TAG: NAME", "* TAG: changes", as the report
// has them for `now` against the file written for `before`.
std::vector<std::string> Changes(const AreaFormat& format, const std::vector<Area>& before,
                                 const std::vector<Area>& now) {
    const Configuration configuration = OneGroup();
    const AddressTable addresses;
    const std::string oldText = Written(format, before);
    const std::string record = format.merges ? RecordOf(oldText) : std::string();
    const OldAreaFile old{
        oldText,
        ReadNgAreas(format.merges ? std::string_view(oldText) : std::string_view()),
        ReadNgRecord(record),
        {}};
    const std::unique_ptr<AreaWriter> writer =
        format.makeWriter(configuration, addresses, format.merges ? &old : nullptr);
    std::string out;
    writer->WriteHeader(out);
    AreaChanges changes(std::make_unique<std::istringstream>(oldText), format, out,
                        writer->OwnBlocksOf());
    const Settings settings;
    std::vector<Warning> warnings;
    std::int32_t number = 0;
    for (const Area& area : now) {
        AreaOutcome outcome;
        outcome.blocks.emplace_back();
        const std::size_t start = out.size();
        EXPECT_TRUE(writer->WriteBlock(out, Block(area, ++number), warnings)) << area.tag;
        const AreaLine line{area.tag, 'F', {}, kNoAccessNumber, "Desc"};
        changes.Area(line, "LIST", number, outcome, writer->AreaText(out, start), settings);
    }
    changes.Finish();
    std::vector<std::string> lines;
    if (!changes.Problem().empty()) lines.push_back("problem " + changes.Problem());
    // What the guards judge lost. (The old file's totals the control files count only once an
    // area differs, NG's always: not compared here.)
    const ChangeCounts& counts = changes.Counts();
    std::string guard = "lost blocks ";
    AppendDecimal(guard, counts.removedBlocks);
    guard += ", areas ";
    AppendDecimal(guard, counts.removed);
    lines.push_back(guard);
    AppendChangeLines(lines, changes, format);
    return lines;
}

// The case's lines in the format's words: "{area}" its block keyword, "{path}" its label of
// the path.
std::string InWords(std::string line, const AreaFormat& format) {
    const auto put = [&line](std::string_view mark, std::string_view word) {
        for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark))
            line.replace(at, mark.size(), word);
    };
    put("{area}", format.blockKeyword.substr(0, format.blockKeyword.size() - 1));
    put("{path}", FieldLabel(BlockField::Path, format));
    return line;
}

TEST(ChangeReportTest, OneTableOverEveryFormat) {
    const std::vector<Area> old = {{"KEEP", "/m/keep"}, {"MOVED", "/m/old"}, {"GONE", "/m/gone"}};
    const struct {
        const char* what;
        std::vector<Area> now;
        std::vector<std::string> lines;
    } cases[] = {
        {"unchanged", old, {"lost blocks 0, areas 0"}},
        {"all gone",
         {},
         {"lost blocks 3, areas 3", "- KEEP: {area} F1", "- MOVED: {area} F2",
          "- GONE: {area} F3"}},
        {"a path changed, an area added, one gone",
         {{"KEEP", "/m/keep"}, {"MOVED", "/m/new"}, {"NEW", "/m/n"}},
         {"lost blocks 1, areas 1", "* MOVED: {area} F2: {path} \"/m/old\" -> \"/m/new\"",
          "+ NEW: {area} F3", "- GONE: {area} F3"}},
        {"an area added first renumbers the others",
         {{"FIRST", "/m/f"}, {"KEEP", "/m/keep"}, {"MOVED", "/m/old"}, {"GONE", "/m/gone"}},
         {"lost blocks 0, areas 0", "+ FIRST: {area} F1", "* KEEP: {area} F2 (was {area} F1)",
          "* MOVED: {area} F3 (was {area} F2)", "* GONE: {area} F4 (was {area} F3)"}},
    };
    for (const AreaFormat* format : AreaFormats()) {
        for (const auto& c : cases) {
            std::vector<std::string> expected;
            for (const std::string& line : c.lines)
                expected.push_back(InWords(line, *format));
            EXPECT_EQ(Changes(*format, old, c.now), expected) << format->name << ": " << c.what;
        }
    }
}

}  // namespace
}  // namespace tarnvex
