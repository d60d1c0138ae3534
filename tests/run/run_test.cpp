/*
 * Checks the program from its command line to its exit status. The first tests call the argument
 * parser, the choice of help language and the error texts directly, with tables of plain values.
 * The last two call Run on small files in a temporary folder and look at the status, the console
 * output and the area file written. Both write absolute paths into the configuration, so the
 * working directory of the test does not matter.
 */
#include "run/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/fatal_error.h"

namespace tarnvex {
namespace {

TEST(ParseArgumentsTest, ConfigPathQuietForceHelpVersionAndUnknownOptions) {
    // The file may be glued to -v or be the next word, and the first one named wins: -vA.CFG
    // -vB.CFG gives A.CFG. An option is not taken as that word, so -v -q leaves the path empty and
    // still sets quiet. Glued text is a file name whatever it says, as in -vversion. "/v" and
    // "word" are no options and are passed over.
    const struct {
        std::vector<std::string> arguments;
        // Without -v this is the default, TARNVEX.CFG. An empty path is a different case: -v was
        // given, but no file with it.
        const char* configPath;
        bool quiet;
        bool force;
        bool help;
        bool version;
        // Empty where each option is known. Spelling counts: -q and -v work in both cases, but -F
        // is unknown, and -qf is not read as two options.
        const char* unknown;
    } cases[] = {
        {{"tarnvex"}, "TARNVEX.CFG", false, false, false, false, ""},
        {{"tarnvex", "-vOTHER.CFG"}, "OTHER.CFG", false, false, false, false, ""},
        {{"tarnvex", "-VOTHER.CFG", "-q"}, "OTHER.CFG", true, false, false, false, ""},
        {{"tarnvex", "-vA.CFG", "-vB.CFG"}, "A.CFG", false, false, false, false, ""},
        {{"tarnvex", "/v", "word", "-vC.CFG"}, "C.CFG", false, false, false, false, ""},
        {{"tarnvex", "-v", "X.CFG", "-q"}, "X.CFG", true, false, false, false, ""},
        {{"tarnvex", "-V", "X.CFG", "-v", "Y.CFG", "Z"}, "X.CFG", false, false, false, false, ""},
        // A bare -v names no file: error 1, as before.
        {{"tarnvex", "-v"}, "", false, false, false, false, ""},
        {{"tarnvex", "-v", "-q"}, "", true, false, false, false, ""},
        {{"tarnvex", "-vversion"}, "version", false, false, false, false, ""},
        {{"tarnvex", "-f"}, "TARNVEX.CFG", false, true, false, false, ""},
        {{"tarnvex", "-Q", "--force"}, "TARNVEX.CFG", true, true, false, false, ""},
        {{"tarnvex", "-h"}, "TARNVEX.CFG", false, false, true, false, ""},
        {{"tarnvex", "-vX.CFG", "--help"}, "X.CFG", false, false, true, false, ""},
        {{"tarnvex", "-?"}, "TARNVEX.CFG", false, false, true, false, ""},
        {{"tarnvex", "/?"}, "TARNVEX.CFG", false, false, true, false, ""},
        {{"tarnvex", "--version", "-Q"}, "TARNVEX.CFG", true, false, false, true, ""},
        // The first argument that looks like an option and is none is named.
        {{"tarnvex", "-x", "--dry-run"}, "TARNVEX.CFG", false, false, false, false, "-x"},
        {{"tarnvex", "word", "--dry"}, "TARNVEX.CFG", false, false, false, false, "--dry"},
        {{"tarnvex", "-help", "--Help"}, "TARNVEX.CFG", false, false, false, false, "-help"},
        {{"tarnvex", "-"}, "TARNVEX.CFG", false, false, false, false, "-"},
        {{"tarnvex", "-F", "-qf", "--quiet"}, "TARNVEX.CFG", false, false, false, false, "-F"},
        {{"tarnvex", "--config=X.CFG"},
         "TARNVEX.CFG",
         false,
         false,
         false,
         false,
         "--config=X.CFG"},
    };
    for (const auto& c : cases) {
        const Arguments parsed = ParseArguments(c.arguments);
        std::string what;
        // Joined into one text, so that a failing case can be told from the others.
        for (const std::string& argument : c.arguments)
            what += argument + ' ';
        EXPECT_EQ(parsed.configPath, c.configPath) << what;
        EXPECT_EQ(parsed.quiet, c.quiet) << what;
        EXPECT_EQ(parsed.force, c.force) << what;
        EXPECT_EQ(parsed.help, c.help) << what;
        EXPECT_EQ(parsed.version, c.version) << what;
        EXPECT_EQ(parsed.unknownOption, c.unknown) << what;
    }
    // Kept out of the table above: both spellings set the dry run, and neither quiet nor force
    // brings it along.
    EXPECT_TRUE(ParseArguments({"tarnvex", "-n"}).dryRun);
    EXPECT_TRUE(ParseArguments({"tarnvex", "-q", "--dry-run"}).dryRun);
    EXPECT_FALSE(ParseArguments({"tarnvex", "-q", "-f"}).dryRun);
}

// The folder is the first word that is no option, wherever it stands; without --init words are
// ignored, as always.
TEST(ParseArgumentsTest, InitTakesTheFirstWordAsItsFolder) {
    // A word may begin with "/" and still be a folder. The -f in between does no harm, and the
    // second word, /other, is ignored.
    const Arguments late = ParseArguments({"tarnvex", "--init", "-f", "/var/max", "/other"});
    EXPECT_TRUE(late.init);
    EXPECT_TRUE(late.force);
    EXPECT_EQ(late.initFolder, "/var/max");
    // The folder may stand before --init. X.CFG belongs to the -v in front of it and is the
    // configuration, not a folder.
    const Arguments first = ParseArguments({"tarnvex", "bbs", "--init", "-v", "X.CFG"});
    EXPECT_EQ(first.initFolder, "bbs");
    EXPECT_EQ(first.configPath, "X.CFG");
    EXPECT_EQ(ParseArguments({"tarnvex", "--init"}).initFolder, "");
    const Arguments plain = ParseArguments({"tarnvex", "bbs"});
    EXPECT_FALSE(plain.init);
    EXPECT_EQ(plain.initFolder, "");
}

TEST(FatalErrorTest, LinesForEveryCode) {
    // The codes are plain numbers so that 0 and -1, which have no text of their own, can be tried
    // as well. They share the text of code 7 but keep their own number in the line.
    const struct {
        int code;
        const char* line;
    } cases[] = {
        {1, "ERROR : 1 Konfigurationsdatei nicht gefunden!\n"},
        {2, "ERROR : 2 ZEBCFG nicht gefunden!\n"},
        {3, "ERROR : 3 ECHOCTL kann nicht geschrieben werden!\n"},
        {4, "ERROR : 4 SQUISHCFG nicht gefunden!\n"},
        {5, "ERROR : 5 MAXCTL nicht gefunden!\n"},
        {6, "ERROR : 6 Keine Addressen in Max.Ctl definiert!\n"},
        {7, "ERROR : 7 Nicht definierbarer Fehler!\n"},
        {8, "ERROR : 8 ECHOCTL bliebe leer - alte Datei bleibt!\n"},
        {9, "ERROR : 9 Unbekannte Option - Hilfe mit --help!\n"},
        {0, "ERROR : 0 Nicht definierbarer Fehler!\n"},
        {-1, "ERROR : -1 Nicht definierbarer Fehler!\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream console;
        ReportFatalError(console, static_cast<ErrorCode>(c.code));
        EXPECT_EQ(console.str(), c.line);
    }
}

TEST(FatalErrorTest, EnglishKeepsTheFormAndTheNumber) {
    std::ostringstream console;
    ReportFatalError(console, ErrorCode::TosserConfigNotFound, Language::English);
    // A FatalError can carry a message that replaces the usual text of its code: the number stays
    // 8, but the line speaks of too many areas lost instead of a file left empty. Here the
    // language is a field of the error; the call above passes it as an argument.
    FatalError removed{ErrorCode::AreaControlWouldBeEmpty, {}, {}, Message::ErrorTooManyRemoved};
    removed.language = Language::English;
    ReportFatalError(console, removed);
    EXPECT_EQ(console.str(),
              "ERROR : 4 SQUISHCFG not found!\n"
              "ERROR : 8 ECHOCTL would lose too many areas - old file stays!\n");
}

TEST(HelpLanguageTest, TheFirstVariableSetDecides) {
    // Null and the empty string both count as not set, so "" followed by en_GB gives English. The
    // first variable that is set decides even when it is not English: C in front of two en_GB
    // gives German. Only a value starting with a lower-case "en" gives English; "e" and "EN_US" do
    // not, and neither does having no variable at all.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language language;
    } cases[] = {
        {nullptr, nullptr, nullptr, Language::Deutsch},
        {nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, nullptr, "de_DE.UTF-8", Language::Deutsch},
        {"", "en_GB", "de_DE", Language::English},
        {"C", "en_GB", "en_GB", Language::Deutsch},
        {"en", nullptr, nullptr, Language::English},
        {nullptr, "e", "en_US", Language::Deutsch},
        {nullptr, nullptr, "EN_US", Language::Deutsch},
    };
    for (const auto& c : cases) {
        // A null char pointer must not be sent to a stream, so "-" stands for it in the message.
        EXPECT_EQ(HelpLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
            << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' '
            << (c.lang ? c.lang : "-");
    }
}

TEST(FatalErrorTest, CauseLineNamesKeyPathStepReasonAndWhereARelativePathStarts) {
    // The error code decides the key in front of the path, for instance SQUISHCFG or MAXCTL. A
    // failed open is not named as a step, a rename is. An empty path shows as "" after its key,
    // while an undefined error without a path gives the reason alone. A status without a failure
    // gives no line.
    const struct {
        FatalError error;
        bool absolute;
        const char* line;
    } cases[] = {
        {{ErrorCode::TosserConfigNotFound,
          Status::Failure("D:\\SQUISH\\SQUISH.CFG", "open", "No such file or directory")},
         false,
         "tarnvex: SQUISHCFG D:\\SQUISH\\SQUISH.CFG: No such file or directory (working directory "
         "/home/bbs)\n"},
        {{ErrorCode::AreaControlNotWritable,
          Status::Failure("/bbs/ECHOS.CTL", "rename", "Permission denied")},
         true,
         "tarnvex: ECHOCTL /bbs/ECHOS.CTL: rename: Permission denied\n"},
        {{ErrorCode::ConfigNotFound, Status::Failure("", "open", "No such file or directory")},
         false,
         "tarnvex: Konfigurationsdatei \"\": No such file or directory (working directory "
         "/home/bbs)\n"},
        {{ErrorCode::NoAddresses, Status::Failure("MAX.CTL", "", "no address line")},
         false,
         "tarnvex: MAXCTL MAX.CTL: no address line (working directory /home/bbs)\n"},
        {{ErrorCode::Undefined, Status::Failure("", "", "out of memory")},
         false,
         "tarnvex: out of memory\n"},
        {{ErrorCode::Undefined, Status()}, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FatalErrorCauseLine(c.error, "/home/bbs", c.absolute), c.line);
    }
}

TEST(RunTest, ConsoleThatFailsGivesStatus255AndTheFileStillComplete) {
    namespace fs = std::filesystem;
    const fs::path directory = fs::temp_directory_path() / "tarnvex-run-test-console";
    fs::remove_all(directory);
    fs::create_directories(directory);
    // The stream is a temporary that closes the file at the end of the statement, so the text is
    // on disk before Run opens it. Binary mode keeps the line ends as written here.
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(directory / name, std::ios::binary) << text;
    };
    const std::string base = directory.string() + "/";
    // The smallest set of files that yields a block: one group, one address, and one area that is
    // in both the area list and the tosser file.
    write("T.CFG", "group A Normal A\nzebcfg " + base + "Z.CFG\nmaxctl " + base +
                       "M.CTL\nsquishcfg " + base + "S.CFG\nechoctl " + base + "E.CTL\n");
    write("M.CTL", "address 2:240/1\n");
    write("Z.CFG", "echoarea ONE A \"One\"\n");
    write("S.CFG", "echoarea ONE D:\\ONE\n");
    std::ostringstream console;
    // Set before the run, so nothing written to the console succeeds from the first character on.
    console.setstate(std::ios::badbit);
    EXPECT_EQ(tarnvex::Run({"tarnvex", "-v" + base + "T.CFG"}, console), 255);
    // Opened in binary, as the check below is for "\r\n", which text mode on Windows would turn
    // into "\n".
    std::ifstream written(directory / "E.CTL", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(written)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("MsgName      ONE\r\n"), std::string::npos);
    written.close();  // Windows removes no file that is open
    fs::remove_all(directory);
}

// Quiet prints nothing for a clean run; a person at a terminal gets the summary line, with the
// changes once there is an old file to compare with (from the first run on).
TEST(RunTest, QuietAndInteractiveEndings) {
    namespace fs = std::filesystem;
    const fs::path directory = fs::temp_directory_path() / "tarnvex-run-test-endings";
    fs::remove_all(directory);
    fs::create_directories(directory);
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(directory / name, std::ios::binary) << text;
    };
    const std::string base = directory.string() + "/";
    const std::string clean = "group A Normal A\nzebcfg " + base + "Z.CFG\nmaxctl " + base +
                              "M.CTL\nsquishcfg " + base + "S.CFG\nechoctl " + base + "E.CTL\n";
    // The two configurations differ only in the codepage line, which is there to cause exactly one
    // warning.
    write("CLEAN.CFG", clean);
    write("WARN.CFG", clean + "codepage 999\n");
    write("M.CTL", "address 2:240/1\n");
    write("Z.CFG", "echoarea ONE A \"One\"\n");
    write("S.CFG", "echoarea ONE D:\\ONE\n");
    // The part of the summary that is the same in each run. Finding it in the output shows whether
    // the summary was printed at all.
    const std::string summary = "TARNVEX: 1 Bloecke geschrieben, 0 Bereiche ausgelassen, ";
    // The order of the cases matters, as they share one folder. The first writes E.CTL and the
    // later ones compare with it; as the area never changes, they report 0 new, 0 removed and 0
    // changed. The case that expects these numbers could not stand first.
    const struct {
        const char* config;
        bool quiet;
        bool interactive;
        std::string ending;  // of the console output; the whole output where it starts with ""
    } cases[] = {
        {"CLEAN.CFG", true, false, ""},
        {"CLEAN.CFG", true, true, ""},
        {"CLEAN.CFG", false, false, "\r\n"},
        {"CLEAN.CFG", false, true,
         "\r\n" + summary + "0 Warnungen, 0 neu, 0 entfernt, 0 geaendert\n"},
        {"WARN.CFG", true, false, "!\n" + summary + "1 Warnung, 0 neu, 0 entfernt, 0 geaendert\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"tarnvex", "-v" + base + c.config};
        if (c.quiet) arguments.push_back("-q");
        std::ostringstream console;
        // The status is 0 for the configuration with the warning too.
        EXPECT_EQ(tarnvex::Run(arguments, console, c.interactive), 0);
        const std::string out = console.str();
        // An empty ending stands for no output whatsoever, not for an ending that fits anything.
        if (c.ending.empty()) {
            EXPECT_EQ(out, "") << c.config << c.interactive;
        } else {
            // A failed EXPECT lets the test go on, so the next line must cope with output shorter
            // than the ending. The smaller size is subtracted there: with 1 character of output
            // and an ending of 2, substr starts at 0, where the plain difference would wrap round
            // and make it throw.
            EXPECT_GE(out.size(), c.ending.size()) << out;
            EXPECT_EQ(out.substr(out.size() - std::min(out.size(), c.ending.size())), c.ending)
                << out;
            // Of the cases that print something, the one that is neither quiet nor interactive
            // must not have the summary. The quiet one has it because of its warning.
            EXPECT_EQ(out.find(summary) != std::string::npos, c.quiet || c.interactive) << out;
        }
    }
    fs::remove_all(directory);
}

}  // namespace
}  // namespace tarnvex
