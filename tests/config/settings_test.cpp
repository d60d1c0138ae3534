/*
 * Feeds small configuration texts to the reader and checks what comes back: settings, rules, paths
 * and warnings. Most tests are tables whose rows are read one by one with ReadConfigurationText,
 * so a row depends on no other; only the read error test calls ReadSettings itself, on a stream
 * that fails at a chosen place. Basic settings are compared as one text from Describe, with
 * kDefaults as the text for an untouched configuration, so a change to the format of one needs the
 * same change in the other and in the table rows. Warnings are compared with their exact German
 * wording and line number.
 */
#include "config/settings.h"

#include <gtest/gtest.h>

#include "config/configuration_text.h"

#include <sstream>
#include <string>
#include <vector>

#include "common/failing_stream.h"

namespace tarnvex {
namespace {

// Every field of Settings that the configuration file can set, as one comparable text.
std::string Describe(const Settings& s) {
    // Format, log, code page, language and the other settings not printed here are compared
    // directly by the tests further down.
    std::ostringstream out;
    // The labels are not the keys of the file: "max=" shows the path that MAXCTL sets. The
    // brackets around the origin make a blank at its end visible, as in "[Mein kleines BBS ]". The
    // cast prints the description mode as a number: 0 by default, 1 after DESC TAG, 2 after DESC
    // TAG+DESC.
    out << "squish=" << s.tosserConfigPath << " max=" << s.systemControlPath
        << " zeb=" << s.areaListPath << " echo=" << s.areaControlPath << " origin=[" << s.originText
        << "] dpunkt=" << s.stripColonPrefix << " desc=" << static_cast<int>(s.descriptionMode)
        << " pad=" << s.padWidth;
    return out.str();
}

// Must match the output of Describe for an empty file character by character, blanks included. The
// tables below keep pointers into this string, which is sound because it is constant and outlives
// the tests.
const std::string kDefaults =
    "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=0 pad=0";

// Keys match in either case, blanks before them are skipped, and the value ends at the next blank.
// A later line replaces an earlier one, but an unknown word acts differently by key: DPUNKT AUS
// after DPUNKT kill leaves 1 and DESC DESC leaves the 2 set before it, while PAD x after PAD 3
// goes back to 0. PAD 4x counts as 4, since the digits in front are enough.
TEST(ReadSettingsTest, KeysAndTheirEdgeCases) {
    const struct {
        const char* file;
        const char* settings;
    } cases[] = {
        {"", kDefaults.c_str()},
        {"; a comment\nunknown key\n\n   \n", kDefaults.c_str()},
        {"squishcfg C:\\SQUISH\\SQUISH.CFG ignored",
         "squish=C:\\SQUISH\\SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] "
         "dpunkt=0 desc=0 pad=0"},
        {"SquishCfg x.cfg\nMAXCTL m.ctl\nZebCfg z.cfg\nECHOCTL e1\n  echoctl    e2  ",
         "squish=x.cfg max=m.ctl zeb=z.cfg echo=e2 origin=[] dpunkt=0 desc=0 pad=0"},
        // A tab joins key and value into one token; a key alone is no setting.
        {"squishcfg\tx.cfg\nmaxctl\nzebcfg ", kDefaults.c_str()},
        {"origin Mein_kleines_BBS_",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[Mein kleines BBS ] "
         "dpunkt=0 desc=0 pad=0"},
        {"DPUNKT AUS", kDefaults.c_str()},
        {"DPUNKT kill\nDPUNKT AUS",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=1 desc=0 "
         "pad=0"},
        {"DESC tag",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=1 "
         "pad=0"},
        {"DESC TAG+DESC\nDESC DESC",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=2 "
         "pad=0"},
        {"DESC TAG+DESC\nDESC Tag",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=1 "
         "pad=0"},
        {"PAD 3",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=0 "
         "pad=3"},
        {"PAD 3\nPAD x", kDefaults.c_str()},
        {"PAD 4x",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=0 "
         "pad=4"},
        {"pad -2",
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=0 "
         "pad=-2"},
        {"PAD 99999999999",  // capped at the longest line a reader takes
         "squish=SQUISH.CFG max=MAX.CTL zeb=ZEBVERW.CFG echo=ECHOS.CTL origin=[] dpunkt=0 desc=0 "
         "pad=510"},
    };
    for (const auto& c : cases) {
        // Describe returns a std::string, so this compares characters and not the addresses of two
        // literals.
        EXPECT_EQ(Describe(ReadConfigurationText(c.file).settings), c.settings)
            << "file: " << c.file;
    }
}

// Two results come from the same lines: the format in force, with its spelling kept, and the list
// of all values given, in file order. The default max2 is in force without appearing in the list,
// so an empty list tells that the file named no format.
TEST(ReadSettingsTest, FormatKey) {
    const struct {
        const char* file;
        const char* format;
        std::vector<std::string> values;
    } cases[] = {
        {"", "max2", {}},
        {"format max3", "max3", {"max3"}},
        {"FORMAT MAX3 extra", "MAX3", {"MAX3"}},
        {"format max3\nformat", "max3", {"max3"}},  // a key alone is no setting
        // The last value counts; the run checks each.
        {"format max4\nformat max3", "max3", {"max4", "max3"}},
    };
    for (const auto& c : cases) {
        // Kept in a variable so that both checks look at the result of one reading.
        const Configuration configuration = ReadConfigurationText(c.file);
        EXPECT_EQ(configuration.settings.format, c.format) << c.file;
        EXPECT_EQ(configuration.formats, c.values) << c.file;
    }
}

// A value replaces the default and is not added to it: "!+-#:" is the whole new set of levels. In
// the third row the second log line wins, its "x" is dropped, and the bare loglevel at the end
// leaves the levels before it alone.
TEST(ReadSettingsTest, LogKeys) {
    const struct {
        const char* file;
        const char* path;
        const char* levels;
    } cases[] = {
        {"", "", "!+-#"},
        {"log TARNVEX.LOG", "TARNVEX.LOG", "!+-#"},
        {"LOG a.log\nlog D:\\LOG\\b.log x\nLogLevel !+-#:\nloglevel", "D:\\LOG\\b.log", "!+-#:"},
        {"log\nloglevel ", "", "!+-#"},
    };
    for (const auto& c : cases) {
        const Settings settings = ReadConfigurationText(c.file).settings;
        EXPECT_EQ(settings.logPath, c.path) << c.file;
        EXPECT_EQ(settings.logLevels, c.levels) << c.file;
    }
}

TEST(ReadSettingsTest, MaximusNgKeys) {
    const Configuration configuration = ReadConfigurationText(
        "maximusng /var/max\ndivision l lokal Lokale_Bereiche Normal\ndivision F fido FidoNet\n"
        "division L lokal2 Lokal_neu\ndivision N nurkey\nechodivision echo Alle_Echos Worthy\n"
        "divison X x X\n");
    EXPECT_EQ(configuration.settings.maximusNgPath, "/var/max");
    // One division per letter, the last line of a letter in force, at its first place.
    ASSERT_EQ(configuration.divisions.size(), 2U);
    // The ASSERT_EQ before this ends the test if the size differs, so the indexes 0 and 1 are in
    // range here.
    const DivisionRule& lokal = configuration.divisions[0];
    // The braces make a string of the letter first, so that each + after it joins text. The
    // brackets show that the access is empty.
    EXPECT_EQ(std::string({lokal.letter}) + " " + lokal.key + " " + lokal.name + " [" +
                  lokal.access + "]",
              "L lokal2 Lokal neu []");
    EXPECT_EQ(lokal.line, 4);
    EXPECT_EQ(configuration.divisions[1].key, "fido");
    // The echo division is a single value of the settings and not one of the divisions, which is
    // why the list above has two entries and not three.
    const DivisionRule& echo = configuration.settings.echoDivision;
    EXPECT_EQ(echo.key + " " + echo.name + " " + echo.access, "echo Alle Echos Worthy");
    // A line without a name, and a misspelt key, are said.
    ASSERT_EQ(configuration.warnings.size(), 2U);
    EXPECT_EQ(configuration.warnings[0].line, 5);
    EXPECT_EQ(configuration.warnings[1].line, 7);
}

// Of the six areagroup lines only 1 and 7 make rules: a rule needs exactly one character as its
// group, which may be a digit, and at least one pattern. The others are dropped with a warning and
// do not disturb the numbering of the lines after them.
TEST(ReadSettingsTest, AreaGroupAndEcholistKeys) {
    const Configuration configuration = ReadConfigurationText(
        "areagroup F FIDO.* fido.ger\nechoList FIDONET.NA\nareagroup\nareagroup L\n"
        "areagroup LX LOCAL.*\nareagroup ; x\nareagroup 1 *\necholist fsxnet.na\n");
    std::string rules;
    for (const AreaGroupRule& rule : configuration.areaGroups) {
        rules += std::to_string(rule.line) + ":" + rule.letter;
        for (const std::string& pattern : rule.patterns)
            rules += " " + pattern;
        rules += "\n";
    }
    EXPECT_EQ(rules, "1:F FIDO.* fido.ger\n7:1 *\n");
    // Unlike the other path keys, echolist collects: each line adds a path, in file order, and
    // none replaces an earlier one.
    EXPECT_EQ(configuration.settings.echolistPaths,
              (std::vector<std::string>{"FIDONET.NA", "fsxnet.na"}));
    std::string paths;
    for (const PathValue& path : configuration.paths)
        paths += std::string(path.key) + " " + path.path + " " + std::to_string(path.line) + "\n";
    EXPECT_EQ(paths, "echolist FIDONET.NA 2\necholist fsxnet.na 8\n");
    std::string warnings;
    for (const Warning& warning : configuration.warnings)
        warnings += std::to_string(warning.line) + ": " + warning.text + "\n";
    // Three different faults: no group at all, a group without patterns, and a group that is no
    // single letter. A semicolon after the key starts no comment here, it is taken as the group
    // and refused.
    EXPECT_EQ(warnings,
              "3: areagroup ohne Buchstaben und Muster - ignoriert !\n"
              "4: areagroup \"L\" ohne Muster - ignoriert !\n"
              "5: areagroup \"LX\" ist kein Gruppenbuchstabe - ignoriert !\n"
              "6: areagroup \";\" ist kein Gruppenbuchstabe - ignoriert !\n");
}

// The rows with an empty text matter as much as the others, since they hold what must stay silent:
// a rest that starts with a semicolon, numbers and expressions as access, and PAD at exactly 510
// or -510. In the texts a tab shows as <TAB> and other control characters as "?", so "BBS\x1b[2J
// \x7f" is reported as "BBS?[2J ?".
TEST(ReadSettingsTest, WarningsForWhatIsMostLikelyMisread) {
    const struct {
        const char* file;
        const char* warnings;  // "line: text", one per line
    } cases[] = {
        {"PAD 3\ngroup A Normal A\norigin One_Word\norigin Two ; comment\n", ""},
        {"PAD\t3\n", "1: \"PAD<TAB>3\": Tabulator statt Leerzeichen - Zeile ignoriert !\n"},
        {"x\tPAD 3\n; group\tA\n", ""},  // no key was meant
        {"\ngroup\tA Normal A\n",
         "2: \"group<TAB>A\": Tabulator statt Leerzeichen - Zeile ignoriert !\n"},
        {"echoctl ECHOS.CTL\t\n", "1: Pfad \"ECHOS.CTL<TAB>\" mit Tabulator - so uebernommen !\n"},
        {"origin Die Tarnkappe  BBS \n",
         "1: origin \"Die\" - Rest \"Tarnkappe  BBS\" ignoriert, _ statt Leerzeichen !\n"},
        {"origin Die\tTarnkappe BBS\x1b[2J \x7f\n",
         "1: origin \"Die<TAB>Tarnkappe\" - Rest \"BBS?[2J ?\" ignoriert, _ statt Leerzeichen !\n"},
        {"group A normal A ^1=SYSOP ^2= ^3=Worthy/1\noverride X* hidden\n", ""},
        {"group A 30 A ^1=<=Normal/12|AsstSysop/!J\n", ""},  // numbers and expressions
        {"group A Norml A ^1=Extr ^2=Ext\noverride X* Clerc r/o\ngroup B Normal B\n",
         "1: Zugang \"Norml\" ist keine Privilegstufe von Maximus - so eingetragen !\n"
         "2: Zugang \"Clerc\" ist keine Privilegstufe von Maximus - so eingetragen !\n"},
        {"PAD 510\nPAD -510\n", ""},
        {"PAD 99999999999\nPAD -511\n",
         "1: PAD 99999999999 zu gross - 510 !\n2: PAD -511 zu gross - -510 !\n"},
        {"group A Normal A ^1=Norml/1\n",
         "1: Zugang \"Norml/1\" ist keine Privilegstufe von Maximus - so eingetragen !\n"},
    };
    for (const auto& c : cases) {
        // Warnings are joined in the order they are reported, so a row with two of them also
        // checks that order.
        std::string warnings;
        for (const Warning& warning : ReadConfigurationText(c.file).warnings) {
            EXPECT_TRUE(warning.showPlace);
            warnings += std::to_string(warning.line) + ": " + warning.text + "\n";
        }
        EXPECT_EQ(warnings, c.warnings) << c.file;
    }
}

// For the longer keys one slip is a letter missing (formt), a letter too many (areallist) or two
// neighbours swapped (gruop). The key is named in its own spelling, so "PDA" gives "PAD" and
// "FORMATS" gives "format". The rows without a key guard against false alarms on plain text.
TEST(ReadSettingsTest, AFirstWordOneSlipFromAKeyIsNamed) {
    const struct {
        const char* line;
        const char* meant;  // empty: a comment, said nothing about
    } cases[] = {
        {"echoclt max/ECHOS.CTL", "echoctl"},
        {"gruop I Normal I", "group"},
        {"overide ANGEBOTE.GER", "override"},
        {"formt max3", "format"},
        {"FORMATS max3", "format"},
        {"squishfcg SQUISH.CFG", "squishcfg"},
        {"zebcgf", "zebcfg"},  // also without a value
        {"codpage 850", "codepage"},
        {"loglevl !+-#:", "loglevel"},
        {"fidoconfg husky/config", "fidoconfig"},
        {"areallist zebverw", "arealist"},
        {"Punkt 1: die Pfade", "DPUNKT"},  // a word, but most likely DPUNKT cut short
        // The short keys only with two neighbours swapped: a letter more, less or other makes
        // ordinary words of them.
        {"lgo TARNVEX.LOG", "log"},
        {"PDA 3", "PAD"},
        {"DSEC TAG", "DESC"},
        {"logs stehen in TARNVEX.LOG", ""},
        {"Log: siehe unten", ""},
        {"dog", ""},
        {"bad", ""},
        {"pads", ""},
        {"des Systems", ""},
        {"Desk", ""},
        // Comment lines and words of plain text.
        {"; group A Normal A", ""},
        {";group A Normal A", ""},
        {"#echoctl x", ""},
        {"-group", ""},
        {"Gruppen fuer Fido", ""},
        {"Hier stehen die Dateien", ""},
        {"Die Origin-Texte", ""},
        {"Bereiche mit Zugang", ""},
        {"the groups below", ""},
        {"Format der Datei", ""},  // a key itself, as always
        {"groupe\tA", ""},         // a tab: said only where a key is before it
    };
    for (const auto& c : cases) {
        const std::vector<Warning> warnings = ReadConfigurationText(c.line).warnings;
        // Looks at the first character, because comparing the pointer with "" would compare
        // addresses. The continue is needed: with no warnings there is no element 0 for the checks
        // below.
        if (*c.meant == '\0') {
            EXPECT_TRUE(warnings.empty()) << c.line;
            continue;
        }
        // A failure here ends the whole test and leaves the remaining rows unchecked, but keeps
        // the access to element 0 in range.
        ASSERT_EQ(warnings.size(), 1U) << c.line;
        const std::string_view line = c.line;
        // Without a blank find returns npos and substr takes the whole line, which is what the row
        // "zebcgf" needs.
        const std::string word(line.substr(0, line.find(' ')));
        EXPECT_EQ(warnings[0].text, word + " - gemeint ist " + c.meant + "? Zeile ignoriert !");
        EXPECT_EQ(warnings[0].what, WarningKind::MisspeltKey);
        EXPECT_EQ(warnings[0].line, 1);
    }
    // Passed over: the mistyped line sets nothing.
    const Settings settings = ReadConfigurationText("echoclt max/ECHOS.CTL\nPDA 3\n").settings;
    // Neither the echoctl path nor the pad width has changed, although the warnings name both
    // keys.
    EXPECT_EQ(Describe(settings), kDefaults);
}

// An unknown page falls back to 437 and not to the page set before: 850 followed by 1252 gives
// Cp437. Only the bare number is accepted, so "cp850" is unknown as well. A key without a value
// leaves the earlier page in force and gives no warning.
TEST(ReadSettingsTest, CodePageKey) {
    const struct {
        const char* file;
        CodePage page;
        const char* warnings;
    } cases[] = {
        {"", CodePage::Cp437, ""},
        {"codepage 850", CodePage::Cp850, ""},
        {"CodePage 850\ncodepage 437", CodePage::Cp437, ""},
        {"codepage 850\ncodepage", CodePage::Cp850, ""},  // a key alone is no setting
        {"codepage 850\ncodepage 1252", CodePage::Cp437,
         "2: codepage 1252 unbekannt - 437 wird geschrieben !\n"},
        {"codepage cp850", CodePage::Cp437,
         "1: codepage cp850 unbekannt - 437 wird geschrieben !\n"},
    };
    for (const auto& c : cases) {
        const Configuration configuration = ReadConfigurationText(c.file);
        EXPECT_EQ(configuration.settings.codePage, c.page) << c.file;
        std::string warnings;
        for (const Warning& warning : configuration.warnings)
            warnings += std::to_string(warning.line) + ": " + warning.text + "\n";
        EXPECT_EQ(warnings, c.warnings) << c.file;
    }
}

// Only the full words count, in either case; "en" is unknown and returns to Deutsch even after
// language english. The tab row shows that "english<TAB>x" is one value, which is no language,
// rather than english with a rest to ignore.
TEST(ReadSettingsTest, LanguageKey) {
    const struct {
        const char* file;
        Language language;
        const char* warnings;
    } cases[] = {
        {"", Language::Deutsch, ""},
        {"language english", Language::English, ""},
        {"Language ENGLISH\nlanguage deutsch", Language::Deutsch, ""},
        {"language english\nlanguage", Language::English, ""},
        {"language english\nlanguage en", Language::Deutsch,
         "2: language en unbekannt - deutsch bleibt !\n"},
        {"language english\tx", Language::Deutsch,
         "1: language english<TAB>x unbekannt - deutsch bleibt !\n"},
    };
    for (const auto& c : cases) {
        const Configuration configuration = ReadConfigurationText(c.file);
        EXPECT_EQ(configuration.settings.language, c.language) << c.file;
        std::string warnings;
        for (const Warning& warning : configuration.warnings)
            warnings += std::to_string(warning.line) + ": " + warning.text + "\n";
        EXPECT_EQ(warnings, c.warnings) << c.file;
    }
}

// Each list has a path key of its own, and arealist decides which of these paths is used. In the
// first row both zebcfg and squishcfg are set, yet z.cfg is chosen because Zebverw is the default.
// An unknown name returns to that default even when an earlier line chose another list.
TEST(ReadSettingsTest, ArealistKeyNamesTheListAndItsFile) {
    const struct {
        const char* file;
        AreaListSource list;
        const char* path;
        const char* warnings;
    } cases[] = {
        {"zebcfg z.cfg\nsquishcfg s.cfg", AreaListSource::Zebverw, "z.cfg", ""},
        {"arealist SQUISH\nsquishcfg s.cfg", AreaListSource::Squish, "s.cfg", ""},
        {"fidoconfig f\narealist fidoconfig", AreaListSource::Fidoconfig, "f", ""},
        {"arealist squish\narealist zebverw", AreaListSource::Zebverw, "ZEBVERW.CFG", ""},
        {"arealist squish\narealist tosser", AreaListSource::Zebverw, "ZEBVERW.CFG",
         "2: arealist tosser unbekannt (zebverw, fidoconfig oder squish) - ZEBCFG wird gelesen "
         "!\n"},
    };
    for (const auto& c : cases) {
        const Configuration configuration = ReadConfigurationText(c.file);
        EXPECT_EQ(configuration.settings.areaList, c.list) << c.file;
        // The path is worked out from the finished settings, so the order of the keys does not
        // matter: in the third row fidoconfig comes before the arealist line that selects it.
        EXPECT_EQ(AreaListPath(configuration.settings), c.path) << c.file;
        std::string warnings;
        for (const Warning& warning : configuration.warnings)
            warnings += std::to_string(warning.line) + ": " + warning.text + "\n";
        EXPECT_EQ(warnings, c.warnings) << c.file;
    }
}

// The mark must not become part of the first word, or zebcfg would not be recognised as a key. The
// same three bytes inside a value are ordinary text and stay.
TEST(ReadSettingsTest, ByteOrderMarkIsSkippedAndNoted) {
    const Configuration configuration =
        ReadConfigurationText("\xEF\xBB\xBFzebcfg z.cfg\r\norigin \xEF\xBB\xBFx\n");
    // The carriage return before the line end is not part of the path either.
    EXPECT_EQ(configuration.settings.areaListPath, "z.cfg");
    EXPECT_EQ(configuration.settings.originText, "\xEF\xBB\xBFx");  // only at the start
    ASSERT_EQ(configuration.warnings.size(), 1U);
    EXPECT_EQ(configuration.warnings[0].what, WarningKind::ByteOrderMark);
    EXPECT_EQ(configuration.warnings[0].line, 1);
}

TEST(ReadSettingsTest, EachPathKeyKeepsTheLineInForce) {
    const Configuration configuration = ReadConfigurationText(
        "echoctl a\nlog l.log\nmaxctl\nECHOCTL D:\\b\norigin o\nsquishcfg s\n");
    std::string paths;
    for (const PathValue& path : configuration.paths)
        paths += std::string(path.key) + "=" + path.path + "@" + std::to_string(path.line) + " ";
    EXPECT_EQ(paths, "echoctl=D:\\b@4 log=l.log@2 squishcfg=s@6 ");
}

TEST(ReadSettingsTest, RulesKnowTheirLine) {
    // The rest of an over-long line is no rule of its own.
    const Configuration configuration =
        ReadConfigurationText("; rules\r\ngroup A Normal A\n\ngroup B\noverride X\r\norigin " +
                              std::string(247, 'x') + "override Y\ngroup C Normal C\n");
    std::string lines;
    // Group rules are listed before override rules, so X5 stands after C7 although its line comes
    // earlier.
    for (const GroupRule& rule : configuration.groupRules)
        lines += rule.letter + std::to_string(rule.line) + " ";
    for (const OverrideRule& rule : configuration.overrideRules)
        lines += rule.pattern + std::to_string(rule.line) + " ";
    EXPECT_EQ(lines, "A2 C7 X5 ");
}

TEST(ReadSettingsTest, CrLfFileGivesTheSameSettings) {
    const std::string lf = "zebcfg z.cfg\norigin A_B\nPAD 2\nDESC TAG\n";
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Describe(ReadConfigurationText(crlf).settings),
              Describe(ReadConfigurationText(lf).settings));
    // The comparison above would also hold if both files were misread in the same way, so one
    // value is checked by itself.
    EXPECT_EQ(ReadConfigurationText(crlf).settings.originText, "A B");
}

// The 7 characters of "origin " and the 247 letters make 254, which is as far as the line is read.
// The 5 characters left over are "PAD 5"; the line end is not counted among them.
TEST(ReadSettingsTest, LongLineIsReadAsFarAsItFitsAndTheRestIsAWarning) {
    const std::string line = "origin " + std::string(247, 'x') + "PAD 5\n";
    const Configuration configuration = ReadConfigurationText(line);
    EXPECT_EQ(configuration.settings.originText, std::string(247, 'x'));
    // The rest is not taken as a new line, otherwise the width would be 5.
    EXPECT_EQ(configuration.settings.padWidth, 0);
    ASSERT_EQ(configuration.warnings.size(), 1U);
    EXPECT_EQ(configuration.warnings[0].text, "Zeile zu lang - 5 Zeichen ab \"PAD 5\" ignoriert !");
}

TEST(ReadSettingsTest, ReadErrorIsReturnedWithTheWarningsBeforeIt) {
    // Nothing of a read block that failed is trusted: the warning is kept once a block lies
    // between it and the failure.
    std::string text = "PAD\t3\n";
    // Each comment line has 101 characters, so the text is 6 + 1000 * 101 = 101006 long. It has to
    // exceed 65536 clearly, so that a failure near its end comes in a later block than the first
    // line. Being comments, these lines add no warnings of their own.
    for (int i = 0; i < 1000; ++i)
        text += "; " + std::string(98, '-') + '\n';
    // Position 7 lies just behind the whole first line, yet its warning is lost because the
    // failure hits the same block. At 101005 the first block is complete, and the warning is kept.
    for (const std::size_t failAt : {std::size_t{0}, std::size_t{7}, text.size() - 1}) {
        FailingStream stream(text, failAt);
        // Status and value are returned together, so what was read before the failure can be
        // looked at even when the status is an error.
        const ReadResult<Configuration> read = ReadSettings(stream);
        EXPECT_EQ(read.status.ToString(), FailingBuffer::Failure().ToString()) << failAt;
        EXPECT_EQ(read.value.warnings.size(), failAt > 65536 ? 1U : 0U) << failAt;
    }
    // The same text with the failure placed at its end is read without error, which shows that the
    // errors above come from the position and not from the text.
    FailingStream whole(text, text.size());
    EXPECT_TRUE(ReadSettings(whole).status);
}

// -1 stands for no limit, while 0 is a limit like any other; both 0 and 100 are allowed, and a
// percent sign may follow the number. A bad value removes a limit set before it: 20 followed by
// 101 gives -1 and one warning.
TEST(ReadSettingsTest, MaxDropKey) {
    const struct {
        const char* file;
        std::int32_t percent;
        std::size_t warnings;
    } cases[] = {
        {"", -1, 0},
        {"maxdrop 20\n", 20, 0},
        {"MAXDROP 0%\n", 0, 0},
        {"maxdrop 100\n", 100, 0},
        {"maxdrop 20\nmaxdrop 101\n", -1, 1},
        {"maxdrop zwanzig\n", -1, 1},
        {"maxdrop -5\n", -1, 1},
        {"maxdrop 1000\n", -1, 1},
    };
    for (const auto& c : cases) {
        const Configuration configuration = ReadConfigurationText(c.file);
        EXPECT_EQ(configuration.settings.maxDropPercent, c.percent) << c.file;
        EXPECT_EQ(configuration.warnings.size(), c.warnings) << c.file;
    }
    // The value ends in the letter O, not a zero. It is refused as a whole and not read as 2,
    // unlike PAD, which takes the 4 of "4x". The call at(0) throws if there is no warning, so the
    // test fails instead of reading past the end.
    EXPECT_EQ(ReadConfigurationText("maxdrop 2O\n").warnings.at(0).text,
              "maxdrop 2O ist kein Prozentsatz von 0 bis 100 - keine Grenze !");
}

}  // namespace
}  // namespace tarnvex
