#include "run/fatal_error.h"

#include <string>

#include "common/text.h"

namespace tarnvex {

std::string_view FatalErrorMessage(ErrorCode code) {
    switch (code) {
        case ErrorCode::ConfigNotFound:
            return "Konfigurationsdatei nicht gefunden!";
        case ErrorCode::AreaListNotFound:
            return "ZEBCFG nicht gefunden!";
        case ErrorCode::AreaControlNotWritable:
            return "ECHOCTL kann nicht geschrieben werden!";
        case ErrorCode::TosserConfigNotFound:
            return "SQUISHCFG nicht gefunden!";
        case ErrorCode::SystemControlNotFound:
            return "MAXCTL nicht gefunden!";
        case ErrorCode::NoAddresses:
            return "Keine Addressen in Max.Ctl definiert!";
        case ErrorCode::AreaControlWouldBeEmpty:
            return "ECHOCTL bliebe leer - alte Datei bleibt!";
        case ErrorCode::UnknownOption:
            return "Unbekannte Option - Hilfe mit --help!";
        case ErrorCode::AreaControlOfAnotherKind:
            return "ECHOCTL ist eine Datei anderer Art - alte Datei bleibt!";
        case ErrorCode::UnknownFormat:
            return "format unbekannt - nichts geschrieben!";
        case ErrorCode::AreaControlChanged:
            return "ECHOCTL waehrend des Laufs geaendert - neuere Datei bleibt!";
        case ErrorCode::AreaControlLocked:
            return "ECHOCTL von einem anderen Lauf gesperrt - nichts geschrieben!";
        case ErrorCode::ConfigExists:
            return "Konfigurationsdatei gibt es schon - bleibt unveraendert!";
        case ErrorCode::Undefined:
            break;
    }
    return "Nicht definierbarer Fehler!";
}

std::string_view FatalErrorMessage(const FatalError& error) {
    if (!error.message.empty()) return error.message;
    return FatalErrorMessage(error.code);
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
    return {};
}

}  // namespace

std::string FatalErrorCauseLine(const FatalError& error, std::string_view workingDirectory,
                                bool pathIsAbsolute) {
    const Status& cause = error.cause;
    if (cause.Ok()) return {};
    std::string line = "tarnvex: ";
    const std::string_view key = error.fileKey.empty() ? FileKey(error.code) : error.fileKey;
    if (!key.empty()) {
        line += key;
        line += ' ';
    }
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

void ReportFatalError(std::ostream& console, ErrorCode code) {
    ReportFatalError(console, FatalError{code, {}});
}

void ReportFatalError(std::ostream& console, const FatalError& error) {
    console << "ERROR : " << static_cast<int>(error.code) << ' ' << FatalErrorMessage(error)
            << '\n';
    console.flush();
}

}  // namespace tarnvex
