#include "common/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/warning.h"
#include "english_consoles.h"

namespace tarnvex {
namespace {

// The slots a text fills, each as often as it has it.
std::multiset<char> Slots(std::string_view text) {
    std::multiset<char> slots;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 2] == '}') slots.insert(text[i + 1]);
    }
    return slots;
}

// The words of four letters or more, lower-cased: a German noun is no English word.
std::set<std::string> Words(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    for (const char c : std::string(text) + " ") {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            continue;
        }
        if (word.size() >= 4) words.insert(word);
        word.clear();
    }
    return words;
}

TEST(CatalogueTest, EveryMessageHasBothLanguagesWithTheSameSlots) {
    for (const MessageTexts* texts = CatalogueBegin(); texts != CatalogueEnd(); ++texts) {
        const int id = static_cast<int>(texts->message);
        EXPECT_FALSE(texts->deutsch.empty()) << id;
        EXPECT_FALSE(texts->english.empty()) << id;
        EXPECT_EQ(Slots(texts->deutsch), Slots(texts->english)) << id << ' ' << texts->english;
    }
}

TEST(CatalogueTest, SayFillsNumberedSlotsAndLeavesOtherBraces) {
    EXPECT_EQ(Say(Language::English, Message::Summary, {"TARNVEX", "12", "3", "1 warning"}),
              "TARNVEX: 12 blocks written, 3 areas left out, 1 warning");
    EXPECT_EQ(Say(Language::Deutsch, Message::DefaultOrigin, {"{2} Box"}),
              "Online User der {2} Box");
    // A slot without a value stays as it stands.
    EXPECT_EQ(Say(Language::English, Message::Warnings), "{1} warnings");
}

TEST(CatalogueTest, AWarningSaidLaterKeepsItsGermanTextAndItsValues) {
    const Warning said = MisspeltKeyWarning("zebfcg", "zebcfg", 4);
    EXPECT_EQ(said.text, "zebfcg - gemeint ist zebcfg? Zeile ignoriert !");
    EXPECT_EQ(WarningText(said, Language::Deutsch), said.text);
    EXPECT_EQ(WarningText(said, Language::English), "zebfcg - meant zebcfg? line ignored !");
    // A text not in the catalogue is the same in both.
    const Warning plain(WarningKind::LineCut, "as it stands", {});
    EXPECT_EQ(WarningText(plain, Language::English), "as it stands");
}

// The consoles of the cases that run in English (tests/e2e/cases/english-*/stdout) hold no word
// that only the German texts of the catalogue use: each message moved into the catalogue
// makes the check stricter.
TEST(CatalogueTest, EnglishCasesSayNoGermanWordOfTheCatalogue) {
    std::set<std::string> english;
    std::set<std::string> german;
    for (const MessageTexts* texts = CatalogueBegin(); texts != CatalogueEnd(); ++texts) {
        const std::set<std::string> words = Words(texts->english);
        english.insert(words.begin(), words.end());
        const std::set<std::string> deutsch = Words(texts->deutsch);
        german.insert(deutsch.begin(), deutsch.end());
    }
    std::vector<std::string> germanOnly;
    std::set_difference(german.begin(), german.end(), english.begin(), english.end(),
                        std::back_inserter(germanOnly));
    ASSERT_FALSE(std::size(kEnglishConsoles) == 0);
    for (const EnglishConsole& console : kEnglishConsoles) {
        const std::set<std::string> said = Words(console.text);
        for (const std::string& word : germanOnly)
            EXPECT_EQ(said.count(word), 0U) << console.name << ": " << word;
    }
}

}  // namespace
}  // namespace tarnvex
