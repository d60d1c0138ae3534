// One run of the converter, from the banner to the final line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnvex {

// `arguments` holds the program's name first. Returns the exit status of a complete run;
// throws FatalError when the run cannot go on.
int Run(const std::vector<std::string>& arguments, std::ostream& console);

// The configuration path named by the first argument that begins with -v or -V, if any.
bool ConfigPathFromArguments(const std::vector<std::string>& arguments, std::string& configPath);

}  // namespace tarnvex
