/*
 * Checks how `group` and `override` lines become rules and how a rule's pattern matches an area
 * tag. The line tests read inline text through the settings reader, turn the resulting rules into
 * one line of text each and compare that with the expected text. A wrong field, a surplus flag or
 * an additional rule therefore shows up in a single string comparison. The pattern test needs no
 * configuration and builds its matcher directly.
 */
#include "config/rules.h"

#include <gtest/gtest.h>

#include "config/configuration_text.h"

#include <sstream>
#include <string>
#include <vector>

#include "config/settings.h"

namespace tarnvex {
namespace {

// A level of 0 means that none was given and prints as a dash, so a plain r/o stays distinct from
// r/ow, which prints as r/oW.
std::string Level(char level) {
    return level == 0 ? std::string("-") : std::string(1, level);
}

// Flags appear only when set, so a row that doesn't name a flag also checks that it is off.
std::string Describe(const GroupRule& r) {
    std::ostringstream out;
    out << r.letter << " access=" << r.access << " prefix=" << r.prefix << " origin=["
        << r.originText << "] index=" << r.addressIndex;
    if (r.readOnly) out << " r/o" << Level(r.readOnlyLevel);
    if (r.publicOnly) out << " pub";
    if (r.realName) out << " real";
    // Entries print in list order with repeats kept: ^1=Privil ^1=Extra has to come out as two
    // entries, not as the last one alone.
    for (const AccessEntry& entry : r.accessEntries)
        out << " ^" << entry.number << "=" << entry.access;
    return out.str();
}

// Prints no access entries, unlike the group version, but adds the exclude flag.
std::string Describe(const OverrideRule& r) {
    std::ostringstream out;
    out << r.pattern << " access=" << r.access << " origin=[" << r.originText
        << "] index=" << r.addressIndex;
    if (r.readOnly) out << " r/o" << Level(r.readOnlyLevel);
    if (r.publicOnly) out << " pub";
    if (r.realName) out << " real";
    if (r.exclude) out << " exclude";
    return out.str();
}

// The rule type selects the matching Describe overload. Each rule ends in a line feed, so the
// number of rules and their order are compared too.
template <typename Rule>
std::string DescribeAll(const std::vector<Rule>& rules) {
    std::string text;
    for (const Rule& rule : rules)
        text += Describe(rule) + "\n";
    return text;
}

// Access and prefix go by position, so in "group E pub ! real" the words pub and ! are plain
// values and only real is an option. Unknown words after them are ignored.
TEST(GroupLineTest, OptionTable) {
    // !2_Net_Origin gives index 2 and the text Net Origin, underscores turned into spaces. Without
    // text, as in !2 or !2_, nothing is set. A later origin replaces text and index together:
    // !3_Alpha !Beta ends with Beta and -1. An entry needs its equals sign and splits at the first
    // one, so ^5=A=B is number 5 with A=B; a missing or unreadable number counts as 0.
    const struct {
        const char* line;
        const char* rule;
    } cases[] = {
        {"group E Normal E", "E access=Normal prefix=E origin=[] index=-1"},
        {"group e Normal E !2_Net_Origin r/ow pub real ^1=Privil ^2=Extra",
         "e access=Normal prefix=E origin=[Net Origin] index=2 r/oW pub real ^1=Privil ^2=Extra"},
        {"group Echo Normal E", "E access=Normal prefix=E origin=[] index=-1"},
        {"group E Normal E ! !2 !2_", "E access=Normal prefix=E origin=[] index=-1"},
        {"group E Normal E !Local_Origin",
         "E access=Normal prefix=E origin=[Local Origin] index=-1"},
        {"group E Normal E !12x_Net_Origin",
         "E access=Normal prefix=E origin=[Net Origin] index=12"},
        {"group E Normal E !3_Alpha !Beta", "E access=Normal prefix=E origin=[Beta] index=-1"},
        {"group E Normal E r/o", "E access=Normal prefix=E origin=[] index=-1 r/o-"},
        {"group E Normal E R/Ow", "E access=Normal prefix=E origin=[] index=-1 r/oW"},
        {"group E Normal E r/oPRIV", "E access=Normal prefix=E origin=[] index=-1 r/oP"},
        {"group E Normal E r/o1", "E access=Normal prefix=E origin=[] index=-1 r/o1"},
        {"group E Normal E r/ow r/o", "E access=Normal prefix=E origin=[] index=-1 r/o-"},
        {"group E Normal E ^3= ^3 ^ ^=Extra ^x=Extra ^5=A=B ^-1=Extra",
         "E access=Normal prefix=E origin=[] index=-1 ^3= ^0=Extra ^0=Extra ^5=A=B ^-1=Extra"},
        {"group E Normal E ^1=Privil ^1=Extra",
         "E access=Normal prefix=E origin=[] index=-1 ^1=Privil ^1=Extra"},
        {"group E pub ! real", "E access=pub prefix=! origin=[] index=-1 real"},
        {"group E Normal E foo PUB2 realname", "E access=Normal prefix=E origin=[] index=-1"},
        {"group E Normal E PUB Real", "E access=Normal prefix=E origin=[] index=-1 pub real"},
        {"group E Normal EXT", "E access=Normal prefix=EXT origin=[] index=-1"},
        {"group E Normal E !99999999999_Big",
         "E access=Normal prefix=E origin=[Big] index=2147483647"},
    };
    // Every line is read as a configuration of its own, and the single line feed added to the
    // expected text demands exactly one rule.
    for (const auto& c : cases) {
        EXPECT_EQ(DescribeAll(ReadConfigurationText(c.line).groupRules), std::string(c.rule) + "\n")
            << c.line;
    }
}

// A group line needs letter, access and prefix. The short second line for B neither adds a rule
// nor alters the complete one before it.
TEST(GroupLineTest, ListKeepsFileOrderAndIncompleteLinesChangeNothing) {
    const Configuration configuration = ReadConfigurationText(
        "group E Normal\n"
        "group A Normal A pub\n"
        "group B Worthy B\n"
        "group B Worthy\n"
        "group C Extra C\n"
        "group\n");
    EXPECT_EQ(DescribeAll(configuration.groupRules),
              "A access=Normal prefix=A origin=[] index=-1 pub\n"
              "B access=Worthy prefix=B origin=[] index=-1\n"
              "C access=Extra prefix=C origin=[] index=-1\n");
}

// Here the access is optional and has no fixed place: a word that is no option becomes the access,
// and the last such word wins, so Normal Extra gives Extra. That includes ^1=Extra and a lone !,
// which are no options on this line. Only a pattern with nothing behind it excludes; !2 sets
// nothing, yet the rule doesn't exclude.
TEST(OverrideLineTest, OptionTable) {
    const struct {
        const char* line;
        const char* rule;
    } cases[] = {
        {"override NET.TEST", "NET.TEST access= origin=[] index=-1 exclude"},
        {"override NET.* r/oN pub", "NET.* access= origin=[] index=-1 r/oN pub"},
        {"override * real", "* access= origin=[] index=-1 real"},
        {"override LOCAL.CHAT Privil", "LOCAL.CHAT access=Privil origin=[] index=-1"},
        {"override LOCAL.CHAT Normal Extra", "LOCAL.CHAT access=Extra origin=[] index=-1"},
        {"override LOCAL.CHAT ^1=Extra", "LOCAL.CHAT access=^1=Extra origin=[] index=-1"},
        {"override LOCAL.CHAT !", "LOCAL.CHAT access=! origin=[] index=-1"},
        {"override LOCAL.CHAT !0_Mein_Origin", "LOCAL.CHAT access= origin=[Mein Origin] index=0"},
        {"override LOCAL.CHAT !Nur_lokal", "LOCAL.CHAT access= origin=[Nur lokal] index=-1"},
        {"override LOCAL.CHAT !2", "LOCAL.CHAT access= origin=[] index=-1"},
        {"override ABC r/o", "ABC access= origin=[] index=-1 r/o-"},
        {"override ABC r/ow r/o", "ABC access= origin=[] index=-1 r/o-"},
        {"override ABC PUB2 REAL", "ABC access=PUB2 origin=[] index=-1 real"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescribeAll(ReadConfigurationText(c.line).overrideRules),
                  std::string(c.rule) + "\n")
            << c.line;
    }
}

// A tag such as ABC fits both patterns, so the order of the list matters and has to be that of the
// file. The last line has no pattern and adds no rule.
TEST(OverrideLineTest, ListKeepsFileOrder) {
    EXPECT_EQ(
        DescribeAll(
            ReadConfigurationText("override A* pub\noverride AB* real\noverride\n").overrideRules),
        "A* access= origin=[] index=-1 pub\n"
        "AB* access= origin=[] index=-1 real\n");
}

// The one pattern match of `override` and `areagroup` lines.
TEST(PatternTest, TagMatchesTheTextBeforeTheStar) {
    // Text behind the star is ignored, so FIDO*GER matches FIDO.ANY. The dot before a star counts:
    // FIDO.* matches FIDO.GER but neither FIDO nor FIDONET.GER. A pattern without a star is a
    // prefix as well, so FIDO.GER matches FIDO.GER.TEST.
    const struct {
        const char* pattern;
        const char* tag;
        bool matches;
    } cases[] = {
        {"FIDO.GER", "FIDO.GER", true},
        {"fido.ger", "FIDO.GER", true},
        {"FIDO.GER", "FIDO.GER.TEST", true},
        {"FIDO.GER", "FIDO.GE", false},
        {"FIDO.*", "FIDO.GER", true},
        {"FIDO.*", "FIDO", false},
        {"FIDO.*", "FIDONET.GER", false},
        {"FIDO*GER", "FIDO.ANY", true},
        {"*", "ANY.TAG", true},
        {"*", "", true},
        {"\x84RGER*", "\x84RGER.TALK", true},
        {"\x84RGER*", "\x8eRGER.TALK", false},  // code-page letters keep their case
    };
    // The tag is upper-cased before the match while the pattern goes in as written, so the
    // fido.ger row shows that TagPattern handles the case of its own text.
    for (const auto& c : cases)
        EXPECT_EQ(TagPattern(c.pattern).Matches(UpperCased(c.tag)), c.matches)
            << c.pattern << " " << c.tag;
}

}  // namespace
}  // namespace tarnvex
