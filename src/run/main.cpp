#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "run/fatal_error.h"
#include "run/run.h"

namespace {

// Reported for what no numbered error covers, such as memory running out: the run still ends
// with an error line and its status instead of an abort, and the old area control file stays.
constexpr tarnvex::ErrorCode kUndefinedError = static_cast<tarnvex::ErrorCode>(7);

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    tarnvex::ErrorCode code;
    try {
        return tarnvex::Run(arguments, std::cout);
    } catch (const tarnvex::FatalError& error) {
        code = error.code;
    } catch (const std::exception&) {
        code = kUndefinedError;
    }
    tarnvex::ReportFatalError(std::cout, code);
    return static_cast<int>(code);
}
