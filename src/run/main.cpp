#include <iostream>
#include <string>
#include <vector>

#include "run/fatal_error.h"
#include "run/run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    try {
        return tarnvex::Run(arguments, std::cout);
    } catch (const tarnvex::FatalError& error) {
        tarnvex::ReportFatalError(std::cout, error.code);
        return static_cast<int>(error.code);
    }
}
