// What each platform implements (in *_posix.cpp and *_windows.cpp, chosen by the build), below
// the policy that src/platform's shared files write once. For src/platform's own use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace tarnvex {

// Asked through the same narrow calls that open the files, so that a name in the system's code
// page is looked up as the very bytes the configuration holds.
bool IsDirectory(const std::string& name);

// Whether the runner may create a file in `folder` (empty: the current one), as far as the
// system tells without creating one; else the failure that creating `target` there gives.
Status CheckCreationIn(const std::string& folder, const std::string& target);

// A descriptor on POSIX, a HANDLE on Windows.
using NativeFile = std::intptr_t;
// Also the value of Windows' INVALID_HANDLE_VALUE.
constexpr NativeFile kNoFile = -1;

// Opens `name` for reading without waiting for a writer to come; `waits` becomes true where a
// read may wait for data without end (a FIFO, a device; on Windows a pipe). -1 with errno set
// at a failure. A descriptor of POSIX, or of the C runtime on Windows.
int OpenForReading(const std::string& name, bool& waits);
// Reads up to `size` bytes: their count, 0 at the end, -1 with errno set at a failure, which
// is kInputSilent where `waits` and no data came for `waitMilliseconds`.
std::int64_t ReadInput(int descriptor, char* data, std::size_t size, bool waits,
                       int waitMilliseconds);
void CloseInput(int descriptor);
// Moves a file's position as lseek does (`whence` SEEK_SET, SEEK_CUR or SEEK_END): the new
// position, or -1 with errno set.
std::int64_t SeekInput(int descriptor, std::int64_t offset, int whence);

constexpr std::string_view kTemporaryInfix = ".tmp";
// Said when a write took nothing and gave no error.
constexpr const char* kNothingWritten = "nothing written";

// True for `<base>.tmp` and six digits: the names this program gives its temporary files, and
// no other, since the cleanup must not take a file of the sysop's for one of them.
bool IsTemporaryName(std::string_view name, std::string_view base);

// Whether two names in one folder name one file: the same bytes, or on Windows, whose file
// systems find a name in any case, the same but for the case of ASCII letters.
bool NamesMatch(std::string_view a, std::string_view b);

// The characters that end a directory name in a path.
std::string_view PathSeparators();

// The directory part of `path` with its separator, empty for a bare name.
std::string DirectoryPrefix(const std::string& path);

// What the target's name stands for before the run.
struct ExistingTarget {
    bool file = false;        // a regular file, which the temporary file is to replace
    std::uint32_t owner = 0;  // that file's owner, group and permission bits (POSIX)
    std::uint32_t group = 0;
    std::uint32_t mode = 0;
};

// True where a file held open can be neither renamed nor removed (Windows, which holds it
// without sharing): it is closed first. Elsewhere it stays open, and locked, until its
// temporary name is gone.
bool ClosesBeforeRenaming();

// Where a file to be written lies: the folder as the walk to it reached it, and the file's name
// there. Every step on the file goes through that folder, so that nobody can swap a folder on
// the way once it was checked.
struct FilePlace {
    NativeFile folder = kNoFile;  // its descriptor on POSIX, held until ReleasePlace
    std::vector<NativeFile> way;  // on Windows, each folder on the way, held likewise
    std::string folderPath;       // the folder as a path, with its separator; empty for "."
    std::string name;             // the file's name in the folder, which is no link
};

// The path of a file in `place`'s folder, for messages and where the system wants a path.
std::string PathIn(const FilePlace& place, const std::string& name);

// Walks `path` a part at a time, following symbolic links as an open would, the last part
// included, so that a dangling link gets the file it names and stays a link. A link that
// MayFollowLink refuses (on Windows: not the runner's, SYSTEM's or the administrators'),
// wherever it is on the way, is a failure that names it and its owner.
// A folder that cannot be opened on the way fails with `step` (what the caller's open is). The
// walk from a relative path starts at the working directory.
Status ReachFile(const std::string& path, const char* step, FilePlace& place);
void ReleasePlace(FilePlace& place);

// Only the runner's own links and root's are followed: anyone else's, in whatever folder, could
// steer a run, root's above all, onto a file of their choice, and the kernel's protection of
// shared folders such as /tmp does not reach a folder a stranger made inside one.
bool MayFollowLink(std::uint32_t linkOwner, std::uint32_t runner);

// Looks at what `place` names. The null device is opened for writing in place into `direct`;
// anything else but a regular file or nothing (a directory, a FIFO, another device) is a
// failure, and nothing is opened that could block the run.
Status InspectTarget(const FilePlace& place, ExistingTarget& existing, NativeFile& direct);

// Opens the file at `place` for appending, creating a file that is not there. As for the
// target above, only a regular file or the null device, and without waiting.
Status OpenForAppending(const FilePlace& place, NativeFile& file);

// Removes the temporary files of `place`'s file left by runs that died: those that no run holds.
void RemoveStrayTemporaries(const FilePlace& place);

// One attempt to create the temporary file `name` in `place`'s folder exclusively and to lock it.
struct Creation {
    NativeFile file = kNoFile;  // the file, when it is ours
    bool nameTaken = false;     // else: true when another file has the name, worth a retry
    Status status;              // and why
};
Creation CreateTemporary(const FilePlace& place, const std::string& name,
                         const std::string& target);

// Gives the new file the old one's owner and group (where permitted, else the group alone) and
// permission bits, or the permission bits of a file created in place, where the move into place
// does not give them. Until then it is readable and writable by the runner alone.
Status GiveFinalAttributes(NativeFile file, const ExistingTarget& existing,
                           const std::string& target);

// The failures of these name `target`, the file the user knows, not a temporary name.
Status WriteAll(NativeFile file, std::string_view data, const std::string& target);
Status SyncFile(NativeFile file, const std::string& target);
Status CloseFile(NativeFile file, const std::string& target);
// Puts the temporary file `temporary` of `place`'s folder in the place of its file;
// `replacesFile` when a regular file is there.
Status MoveIntoPlace(const FilePlace& place, const std::string& temporary,
                     const std::string& target, bool replacesFile);

// Makes a completed move in `place`'s folder durable, where the system needs more for that.
void SyncFolder(const FilePlace& place);
// Removes the temporary file `name` of `place`'s folder; there is nothing to do when that fails.
void RemoveFile(const FilePlace& place, const std::string& name);

// One attempt at the lock of the area file `target` (links resolved): on POSIX its folder,
// locked with flock through a descriptor of it; on Windows the file `<target>.lock`, held open
// without sharing and removed by the system when it is closed, also when the run dies. Either
// way the system lets go of a lock whose run ended. `place` names what is locked.
enum class LockAttempt : std::uint8_t { Taken, Held, Failed };
LockAttempt TryAreaLock(const std::string& target, NativeFile& file, std::string& place,
                        Status& status);
void ReleaseAreaLock(NativeFile file);

}  // namespace tarnvex
