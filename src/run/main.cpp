#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/process.h"
#include "run/fatal_error.h"
#include "run/run.h"

int main(int argc, char** argv) {
    tarnvex::PrepareProcess();
    const std::vector<std::string> arguments(argv, argv + argc);
    tarnvex::ErrorCode code;
    try {
        return tarnvex::Run(arguments, std::cout);
    } catch (const tarnvex::FatalError& error) {
        code = error.code;
    } catch (const std::exception&) {
        code = tarnvex::ErrorCode::Undefined;
    }
    tarnvex::ReportFatalError(std::cout, code);
    return static_cast<int>(code);
}
