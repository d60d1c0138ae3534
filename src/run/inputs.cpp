/*
 * Settles which files the settings' paths mean, and finds the input that a path to be written
 * would replace. The Find functions change paths in place and leave a note in `notes`, so they
 * have to run before Inputs collects the paths. Inputs ties each path to its key, and InputAt
 * compares one path with that list by file identity rather than by spelling. The list refers to
 * the strings of the settings and of `fidoconfigFiles` without copying them, so both must outlive
 * it unchanged.
 */
#include "run/inputs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/text.h"
#include "platform/files.h"
#include "platform/native.h"
#include "run/fatal_error.h"

namespace tarnvex {
namespace {

// Whether writing `path` would write over the file `other` names: the same regular file, also
// through links, or while neither exists yet the same name.
bool WouldOverwrite(const std::string& path, const std::string& other) {
    const std::optional<FileId> written = IdentifyFile(path);
    const std::optional<FileId> read = IdentifyFile(other);
    // One device given for both, such as /dev/null, is no match: writing there replaces no file.
    if (written && read) return *written == *read && written->regular;
    // Where just one of the two exists they cannot be the same file, so names count only when both
    // are missing.
    return !written && !read && SameNewFile(path, other);
}

bool HasDriveLetter(std::string_view path) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return path.size() >= 2 && letter(path[0]) && path[1] == ':';
}

// A path in a message, its tabs and control characters shown.
std::string Shown(std::string_view path) {
    std::string shown;
    AppendShowingTabs(shown, path);
    return shown;
}

}  // namespace

void FindInAnotherCase(std::string& path, std::vector<Warning>& notes) {
    std::vector<std::string> found = FilesInAnotherCase(path);
    // Two candidates, say Areas.bbs and AREAS.BBS for areas.bbs, leave the path as written:
    // nothing here could choose between them.
    if (found.size() != 1) return;
    // Before the move below, which takes the text out of `found[0]`.
    notes.push_back(Warning::Said(WarningKind::InputInAnotherCase, Message::ReadInstead,
                                  {Shown(path), Shown(found[0])}, path));
    path = std::move(found[0]);
}

void FindWithSlashes(std::string& path, std::vector<Warning>& notes) {
    if (PathSeparator() != '/' || path.find('\\') == std::string::npos) return;
    if (HasDriveLetter(path)) return;
    // A backslash is a legal character in a name where '/' separates, so a file that has the name
    // as written comes first.
    if (IdentifyFile(path)) return;
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // For msg\AREAS.BBS this tries msg/AREAS.BBS, then a single msg/areas.bbs; either way one note
    // leads from the path as written to the file found.
    if (!IdentifyFile(slashed)) {
        std::vector<std::string> found = FilesInAnotherCase(slashed);
        if (found.size() != 1) return;
        slashed = std::move(found[0]);
    }
    notes.push_back(Warning::Said(WarningKind::PathSlashed, Message::ReadInstead,
                                  {Shown(path), Shown(slashed)}, path));
    path = std::move(slashed);
}

void FindFilesInAnotherCase(Settings& settings, std::vector<Warning>& notes) {
    FindInAnotherCase(settings.systemControlPath, notes);
    if (settings.areaList == AreaListSource::Zebverw) {
        FindInAnotherCase(settings.areaListPath, notes);
    }
    // Both operands are lvalues of one type, so the call changes the chosen setting itself and not
    // a copy.
    FindInAnotherCase(
        settings.fidoconfigPath.empty() ? settings.tosserConfigPath : settings.fidoconfigPath,
        notes);
    for (std::string& path : settings.echolistPaths)
        FindInAnotherCase(path, notes);
    const std::vector<std::string> others = FilesInAnotherCase(settings.areaControlPath);
    if (others.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i > 0) names += ", ";
        AppendShowingTabs(names, others[i]);
    }
    notes.push_back(Warning::Said(
        WarningKind::OutputInAnotherCase,
        others.size() == 1 ? Message::WrittenBesideOne : Message::WrittenBesideMany,
        {Shown(settings.areaControlPath), std::move(names)}, settings.areaControlPath));
}

std::vector<NamedInput> Inputs(const Settings& settings,
                               const std::vector<std::string>& fidoconfigFiles) {
    // Also those this run does not read: the next run may. A system whose list is SQUISH.CFG
    // has no area manager, and its ZEBCFG names nothing.
    std::vector<NamedInput> inputs = {{kConfigFileKey, settings.configPath},
                                      {kSystemControlKey, settings.systemControlPath}};
    if (settings.areaList != AreaListSource::Squish)
        inputs.push_back({kAreaListKey, settings.areaListPath});
    inputs.push_back({kTosserConfigKey, settings.tosserConfigPath});
    if (!settings.fidoconfigPath.empty())
        inputs.push_back({kFidoconfigKey, settings.fidoconfigPath});
    if (!settings.maximusNgPath.empty()) {
        // Pointers, because a list of strings would hold copies, and the references kept in
        // `inputs` would dangle after the loop.
        for (const std::string* path :
             {&settings.ngSystemPath, &settings.ngMatrixPath, &settings.ngAccessPath})
            inputs.push_back({kNgSystemKey, *path});
    }
    for (const std::string& file : settings.echolistPaths)
        inputs.push_back({kEcholistKey, file});
    for (const std::string& file : fidoconfigFiles)
        inputs.push_back({kFidoconfigIncludeKey, file});
    return inputs;
}

// The first match wins, so a file that two keys name is reported under the earlier one. The result
// points into `inputs` and is valid only as long as that vector.
const NamedInput* InputAt(const std::vector<NamedInput>& inputs, const std::string& path) {
    for (const NamedInput& input : inputs) {
        if (WouldOverwrite(path, input.path)) return &input;
    }
    return nullptr;
}

}  // namespace tarnvex
