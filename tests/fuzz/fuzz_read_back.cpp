// Reading back an area control file: any bytes may stand where the old file was. The input holds
// two parts, two files, so that two blocks of one tag can be compared.
#include <cstddef>
#include <cstdint>
#include <list>
#include <sstream>
#include <string>
#include <string_view>

#include "formats/read_back.h"
#include "fuzz_input.h"

namespace {

bool Within(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

// A view into one of `words`.
bool WithinOne(std::string_view part, const std::list<std::string>& words) {
    for (const std::string& word : words) {
        if (Within(part, word)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = tarnvex::fuzz::SplitInput(data, size, 2);
    std::istringstream stream{std::string(parts[0])};
    const tarnvex::ReadBackFile file = tarnvex::ReadBack(stream);
    TARNVEX_FUZZ_CHECK(!file.readFailed);
    TARNVEX_FUZZ_CHECK(file.Text() == parts[0]);

    for (const bool requireHeader : {true, false}) {
        const tarnvex::BlockText split = tarnvex::SplitBlocks(file.Text(), requireHeader);
        if (!split.problem.empty()) continue;
        TARNVEX_FUZZ_CHECK(split.blocks.empty() == (split.format == nullptr));
        const tarnvex::BlocksByTag byTag(split.blocks);
        for (std::size_t i = 0; i < split.blocks.size(); ++i) {
            const tarnvex::ReadBlock& block = split.blocks[i];
            TARNVEX_FUZZ_CHECK(Within(block.text, file.Text()));
            TARNVEX_FUZZ_CHECK(Within(block.name, block.text));
            TARNVEX_FUZZ_CHECK(Within(block.tag, block.text));
            // A division's name is the file's, or those of nested ones joined, and outside
            // the block.
            TARNVEX_FUZZ_CHECK(Within(block.division, file.Text()) ||
                               WithinOne(block.division, split.words));
            TARNVEX_FUZZ_CHECK(block.division.empty() || !Within(block.division, block.text));
            // Every block is reached from the first of its tag.
            std::size_t found = byTag.First(block.tag);
            while (found != tarnvex::BlocksByTag::kNone && found != i)
                found = byTag.Next(found);
            TARNVEX_FUZZ_CHECK(found == i);
            TARNVEX_FUZZ_CHECK(tarnvex::CompareBlocks(block.text, block.text).empty());
        }
    }

    // Two blocks differ or not whichever is taken first.
    const tarnvex::BlockText before = tarnvex::SplitBlocks(parts[0], false);
    const tarnvex::BlockText after =
        tarnvex::SplitBlocks(parts.size() > 1 ? parts[1] : std::string_view(), false);
    if (before.problem.empty() && after.problem.empty() && !before.blocks.empty() &&
        !after.blocks.empty()) {
        const std::string_view a = before.blocks.front().text;
        const std::string_view b = after.blocks.front().text;
        TARNVEX_FUZZ_CHECK(tarnvex::CompareBlocks(a, b).empty() ==
                           tarnvex::CompareBlocks(b, a).empty());
    }
    return 0;
}
