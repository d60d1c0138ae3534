/*
 * Decides whether the area file may be replaced, and reads from it what later steps need. A
 * merging format goes through ReadMergeFile, which keeps the whole file in memory; the others go
 * through ReadAreaFileState, which passes the bytes to the format's scan in pieces. Both leave a
 * FileState, which AreaFileUnchanged later compares with a fresh one. Trouble that must keep the
 * old file ends in Fail, which does not come back. A lock the system cannot give, or an old file
 * that cannot be opened for the change report, lets the run go on.
 */
#include "run/area_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "common/codepage.h"
#include "common/text.h"
#include "platform/files.h"

namespace tarnvex {
namespace {

// The test hook that shortens the wait for another run's lock: seconds.
constexpr const char* kLockWaitVariable = "TARNVEX_LOCK_WAIT";

// Whole seconds are clamped before they are multiplied, so the product cannot overflow and the
// variable can shorten the wait but not lengthen it. With a limit of 60000 ms, "5" gives 5000,
// "90" gives 60000 and "0" gives 0.
int LockWaitMilliseconds() {
    const char* seconds = std::getenv(kLockWaitVariable);
    if (seconds == nullptr) return kAreaLockWaitMilliseconds;
    return std::clamp(ParseDecimal(seconds), 0, kAreaLockWaitMilliseconds / 1000) * 1000;
}

// Ends the run with the area file kept, status 10: the console hears `warning` first.
[[noreturn]] void KeepAreaFileOfAnotherKind(Reporter& reporter, const Settings& settings,
                                            const Warning& warning, std::string reason) {
    // Fail does not return, so the console and the log must both have the warning before it is
    // called.
    reporter.ShowOnConsole(warning);
    reporter.report.Warn(warning);
    reason += "; the file stays as it is";
    Fail(reporter.report, ErrorCode::AreaControlOfAnotherKind,
         Status::Failure(settings.areaControlPath, {}, std::move(reason)));
}

}  // namespace

std::unique_ptr<MergeFile> ReadMergeFile(const Settings& settings, const AreaFormat& format,
                                         Reporter& reporter) {
    // A null result means that the format does not merge, so a caller tests the pointer before it
    // uses the parts or drops the record.
    if (!format.merges) return nullptr;
    auto merge = std::make_unique<MergeFile>();
    const std::string& path = settings.areaControlPath;
    const std::optional<FileId> id = IdentifyFile(path);
    // What is no regular file the output refuses in its own words.
    if (!id || !id->regular) {
        // A missing file comes here too. The state is made from the id and no bytes, and `old`
        // stays empty, so the caller gets a valid MergeFile and not null.
        merge->state = StateOfBytes(id, {});
        return merge;
    }
    Status status;
    std::optional<ReadResult<ReadBackFile>> read = ReadInputFile(path, ReadWhole, status);
    // Both are tested before `read->value` is touched: an empty optional has no value, and a merge
    // must not start from a read that failed.
    if (!read || !status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, status);
    // The move comes first, so that the state and the text below are made from the bytes that
    // `merge` keeps, not from the local result that ends with this function.
    merge->bytes = std::move(read->value);
    // The bytes as the file holds them, whatever the merge takes of them.
    merge->state = StateOfBytes(id, merge->bytes.Text());
    // NG refuses a file that begins with a byte-order mark: the new one has none.
    bool byteOrderMark = false;
    // The flag goes on to readOld, since the text alone no longer shows that a mark stood in front
    // of it.
    merge->old.text = WithoutByteOrderMark(merge->bytes.Text(), byteOrderMark);
    // Without its record the file holds no table of this program's but those of tonight's
    // values; with it, its own tables are found where they stand without reading them.
    if (format.recordPath != nullptr) {
        // A record that is missing or no regular file is no error, and readOld then works without
        // one. A record that is there but cannot be opened or read ends the run.
        const std::string recordPath = format.recordPath(path);
        const std::optional<FileId> recordId = IdentifyFile(recordPath);
        if (recordId && recordId->regular) {
            // Read in pieces along the file: its tables there are not held twice.
            InputFile record;
            status = OpenInputFile(recordPath, record);
            if (status) status = format.readRecord(merge->old, record);
            if (!status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, status);
        }
    }
    // Needs the text and the record in `merge->old`, so it comes after both have been filled in.
    OldFileVerdict verdict = format.readOld(merge->old, byteOrderMark, path);
    // The warnings go out before either exit below, so a run that ends here has still reported
    // them.
    for (const Warning& warning : verdict.warnings)
        reporter.Warn(warning);
    // Tested before the failure: a verdict that carries both ends the run with status 10, not 3.
    if (verdict.anotherKind) {
        KeepAreaFileOfAnotherKind(reporter, settings, *verdict.anotherKind,
                                  std::move(verdict.anotherKindReason));
    }
    if (!verdict.failure) {
        Fail(reporter.report, ErrorCode::AreaControlNotWritable, std::move(verdict.failure));
    }
    return merge;
}

// Replaces the record alone; the bytes, the text and the state stay for the writer and for
// AreaFileUnchanged.
void DropMergeRecord(MergeFile& merge) {
    merge.old.record = {};
}

FileState ReadAreaFileState(const Settings& settings, const AreaFormat& format,
                            Reporter& reporter) {
    FileState state;
    // Null where the format has no scan; the file is then read for its state only.
    const std::unique_ptr<OldFileScan> scan =
        format.scanOld != nullptr ? format.scanOld(format.name) : nullptr;
    // One pass serves both ends: ReadFileState forms the state while the lambda feeds the same
    // pieces to the scan, so the verdict and the state speak of the same bytes.
    Status status = ReadFileState(settings.areaControlPath, state, [&scan](std::string_view piece) {
        if (scan) scan->Add(piece);
    });
    if (!status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, std::move(status));
    if (!scan) return state;
    // Finish judges the pieces added so far, so it must wait until the whole file has been read
    // without an error.
    OldFileVerdict verdict = scan->Finish(settings.areaControlPath);
    if (!verdict.anotherKind) return state;
    KeepAreaFileOfAnotherKind(reporter, settings, *verdict.anotherKind,
                              std::move(verdict.anotherKindReason));
}

// Reads the file a second time, without a scan. A file that has appeared or vanished since the
// first read counts as changed, just as one with other bytes does.
bool AreaFileUnchanged(const Settings& settings, const FileState& read, Reporter& reporter) {
    FileState now;
    Status status = ReadFileState(settings.areaControlPath, now);
    if (!status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, std::move(status));
    return now == read;
}

// Hands back the outcome and the status and reports neither, because the log has not begun yet;
// ReportAreaLock takes both afterwards.
AreaLock::Outcome TakeAreaLock(const Settings& settings, AreaLock& lock, Status& status) {
    return lock.Take(settings.areaControlPath, LockWaitMilliseconds(), status);
}

void ReportAreaLock(const Settings& settings, const AreaLock& lock, AreaLock::Outcome outcome,
                    const Status& status, Reporter& reporter) {
    if (outcome == AreaLock::Outcome::Taken) return;
    if (outcome == AreaLock::Outcome::Held) {
        std::string reason = "another run of TARNVEX holds the lock on ";
        reason += lock.Place();
        reason += " for more than ";
        // The wait is worked out again from the environment and shown in seconds: 60000 ms becomes
        // 60.
        AppendDecimal(reason, LockWaitMilliseconds() / 1000);
        reason += " s";
        Fail(reporter.report, ErrorCode::AreaControlLocked,
             Status::Failure(settings.areaControlPath, {}, std::move(reason)));
    }
    // A file system without locks would say so every night: the log alone hears it.
    std::string why;
    AppendShowingTabs(why, status.ToString());
    Warning warning(WarningKind::AreaFileUnlocked, Say(settings.language, Message::NoLock, {why}),
                    {});
    warning.file = settings.areaControlPath;
    reporter.report.Warn(warning);
}

bool AreaControlHoldsBlocks(const std::string& path) {
    const std::optional<FileId> id = IdentifyFile(path);
    if (!id || !id->regular) return false;
    InputFile stream;
    if (!OpenInputFile(path, stream)) return false;
    return HoldsAreaBlocks(stream);
}

// Passes a whole FatalError to Fail, the form that can carry `message`. The empty field before it
// leaves the file's key to the error code.
void KeepOldAreaControlFile(Reporter& reporter, const Settings& settings, std::string why,
                            std::string reason, std::optional<Message> message) {
    reporter.ShowOnConsole(Warning(WarningKind::AreaControlKept, std::move(why), {}));
    Fail(reporter.report,
         FatalError{ErrorCode::AreaControlWouldBeEmpty,
                    Status::Failure(settings.areaControlPath, {}, std::move(reason)),
                    {},
                    message});
}

// Nothing here ends the run: a return sets either `problem` or `stream`, so a caller can test the
// stream and show the problem where there is none.
OldAreaControl OpenOldAreaControlFile(const std::string& path, Language language) {
    OldAreaControl old;
    const std::optional<FileId> id = IdentifyFile(path);
    if (!id) {
        old.problem = Pattern(language, Message::OldFileMissing);
        return old;
    }
    if (!id->regular) {
        old.problem = Pattern(language, Message::OldFileNotRegular);
        return old;
    }
    auto stream = std::make_unique<InputFile>();
    if (const Status status = OpenInputFile(path, *stream); !status) {
        old.problem = Say(language, Message::OldFileUnreadable, {status.Reason()});
        old.unreadable = true;
        return old;
    }
    // Handed over only after the open has succeeded, so a stream in the result is an open one.
    old.stream = std::move(stream);
    return old;
}

}  // namespace tarnvex
