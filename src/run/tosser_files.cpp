#include "run/tosser_files.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <variant>

#include "platform/files.h"
#include "platform/native.h"
#include "run/inputs.h"

namespace tarnvex {

FileOpener InputOpener(std::vector<std::string>& opened, std::vector<Warning>& notes) {
    return [&opened, &notes](const std::string& written) {
        std::string path = written;
        FindWithSlashes(path, notes);
        opened.push_back(path);
        auto stream = std::make_unique<InputFile>();
        const Status status = OpenInputFile(path, *stream);
        if (!status) return OpenedFile{nullptr, status};
        return OpenedFile{std::move(stream), {}};
    };
}

FidoconfigRead ReadFidoconfigFile(const Settings& settings) {
    FidoconfigRead read;
    if (settings.fidoconfigPath.empty()) return read;
    FidoconfigOptions options;
    options.os = SystemName();
    options.pathSeparator = PathSeparator();
    options.environment = [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    read.result.emplace(
        Fidoconfig::Read(settings.fidoconfigPath, InputOpener(read.files, read.notes), options));
    return read;
}

SquishRead ReadSquishFile(const Settings& settings) {
    SquishRead squish;
    if (!settings.fidoconfigPath.empty()) return squish;
    squish.read = ReadInputFile(
        settings.tosserConfigPath,
        // The lines with tabs are wanted by the console as well as the log's findings.
        [&](std::istream& stream) {
            return TosserIndex::Read(stream, true, settings.tosserConfigPath,
                                     InputOpener(squish.files, squish.notes));
        },
        squish.status);
    return squish;
}

Fidoconfig TakeFidoconfig(FidoconfigRead& read, Reporter& reporter) {
    FidoconfigResult& result = *read.result;
    if (const auto* error = std::get_if<IncludeError>(&result)) {
        // Before the error: a line misread may be why an include fails.
        for (const Warning& warning : error->warnings)
            reporter.Warn(warning);
        Fail(reporter.report, FatalError{ErrorCode::TosserConfigNotFound, error->status,
                                         kFidoconfigKey, kFidoconfigNotFound});
    }
    Fidoconfig fidoconfig = std::move(std::get<Fidoconfig>(result));
    for (const Warning& warning : fidoconfig.Warnings())
        reporter.Warn(warning);
    return fidoconfig;
}

}  // namespace tarnvex
