// The run's input files: found under another case where the name misses, and named by their keys,
// so that no output takes the place of one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/warning.h"
#include "config/settings.h"

namespace tarnvex {

// Where the file `path` names does not exist and exactly one file of its folder has its name in
// another case, `path` becomes that one's, with a note naming both.
void FindInAnotherCase(std::string& path, std::vector<Warning>& notes);

// Where '/' separates and the file a tosser's `path` names with backslashes (Squish's DOS form)
// does not exist, `path` becomes the same with '/' for each '\\', or that one's single name in
// another case, with a note naming both. A drive letter stays as written: no folder here has it.
void FindWithSlashes(std::string& path, std::vector<Warning>& notes);

// FindInAnotherCase for every input the settings name, before anything compares them or opens
// one. The area file keeps its name: a missing one beside one in another case is a warning.
void FindFilesInAnotherCase(Settings& settings, std::vector<Warning>& notes);

// The files the run reads, by the names TARNVEX.CFG gives their keys.
struct NamedInput {
    std::string_view key;
    const std::string& path;
};

// Every file a key names, read in this run or not, and the fidoconfig's includes.
std::vector<NamedInput> Inputs(const Settings& settings,
                               const std::vector<std::string>& fidoconfigFiles);

// The input that writing `path` would write over, if any: the same regular file, also through
// links, or while neither exists yet the same name.
const NamedInput* InputAt(const std::vector<NamedInput>& inputs, const std::string& path);

}  // namespace tarnvex
