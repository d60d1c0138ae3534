/*
 * Reads the tosser's configuration with its includes and repeats the read when a file changed
 * under it. ReadFidoconfigFile and ReadSquishFile both give ReadWhenQuiet a callback that drops
 * the last attempt's results and reads anew, while InputOpener records the name and stamp of what
 * is opened. With a fidoconfig path set, ReadSquishFile reads nothing. Failures are kept in the
 * returned structs; TakeFidoconfig later turns a fidoconfig's into a fatal error.
 */
#include "run/tosser_files.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <variant>

#include "common/text.h"
#include "platform/files.h"
#include "platform/native.h"
#include "run/inputs.h"

namespace tarnvex {
namespace {

// Files that never held still: the tosser's error, as a file that cannot be read to its end.
Status KeptChanging(const std::string& path) {
    std::string reason = "changed while read, ";
    AppendDecimal(reason, kTosserReadAttempts);
    reason += " times in a row";
    return Status::Failure(path, "read", std::move(reason));
}

void ReadFidoconfigOnce(const Settings& settings, FidoconfigRead& read, FileStamps& stamps) {
    read.result.emplace(Fidoconfig::Read(settings.fidoconfigPath,
                                         InputOpener(read.files, read.notes, &stamps),
                                         FidoconfigOptionsHere()));
}

}  // namespace

FidoconfigOptions FidoconfigOptionsHere() {
    FidoconfigOptions options;
    options.os = SystemName();
    options.pathSeparator = PathSeparator();
    // The name is copied because getenv needs a terminating zero, which a string_view does not
    // promise. An unset variable gives nullopt, one set to nothing an empty string.
    options.environment = [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    return options;
}

QuietCheck CheckQuiet(const FileStamps& opened, const std::vector<FileStamp>& now,
                      std::int64_t clock) {
    QuietCheck check;
    std::int64_t newest = 0;
    for (std::size_t i = 0; i < opened.size(); ++i) {
        // `now` must be in the order of `opened`; a stamp missing from its end counts as a change.
        if (i >= now.size() || now[i] != opened[i].second) {
            check.changed = true;
            return check;
        }
        if (now[i].exists) newest = std::max(newest, now[i].modified);
    }
    // A clock behind the file's (a network drive) waits no longer than a quiet file would.
    check.wait =
        std::min(kQuietNanoseconds, std::max<std::int64_t>(0, newest + kQuietNanoseconds - clock));
    return check;
}

QuietClock SystemQuietClock() {
    // The clock has to share the scale of the files' modification times, since CheckQuiet
    // subtracts one from the other.
    return QuietClock{FileClockNow, [](std::int64_t wait) {
                          std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
                      }};
}

bool ReadWhenQuiet(const std::function<void(FileStamps&)>& read, const QuietClock& clock) {
    FileStamps opened;
    std::vector<FileStamp> now;
    const auto stampAgain = [&] {
        now.clear();
        for (const auto& file : opened)
            now.push_back(StampFile(file.first));
    };
    // Once a file changed under the read, someone is writing: a read then stands only after the
    // files were quiet for a while. A run that saw no change never waits.
    bool writing = false;
    for (int attempt = 1; attempt <= kTosserReadAttempts; ++attempt) {
        // Each attempt may open other files than the last, for instance when an include line was
        // added, so old stamps must go.
        opened.clear();
        read(opened);
        stampAgain();
        const QuietCheck check = CheckQuiet(opened, now, clock.now());
        // Tries again without a pause; `writing` stays set, so a later unchanged read has to pass
        // the wait below.
        if (check.changed) {
            writing = true;
            continue;
        }
        if (!writing) return true;
        if (check.wait > 0) clock.sleep(check.wait);
        // A write may have come during the sleep. If so, this attempt is lost and the next one
        // reads again; if not, the read already made stands.
        stampAgain();
        if (!CheckQuiet(opened, now, clock.now()).changed) return true;
    }
    return false;
}

FileOpener InputOpener(std::vector<std::string>& opened, std::vector<Warning>& notes,
                       FileStamps* stamps) {
    return [&opened, &notes, stamps](const std::string& written) {
        std::string path = written;
        FindWithSlashes(path, notes);
        // Noted before the open, so that a file that fails to open is listed too.
        opened.push_back(path);
        // The stamp comes before the open: a write between the two then shows as a change
        // afterwards, where a later stamp would hide it.
        if (stamps != nullptr) stamps->emplace_back(path, StampFile(path));
        auto stream = std::make_unique<InputFile>();
        const Status status = OpenInputFile(path, *stream);
        if (!status) return OpenedFile{nullptr, status};
        return OpenedFile{std::move(stream), {}};
    };
}

FidoconfigRead ReadFidoconfigFile(const Settings& settings) {
    FidoconfigRead read;
    if (settings.fidoconfigPath.empty()) return read;
    const bool quiet = ReadWhenQuiet(
        [&](FileStamps& stamps) {
            // Without clearing, names and notes of a dropped attempt would stay beside the new
            // ones.
            read.result.reset();
            read.files.clear();
            read.notes.clear();
            ReadFidoconfigOnce(settings, read, stamps);
        },
        SystemQuietClock());
    // Replaces whatever the last attempt gave, even a complete result, with a read error that
    // TakeFidoconfig reports like other failed files.
    if (!quiet) {
        IncludeError error;
        error.kind = IncludeError::Kind::ReadFailed;
        error.file = settings.fidoconfigPath;
        error.status = KeptChanging(settings.fidoconfigPath);
        read.result.emplace(std::move(error));
    }
    return read;
}

SquishRead ReadSquishFile(const Settings& settings) {
    SquishRead squish;
    if (!settings.fidoconfigPath.empty()) return squish;
    const bool quiet = ReadWhenQuiet(
        [&](FileStamps& stamps) {
            squish.read.reset();
            squish.status = Status();
            squish.files.clear();
            squish.notes.clear();
            // ReadInputFile opens this file itself, not through InputOpener, so it has to be
            // stamped here for a change in it to be noticed.
            stamps.emplace_back(settings.tosserConfigPath, StampFile(settings.tosserConfigPath));
            squish.read = ReadInputFile(
                settings.tosserConfigPath,
                // The lines with tabs are wanted by the console as well as the log's findings.
                [&](std::istream& stream) {
                    return TosserIndex::Read(stream, true, settings.tosserConfigPath,
                                             InputOpener(squish.files, squish.notes, &stamps));
                },
                squish.status);
        },
        SystemQuietClock());
    // A failure of the last attempt's own is kept, as it says more than that the files kept
    // changing.
    if (!quiet && squish.status) squish.status = KeptChanging(settings.tosserConfigPath);
    return squish;
}

Fidoconfig TakeFidoconfig(FidoconfigRead& read, Reporter& reporter) {
    // Needs a result, so call it just for a read made with a fidoconfig path. The fidoconfig is
    // moved out below, which makes this good for one call.
    FidoconfigResult& result = *read.result;
    if (const auto* error = std::get_if<IncludeError>(&result)) {
        // Before the error: a line misread may be why an include fails.
        for (const Warning& warning : error->warnings)
            reporter.Warn(warning);
        Fail(reporter.report, FatalError{ErrorCode::TosserConfigNotFound, error->status,
                                         kFidoconfigKey, Message::ErrorFidoconfigNotFound});
    }
    // Fail does not return, so the variant holds a Fidoconfig here.
    Fidoconfig fidoconfig = std::move(std::get<Fidoconfig>(result));
    for (const Warning& warning : fidoconfig.Warnings())
        reporter.Warn(warning);
    return fidoconfig;
}

}  // namespace tarnvex
