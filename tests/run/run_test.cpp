#include "run/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/fatal_error.h"

namespace tarnvex {
namespace {

TEST(ParseArgumentsTest, ConfigPathQuietHelpAndVersion) {
    const struct {
        std::vector<std::string> arguments;
        const char* configPath;
        bool quiet;
        bool help;
        bool version;
    } cases[] = {
        {{"tarnvex"}, "TARNVEX.CFG", false, false, false},
        {{"tarnvex", "-vOTHER.CFG"}, "OTHER.CFG", false, false, false},
        {{"tarnvex", "-VOTHER.CFG", "-q"}, "OTHER.CFG", true, false, false},
        {{"tarnvex", "-vA.CFG", "-vB.CFG"}, "A.CFG", false, false, false},
        {{"tarnvex", "/v", "word", "-", "-x", "-vC.CFG"}, "C.CFG", false, false, false},
        {{"tarnvex", "-v", "X.CFG"}, "", false, false, false},
        {{"tarnvex", "-vversion"}, "version", false, false, false},
        {{"tarnvex", "-h"}, "TARNVEX.CFG", false, true, false},
        {{"tarnvex", "-vX.CFG", "--help"}, "X.CFG", false, true, false},
        {{"tarnvex", "-?"}, "TARNVEX.CFG", false, true, false},
        {{"tarnvex", "/?"}, "TARNVEX.CFG", false, true, false},
        {{"tarnvex", "--version", "-Q"}, "TARNVEX.CFG", true, false, true},
        {{"tarnvex", "-help", "--Help", "-V"}, "", false, false, false},
    };
    for (const auto& c : cases) {
        const Arguments parsed = ParseArguments(c.arguments);
        const std::string what = c.arguments.size() > 1 ? c.arguments[1] : "";
        EXPECT_EQ(parsed.configPath, c.configPath) << what;
        EXPECT_EQ(parsed.quiet, c.quiet) << what;
        EXPECT_EQ(parsed.help, c.help) << what;
        EXPECT_EQ(parsed.version, c.version) << what;
    }
}

TEST(FatalErrorTest, LinesForEveryCode) {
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
        {0, "ERROR : 0 Nicht definierbarer Fehler!\n"},
        {-1, "ERROR : -1 Nicht definierbarer Fehler!\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream console;
        ReportFatalError(console, static_cast<ErrorCode>(c.code));
        EXPECT_EQ(console.str(), c.line);
    }
}

TEST(FatalErrorTest, CauseLineNamesKeyPathStepReasonAndWhereARelativePathStarts) {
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
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(directory / name, std::ios::binary) << text;
    };
    const std::string base = directory.string() + "/";
    write("T.CFG", "group A Normal A\nzebcfg " + base + "Z.CFG\nmaxctl " + base +
                       "M.CTL\nsquishcfg " + base + "S.CFG\nechoctl " + base + "E.CTL\n");
    write("M.CTL", "address 2:240/1\n");
    write("Z.CFG", "echoarea ONE A \"One\"\n");
    write("S.CFG", "echoarea ONE D:\\ONE\n");
    std::ostringstream console;
    console.setstate(std::ios::badbit);
    EXPECT_EQ(tarnvex::Run({"tarnvex", "-v" + base + "T.CFG"}, console), 255);
    std::ifstream written(directory / "E.CTL", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(written)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("MsgName      ONE\r\n"), std::string::npos);
    written.close();  // Windows removes no file that is open
    fs::remove_all(directory);
}

}  // namespace
}  // namespace tarnvex
