// The program's single fatal error path: a numbered error line, and the number as exit status.
#pragma once

#include <ostream>
#include <string_view>

namespace tarnvex {

// Any other value is allowed too; it prints the message for undefined errors.
enum class ErrorCode : int {
    ConfigNotFound = 1,
    AreaListNotFound = 2,
    AreaControlNotWritable = 3,
    TosserConfigNotFound = 4,
    SystemControlNotFound = 5,
    NoAddresses = 6,
};

// Thrown by whoever finds the run cannot go on; caught once, in main.
struct FatalError {
    ErrorCode code;
};

std::string_view FatalErrorMessage(ErrorCode code);

// Prints "ERROR : <code> <message>" and flushes.
void ReportFatalError(std::ostream& console, ErrorCode code);

}  // namespace tarnvex
