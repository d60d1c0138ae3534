#include "run/fatal_error.h"

#include <string>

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
        case ErrorCode::Undefined:
            break;
    }
    return "Nicht definierbarer Fehler!";
}

void ReportFatalError(std::ostream& console, ErrorCode code) {
    console << "ERROR : " << static_cast<int>(code) << ' ' << FatalErrorMessage(code) << '\n';
    console.flush();
}

}  // namespace tarnvex
