// The program's single fatal error path: a numbered error line, and the number as exit status.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/messages.h"
#include "common/status.h"

namespace tarnvex {

// The exit status of a run that could not complete. A file that cannot be read to its end counts
// as one that cannot be opened.
enum class ErrorCode : int {
    ConfigNotFound = 1,
    AreaListNotFound = 2,
    AreaControlNotWritable = 3,
    TosserConfigNotFound = 4,
    SystemControlNotFound = 5,
    NoAddresses = 6,
    // What no other code covers, such as memory running out: the run still ends with an error
    // line and a status instead of an abort, so the old area control file stays.
    Undefined = 7,
    // The guard of the area control file and the command line:
    // the new file would hold no block where the old one holds some; the old one stays.
    AreaControlWouldBeEmpty = 8,
    // an argument that looks like an option and is none: nothing is read or written.
    UnknownOption = 9,
    // The area file and the format: the file is of another kind than the format writes
    // (NG's tables under Maximus 2 or 3, their blocks under NG); it stays.
    AreaControlOfAnotherKind = 10,
    // a `format` value that names no format: nothing is read after the configuration.
    UnknownFormat = 11,
    // Runs and saves beside the run: the area file kept changing while the run read it anew;
    // the newer file stays.
    AreaControlChanged = 12,
    // another run holds the area file's lock beyond the wait: nothing is written.
    AreaControlLocked = 13,
    // `--init` and a TARNVEX.CFG in the folder already: it stays, nothing is written.
    ConfigExists = 14,
};

// The status of a run whose work is done but whose console could not be written at the end:
// what -1 always meant where statuses have 8 bits, and what a batch file's ERRORLEVEL sees as
// failure on every platform.
constexpr int kConsoleFailedStatus = 255;

// The names under which the messages know the files the run reads and writes.
constexpr std::string_view kConfigFileKey = "Konfigurationsdatei";
constexpr std::string_view kAreaListKey = "ZEBCFG";
constexpr std::string_view kAreaControlKey = "ECHOCTL";
constexpr std::string_view kTosserConfigKey = "SQUISHCFG";
constexpr std::string_view kFidoconfigKey = "FIDOCONFIG";
// A file the fidoconfig includes.
constexpr std::string_view kFidoconfigIncludeKey = "FIDOCONFIG-Include";
// A network's echolist, part of the area list: error 2 names it.
constexpr std::string_view kEcholistKey = "ECHOLIST";
// A file SQUISH.CFG includes, or its AREAS.BBS.
constexpr std::string_view kTosserIncludeKey = "SQUISHCFG-Include";
constexpr std::string_view kSystemControlKey = "MAXCTL";
// Maximus NG's system files, which stand in for MAX.CTL.
constexpr std::string_view kNgSystemKey = "MAXIMUSNG";

// Thrown by the run when it cannot go on; caught once, in main.
struct FatalError {
    ErrorCode code;
    // What failed: the file, the step and the reason; OK where nothing more is known.
    Status cause;
    // The key of the file that failed where another key than the code's names it (error 4 of
    // a Husky fidoconfig); empty: the code's.
    std::string_view fileKey = {};
    // Where the code's own message would mislead (status 8 for too many areas removed, the
    // fidoconfig's error 4); none: the code's.
    std::optional<Message> message = {};
    // The console's, once the configuration has said it.
    Language language = Language::Deutsch;
};

Message FatalErrorMessage(ErrorCode code);
// The message of `error`: its own, or its code's.
Message FatalErrorMessage(const FatalError& error);

// Prints "ERROR : <code> <message>" in the error's language and flushes.
void ReportFatalError(std::ostream& console, ErrorCode code, Language language = Language::Deutsch);
void ReportFatalError(std::ostream& console, const FatalError& error);

// The line for standard error, in the manner of Unix tools: the program, the file's key in the
// configuration, its path and the reason, and for a relative path the working directory it was
// taken from:
//     tarnvex: SQUISHCFG D:\SQUISH\SQUISH.CFG: No such file or directory (working directory /bbs)
// Empty when the error knows no cause.
std::string FatalErrorCauseLine(const FatalError& error, std::string_view workingDirectory,
                                bool pathIsAbsolute);

}  // namespace tarnvex
