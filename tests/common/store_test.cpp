/*
 * Checks TagTable, which finds the first position added for a tag, and TextStore, which holds
 * texts in chunks. TagTable is handed positions and a predicate that compares the tag at a
 * position, so the tags themselves stay in the caller's vector. TextStore gives out offsets from
 * Add and views from Keep, and both must hold while it grows and after it is moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/tag_table.h"
#include "common/text_store.h"

namespace tarnvex {
namespace {

TEST(TagTableTest, FirstPositionOfATagCountsAndTheCallerDecidesOnCase) {
    const std::vector<std::string> tags{"FIDO.GER", "fido.ger", "OS2.DEV", "FIDO.GER"};
    TagTable exact(tags.size());
    TagTable caseFree(tags.size());
    std::vector<std::size_t> exactFirst;
    std::vector<std::size_t> caseFreeFirst;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::string_view tag = tags[i];
        // Add returns the position of an equal tag added earlier, or `i` itself when the tag is
        // new.
        exactFirst.push_back(exact.Add(tag, i, [&](std::size_t at) { return tags[at] == tag; }));
        caseFreeFirst.push_back(
            caseFree.Add(tag, i, [&](std::size_t at) { return EqualsNoCase(tags[at], tag); }));
    }
    // "fido.ger" at position 1 is new to the exact table but repeats position 0 for the case-free
    // one. The last tag repeats position 0 in both.
    EXPECT_EQ(exactFirst, (std::vector<std::size_t>{0, 1, 2, 0}));
    EXPECT_EQ(caseFreeFirst, (std::vector<std::size_t>{0, 0, 2, 0}));
    const auto find = [&](const TagTable& table, std::string_view tag) {
        return table.Find(tag, [&](std::size_t at) { return EqualsNoCase(tags[at], tag); });
    };
    EXPECT_EQ(find(caseFree, "Os2.Dev"), 2u);
    EXPECT_EQ(find(caseFree, "OS2.DE"), TagTable::kNone);
    // A table made without a size must also answer a search, with nothing found.
    EXPECT_EQ(find(TagTable(), "OS2.DEV"), TagTable::kNone);
}

TEST(TextStoreTest, KeptTextsStayWhereTheyAreAcrossChunksAndMoves) {
    TextStore store;
    std::vector<std::string_view> kept;
    std::vector<std::uint32_t> offsets;
    const std::string line(1000, 'x');
    // Past the first chunk, with a text larger than a chunk in between.
    for (std::size_t i = 0; i < 600; ++i) {
        // The number in front makes each text different, so a wrong offset shows up as a wrong
        // text.
        const std::string text = std::to_string(i) + line;
        offsets.push_back(*store.Add(text));
        if (i == 300) kept.push_back(store.Keep(std::string(TextStore::kChunkSize + 1, 'y')));
    }
    kept.push_back(store.Keep("last"));
    const TextStore moved = std::move(store);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::string text = std::to_string(i) + line;
        // At gives only the start of a text; the length has to come from the caller.
        EXPECT_EQ(std::string_view(moved.At(offsets[i]), text.size()), text) << i;
    }
    // These views were taken before the move, so moving the store must leave the bytes where they
    // are.
    EXPECT_EQ(kept[0], std::string(TextStore::kChunkSize + 1, 'y'));
    EXPECT_EQ(kept[1], "last");
    EXPECT_TRUE(TextStore().Keep("").empty());
}

}  // namespace
}  // namespace tarnvex
