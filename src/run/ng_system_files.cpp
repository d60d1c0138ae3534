/*
 * Takes the system's addresses, name and path from Maximus NG's TOML files and checks the
 * configured access against NG's levels. ChooseNgPaths has to come first, since it sets the paths
 * that ReadNgSystemFiles opens. ReadNgFile does the reading for all three files, with the parser
 * passed in, so that warnings and failures are treated alike. LeaveAccessToNg removes the earlier
 * access warnings under the same format condition that makes ReadNgSystemFiles give new ones.
 */
#include "run/ng_system_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "bbsfiles/ng_system.h"
#include "bbsfiles/toml_document.h"
#include "common/codepage.h"
#include "common/text.h"
#include "platform/native.h"

namespace tarnvex {
namespace {

// NG's own matrix.toml comes without an address, where NG's guide keeps them in the tosser's
// configuration: the sysop is shown the table that is missing.
constexpr const char* kNoNgAddressReason =
    "no [[address]] table: add the system's address as NG reads it, a line \"[[address]]\" "
    "and below it \"zone = 2\", \"net = 2480\", \"node = 55\", \"point = 0\" with the "
    "system's own numbers";

// One of NG's system files, read and parsed by `parse`; error 5 naming it where it cannot be
// read or NG would not load it.
template <typename Parse>
auto ReadNgFile(const std::string& path, Parse parse, Reporter& reporter) {
    Status status;
    std::optional<ReadResult<ReadBackFile>> read = ReadInputFile(path, ReadWhole, status);
    const auto fail = [&](Status cause) {
        Fail(reporter.report,
             FatalError{ErrorCode::SystemControlNotFound, std::move(cause), kNgSystemKey});
    };
    // Both are tested, since a value alone does not say that the read succeeded. `fail` must not
    // return: `read` is dereferenced next.
    if (!read || !status) fail(std::move(status));
    bool byteOrderMark = false;
    // What `parse` returns must own its strings, because `read` and the file's text end with this
    // function.
    auto parsed = parse(WithoutByteOrderMark(read->value.Text(), byteOrderMark));
    // Put in front so that it is told first; the loop below gives it the file name like the
    // others.
    if (byteOrderMark) parsed.warnings.insert(parsed.warnings.begin(), ByteOrderMarkWarning());
    for (Warning& warning : parsed.warnings) {
        warning.file = path;
        reporter.Warn(warning);
    }
    // After the loop, so that the warnings of a file NG would not load are still heard.
    if (parsed.failure) fail(TomlFailureStatus(*parsed.failure, path));
    return parsed;
}

// Joins with the platform's separator: "/ng" and "security/access_levels.toml" give
// "/ng/security/access_levels.toml", with backslashes between the parts where that is the
// separator. Only `path` is converted; `folder` stays as written, and an empty one adds no
// separator, which keeps the result relative.
std::string BelowFolder(const std::string& folder, std::string_view path) {
    std::string joined = folder;
    if (!joined.empty() && joined.back() != '/' && joined.back() != PathSeparator())
        joined += PathSeparator();
    for (const char c : path)
        joined += c == '/' ? PathSeparator() : c;
    return joined;
}

}  // namespace

void ReadNgSystemFiles(Setup& setup, const AreaFormat& format, Reporter& reporter) {
    Settings& settings = setup.configuration.settings;
    NgSystem system = ReadNgFile(settings.ngSystemPath, ReadNgSystem, reporter);
    NgMatrix matrix = ReadNgFile(settings.ngMatrixPath, ReadNgMatrix, reporter);
    // Read whatever the format is, so an unreadable access file ends the run even where its levels
    // are not used below.
    const NgAccessLevels access = ReadNgFile(settings.ngAccessPath, ReadNgAccessLevels, reporter);
    if (!format.ngAreaFile.empty()) {
        std::vector<std::string> levels;
        for (const NgAccessLevel& level : access.levels) {
            levels.push_back(level.name);
            // An access may be given by a level's name or its alias, so both count as known.
            if (!level.alias.empty()) levels.push_back(level.alias);
        }
        for (const Warning& warning : UnknownAccessWarnings(setup.configuration, levels))
            reporter.Warn(warning);
    }
    // Tested after all three files are read: a file that fails to load is reported before a
    // missing address.
    if (matrix.addresses.empty()) {
        Fail(reporter.report,
             FatalError{ErrorCode::NoAddresses,
                        Status::Failure(settings.ngMatrixPath, {}, kNoNgAddressReason),
                        kNgSystemKey});
    }
    setup.addresses = std::move(matrix.addresses);
    setup.addressOrigin = AddressOrigin{std::string(kNgMatrixFile)};
    // A value the file does not give leaves the setting as it was.
    if (system.systemName) settings.systemName = std::move(*system.systemName);
    if (system.sysPath) settings.ngSysPath = std::move(*system.sysPath);
}

void ChooseNgPaths(Configuration& configuration, const AreaFormat& format) {
    Settings& settings = configuration.settings;
    if (settings.maximusNgPath.empty()) return;
    const std::string config = BelowFolder(settings.maximusNgPath, "config");
    settings.ngSystemPath = BelowFolder(config, kNgSystemFile);
    settings.ngMatrixPath = BelowFolder(config, kNgMatrixFile);
    settings.ngAccessPath = BelowFolder(config, "security/access_levels.toml");
    // Asks whether the key was given, not what `areaControlPath` holds, so a path the sysop named
    // is never replaced here.
    const bool areaFileNamed =
        std::any_of(configuration.paths.begin(), configuration.paths.end(),
                    [](const PathValue& path) { return path.key == "echoctl"; });
    if (!areaFileNamed && !format.ngAreaFile.empty())
        settings.areaControlPath = BelowFolder(config, format.ngAreaFile);
}

void LeaveAccessToNg(const Settings& settings, const AreaFormat& format,
                     std::vector<Warning>& warnings) {
    // With NG but another format the warnings stay, since ReadNgSystemFiles then compares no
    // access with NG's levels.
    if (settings.maximusNgPath.empty() || format.ngAreaFile.empty()) return;
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const Warning& warning) {
                                      return warning.what == WarningKind::UnknownAccess;
                                  }),
                   warnings.end());
}

}  // namespace tarnvex
