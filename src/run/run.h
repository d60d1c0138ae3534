// One run of the converter, from the banner to the final line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/messages.h"

namespace tarnvex {

// What the command line asks for.
struct Arguments {
    std::string configPath = "TARNVEX.CFG";  // from the first argument beginning with -v or -V
    bool quiet = false;                      // -q: no progress lines, a summary at the end
    bool help = false;                       // -h, --help, -?, /?
    bool version = false;                    // --version
    bool force = false;                      // -f, --force: an empty area file replaces blocks
    bool dryRun = false;                     // -n, --dry-run: reads everything, writes nothing
    bool init = false;                       // --init: writes a TARNVEX.CFG for the folder
    std::string initFolder;                  // with --init, the first word that is no option
    // The first argument that begins with - and is no option: a usage error.
    std::string unknownOption;
};

// `arguments` holds the program's name first; words that do not begin with - are ignored, as
// old batch files may pass them.
Arguments ParseArguments(const std::vector<std::string>& arguments);

// The language of --help, which reads no file: English where the first of LC_ALL, LC_MESSAGES
// and LANG that is set (null or empty: not) begins with "en".
Language HelpLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// Returns the exit status of a complete run, or of a help or version request, which reads and
// writes no file; throws FatalError when the run cannot go on, or before it starts for an
// unknown option, in the language the configuration chose once it is read. `interactive`: a
// person watches `out`, who gets the summary line too.
int Run(const std::vector<std::string>& arguments, std::ostream& out, bool interactive = false);

}  // namespace tarnvex
