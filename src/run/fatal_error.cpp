/*
 * Turns an error into the two texts of a failed run: the numbered line for the console and the
 * cause line for standard error. Each starts from the error code through a switch, one to a
 * message and the other to a file key, and a FatalError can override either with a value of its
 * own. FatalErrorCauseLine only builds its string, while ReportFatalError writes and flushes.
 */
#include "run/fatal_error.h"

#include <string>

#include "common/text.h"

namespace tarnvex {

Message FatalErrorMessage(ErrorCode code) {
    // Has no default branch, so that a compiler that checks switches over enums can point out a
    // new code without a message. A value outside the enum ends at ErrorUndefined below.
    switch (code) {
        case ErrorCode::ConfigNotFound:
            return Message::ErrorConfigNotFound;
        case ErrorCode::AreaListNotFound:
            return Message::ErrorAreaListNotFound;
        case ErrorCode::AreaControlNotWritable:
            return Message::ErrorAreaControlNotWritable;
        case ErrorCode::TosserConfigNotFound:
            return Message::ErrorTosserConfigNotFound;
        case ErrorCode::SystemControlNotFound:
            return Message::ErrorSystemControlNotFound;
        case ErrorCode::NoAddresses:
            return Message::ErrorNoAddresses;
        case ErrorCode::AreaControlWouldBeEmpty:
            return Message::ErrorAreaControlWouldBeEmpty;
        case ErrorCode::UnknownOption:
            return Message::ErrorUnknownOption;
        case ErrorCode::AreaControlOfAnotherKind:
            return Message::ErrorAreaControlOfAnotherKind;
        case ErrorCode::UnknownFormat:
            return Message::ErrorUnknownFormat;
        case ErrorCode::AreaControlChanged:
            return Message::ErrorAreaControlChanged;
        case ErrorCode::AreaControlLocked:
            return Message::ErrorAreaControlLocked;
        case ErrorCode::ConfigExists:
            return Message::ErrorConfigExists;
        case ErrorCode::Undefined:
            break;
    }
    return Message::ErrorUndefined;
}

Message FatalErrorMessage(const FatalError& error) {
    return error.message ? *error.message : FatalErrorMessage(error.code);
}

namespace {

// The name under which TARNVEX.CFG knows the file of each error.
std::string_view FileKey(ErrorCode code) {
    switch (code) {
        case ErrorCode::ConfigNotFound:
        case ErrorCode::UnknownFormat:
        case ErrorCode::ConfigExists:
            return kConfigFileKey;
        case ErrorCode::AreaListNotFound:
            return kAreaListKey;
        case ErrorCode::AreaControlNotWritable:
        case ErrorCode::AreaControlWouldBeEmpty:
        case ErrorCode::AreaControlOfAnotherKind:
        case ErrorCode::AreaControlChanged:
        case ErrorCode::AreaControlLocked:
            return kAreaControlKey;
        case ErrorCode::TosserConfigNotFound:
            return kTosserConfigKey;
        case ErrorCode::SystemControlNotFound:
        case ErrorCode::NoAddresses:
            return kSystemControlKey;
        case ErrorCode::UnknownOption:
        case ErrorCode::Undefined:
            break;
    }
    // An empty key tells the cause line that the code stands for no configured file.
    return {};
}

}  // namespace

std::string FatalErrorCauseLine(const FatalError& error, std::string_view workingDirectory,
                                bool pathIsAbsolute) {
    const Status& cause = error.cause;
    if (cause.Ok()) return {};
    std::string line = "tarnvex: ";
    // A key set by the thrower wins, since one code can serve several files: status 3 may concern
    // the configuration file instead of the area file.
    const std::string_view key = error.fileKey.empty() ? FileKey(error.code) : error.fileKey;
    if (!key.empty()) {
        line += key;
        line += ' ';
    }
    // With neither a key nor a path, as for an unknown option without one, the line holds only the
    // program, a step if there is one, and the reason. The empty quotes and the working directory
    // are then left out.
    const bool namesFile = !key.empty() || !cause.Path().empty();
    if (namesFile) {
        // An empty path, as from a bare -v, is shown as such.
        if (cause.Path().empty()) {
            line += "\"\"";
        } else {
            AppendShowingControls(line, cause.Path());
        }
        line += ": ";
    }
    // Opening is what a missing file fails at: the reason alone says enough.
    if (!cause.Step().empty() && cause.Step() != "open") {
        // A failed write would read "tarnvex: ECHOCTL ECHOS.CTL: write: " and then the reason.
        line += cause.Step();
        line += ": ";
    }
    AppendShowingControls(line, cause.Reason());
    if (namesFile && !pathIsAbsolute && !workingDirectory.empty()) {
        line += " (working directory ";
        AppendShowingControls(line, workingDirectory);
        line += ')';
    }
    line += '\n';
    return line;
}

void ReportFatalError(std::ostream& console, ErrorCode code, Language language) {
    // The empty cause is an OK status, for which FatalErrorCauseLine returns an empty string.
    FatalError error{code, {}};
    error.language = language;
    ReportFatalError(console, error);
}

void ReportFatalError(std::ostream& console, const FatalError& error) {
    // The cast is needed because an enum class has no stream output of its own; the number is also
    // the exit status.
    console << "ERROR : " << static_cast<int>(error.code) << ' '
            << Pattern(error.language, FatalErrorMessage(error)) << '\n';
    console.flush();
}

}  // namespace tarnvex
