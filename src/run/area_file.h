// The area file's checks around the run: its lock, what it held when read, the kind of file it
// is, the old file a merging format reads whole and the one the change report compares with, and
// the old file kept where the new one would lose its blocks.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/messages.h"
#include "common/status.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "formats/read_back.h"
#include "platform/area_lock.h"
#include "platform/file_state.h"
#include "run/setup.h"

namespace tarnvex {

// The file a merging format replaces, read whole and split into its parts; a missing file is
// an empty one. A file whose parts cannot be told apart is error 3, one of Maximus 2 or 3 blocks
// error 10: the old file stays.
struct MergeFile {
    ReadBackFile bytes;
    OldAreaFile old;
    FileState state;  // what was read, for AreaFileUnchanged
};
std::unique_ptr<MergeFile> ReadMergeFile(const Settings& settings, const AreaFormat& format,
                                         Reporter& reporter);
// Once the writer is made, which took what it needs of the record: its bytes are not held
// through the night.
void DropMergeRecord(MergeFile& merge);

// The area file of a format that does not merge, as the run finds it before it reads it for
// the change report: error 10 where it holds NG's tables, which the format would replace by
// blocks; error 3 where it cannot be read.
FileState ReadAreaFileState(const Settings& settings, const AreaFormat& format, Reporter& reporter);

// Whether the area file is still the one the run read (`read`: the same file with the same
// bytes, or still none); error 3 where it cannot be read.
bool AreaFileUnchanged(const Settings& settings, const FileState& read, Reporter& reporter);

// The lock that keeps another run off the area file until this one has replaced it, waited for
// up to 60 s (`TARNVEX_LOCK_WAIT` seconds where set, for the tests). Taken before the log
// begins, so that two runs' logs do not interleave either.
AreaLock::Outcome TakeAreaLock(const Settings& settings, AreaLock& lock, Status& status);

// What the run says of the lock: error 13 where another run held it beyond the wait. Where the
// system gives no lock the log says so, and the run goes on without one: the check before the
// commit still sees a run beside it.
void ReportAreaLock(const Settings& settings, const AreaLock& lock, AreaLock::Outcome outcome,
                    const Status& status, Reporter& reporter);

// Whether the area control file a run would replace holds blocks of either format; a missing
// file, one that is no regular file or cannot be read holds none.
bool AreaControlHoldsBlocks(const std::string& path);

// Ends the run with the old area control file kept, status 8: the console hears `why` (the
// reasons areas were left out) first, the log and standard error `reason`; `message` replaces
// the error line's own where given.
[[noreturn]] void KeepOldAreaControlFile(Reporter& reporter, const Settings& settings,
                                         std::string why, std::string reason,
                                         std::optional<Message> message = {});

// The area control file a run replaces, opened for the change report; or why there is nothing
// to compare: missing, no regular file, not to be opened.
struct OldAreaControl {
    std::unique_ptr<std::istream> stream;
    std::string problem;
    bool unreadable = false;  // it is there, a regular file, and cannot be opened
};
OldAreaControl OpenOldAreaControlFile(const std::string& path, Language language);

}  // namespace tarnvex
