// AREAS.BBS lines, read alone and through a tosser configuration whose `AreasBBS` and includes
// name files of the input. The input holds four parts: the AREAS.BBS (the file `A`), a tosser
// configuration, the text of every other file it names, and tags to look up (one a line).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "bbsfiles/tosser.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = tarnvex::fuzz::SplitInput(data, size, 4);
    const std::string_view bbs = parts[0];
    for (std::string_view line : tarnvex::fuzz::SplitLines(bbs)) {
        const std::optional<tarnvex::AreasBbsArea> area = tarnvex::ParseAreasBbsLine(line);
        if (!area) continue;
        // Everything read is a piece of the line, before its comment.
        const std::string_view text = tarnvex::AreasBbsText(line);
        TARNVEX_FUZZ_CHECK(!area->tag.empty() && text.find(area->tag) != std::string_view::npos);
        TARNVEX_FUZZ_CHECK(area->path.empty() || text.find(area->path) != std::string_view::npos);
        TARNVEX_FUZZ_CHECK(!area->passthru || area->path.empty());
    }

    const std::string config = parts.size() > 1 ? std::string(parts[1]) : "AreasBBS A\n";
    const std::string included = parts.size() > 2 ? std::string(parts[2]) : std::string();
    const tarnvex::FileOpener opener = [&](const std::string& name) {
        const std::string text = name == "A" ? std::string(bbs) : included;
        return tarnvex::OpenedFile{std::make_unique<std::istringstream>(text), {}};
    };
    std::istringstream stream{config};
    const tarnvex::ReadResult<tarnvex::TosserIndex> read =
        tarnvex::TosserIndex::Read(stream, true, "SQUISH.CFG", opener);
    TARNVEX_FUZZ_CHECK(read.status.Ok());
    const tarnvex::TosserIndex& index = read.value;
    const tarnvex::AddressTable addresses{tarnvex::AddressList{"2:240/1.0"}};
    for (std::size_t position = 0; position < index.EntryCount(); ++position) {
        const std::optional<tarnvex::TosserEntry> first = index.FirstOfTag(position);
        if (!first) continue;
        // The first line of a tag is the one its lookup finds, in the file that holds it.
        const std::optional<tarnvex::TosserEntry> found = index.Find(first->tag, addresses);
        TARNVEX_FUZZ_CHECK(found && found->position == position && found->file == first->file);
    }
    if (parts.size() > 3) {
        for (std::string_view tag : tarnvex::fuzz::SplitLines(parts[3]))
            index.Find(tag, addresses);
    }
    return 0;
}
