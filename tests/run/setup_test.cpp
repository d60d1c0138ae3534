/*
 * Runs CheckPathForms on configuration text held in a string and compares the warnings as one
 * text, so their number, order, line and wording are checked together.
 */
#include "run/setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/configuration_text.h"

namespace tarnvex {
namespace {

// The separator is passed in rather than taken from the platform, so both behaviours can be tested
// on one machine.
std::string PathFormWarnings(const std::string& config, char separator) {
    Configuration configuration = ReadConfigurationText(config);
    std::vector<Warning> warnings;
    CheckPathForms(configuration, separator, warnings);
    std::string text;
    for (const Warning& warning : warnings) {
        EXPECT_TRUE(warning.showPlace);
        text += std::string(warning.file) + " " + std::to_string(warning.line) + ": " +
                warning.text + "\n";
    }
    return text;
}

TEST(CheckPathFormsTest, DriveLettersAndBackslashesWhereSlashesSeparate) {
    const std::string config =
        "squishcfg SQUISH.CFG\n"
        "echoctl D:\\MAX\\ECHOS.CTL\n"
        "maxctl c:MAX.CTL\n"
        "zebcfg ..\\ZEBVERW.CFG\n"
        "log /var/log/tarnvex.log\n"
        "fidoconfig husky/config\n"
        "origin C:_Laufwerk\n"  // no path
        "override D:\\X\\*\n";  // a pattern, no path
    // A drive letter alone, as in c:MAX.CTL, or a backslash alone, as in ..\ZEBVERW.CFG, is enough
    // for a warning; paths with forward slashes pass.
    EXPECT_EQ(PathFormWarnings(config, '/'),
              "TARNVEX.CFG 2: echoctl D:\\MAX\\ECHOS.CTL - Pfad in DOS-Form, hier ein einziger "
              "Dateiname !\n"
              "TARNVEX.CFG 3: maxctl c:MAX.CTL - Pfad in DOS-Form, hier ein einziger Dateiname !\n"
              "TARNVEX.CFG 4: zebcfg ..\\ZEBVERW.CFG - Pfad in DOS-Form, hier ein einziger "
              "Dateiname !\n");
    // The same text gives nothing where the backslash separates, since those forms are ordinary
    // paths there.
    EXPECT_EQ(PathFormWarnings(config, '\\'), "");
    // Only the line in force counts; a colon later in a name is no drive.
    EXPECT_EQ(PathFormWarnings("log D:\\L.LOG\nlog l.log\nechoctl 1:x\nechoctl out:1\n", '/'), "");
}

}  // namespace
}  // namespace tarnvex
