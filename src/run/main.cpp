/*
 * Hands the arguments to Run and returns its status; a fatal error, exhausted memory or another
 * standard exception is reported on both standard output and standard error, and its code becomes
 * the exit status.
 */
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "common/status.h"
#include "platform/native.h"
#include "platform/process.h"
#include "run/fatal_error.h"
#include "run/run.h"

int main(int argc, char** argv) {
    tarnvex::PrepareProcess();
    const std::vector<std::string> arguments(argv, argv + argc);
    // Filled by the handlers and reported once below; the code stays Undefined unless a FatalError
    // brings its own.
    tarnvex::FatalError error{tarnvex::ErrorCode::Undefined, {}};
    try {
        return tarnvex::Run(arguments, std::cout, tarnvex::StandardOutputIsTerminal());
    } catch (const tarnvex::FatalError& fatal) {
        error = fatal;
    } catch (const std::bad_alloc&) {
        error.cause = tarnvex::Status::Failure({}, {}, "out of memory");
    } catch (const std::exception& exception) {
        error.cause = tarnvex::Status::Failure({}, {}, exception.what());
    }
    tarnvex::ReportFatalError(std::cout, error);
    std::cerr << tarnvex::FatalErrorCauseLine(error, tarnvex::WorkingDirectory(),
                                              tarnvex::IsAbsolutePath(error.cause.Path()));
    std::cerr.flush();
    return static_cast<int>(error.code);
}
