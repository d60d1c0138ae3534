// What each platform implements (in *_posix.cpp and *_windows.cpp, chosen by the build), below
// the policy that src/platform's shared files write once. For src/platform's own use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace tarnvex {

// Asked through the same narrow calls that open the files, so that a name in the system's code
// page is looked up as the very bytes the configuration holds.
bool IsDirectory(const std::string& name);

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

// True for `<base>.tmp` and one to six digits: the names this program gives its temporary
// files (older versions left out leading zeros).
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

// Follows symbolic links as an open would, in every part of the path, including a last one
// that names no file yet, so that a dangling link gets the file it names and stays a link. A
// link that MayFollowLink refuses, wherever it is on the way, is a failure. Afterwards no part
// of `path` is a link.
Status ResolveLinks(std::string& path);

// A symbolic link, where it lies and who follows it (POSIX owners and permission bits).
struct LinkPlace {
    std::uint32_t linkOwner = 0;
    std::uint32_t directoryOwner = 0;
    std::uint32_t directoryMode = 0;
    std::uint32_t runner = 0;  // the effective user of the run
};

// In a sticky directory that everyone may write to, such as /tmp, anyone can plant a link;
// the kernel follows one there only when it belongs to the follower or to the directory's
// owner, so that no one steers a run of another user, root above all, onto a file of their
// choice. The same holds for the links followed by ResolveLinks.
bool MayFollowLink(const LinkPlace& place);

// Looks at what `target` names. The null device is opened for writing in place into `direct`;
// anything else but a regular file or nothing (a directory, a FIFO, another device) is a
// failure, and nothing is opened that could block the run.
Status InspectTarget(const std::string& target, ExistingTarget& existing, NativeFile& direct);

// Opens `path`, links resolved, for appending, creating a file that is not there. As for the
// target above, only a regular file or the null device, and without waiting.
Status OpenForAppending(const std::string& path, NativeFile& file);

// Removes the temporary files of `target` left by runs that died: those that no run holds.
void RemoveStrayTemporaries(const std::string& target);

// One attempt to create the temporary file `name` exclusively and to lock it.
struct Creation {
    NativeFile file = kNoFile;  // the file, when it is ours
    bool nameTaken = false;     // else: true when another file has the name, worth a retry
    Status status;              // and why
};
Creation CreateTemporary(const std::string& name, const std::string& target);

// Gives the new file the old one's owner and group (where permitted, else the group alone) and
// permission bits, or the permission bits of a file created in place, where the move into place
// does not give them. Until then it is readable and writable by the runner alone.
Status GiveFinalAttributes(NativeFile file, const ExistingTarget& existing,
                           const std::string& target);

// The failures of these name `target`, the file the user knows, not a temporary name.
Status WriteAll(NativeFile file, std::string_view data, const std::string& target);
Status SyncFile(NativeFile file, const std::string& target);
Status CloseFile(NativeFile file, const std::string& target);
// Puts `temporary` in the place of `target`; `replacesFile` when a regular file is there.
Status MoveIntoPlace(const std::string& temporary, const std::string& target, bool replacesFile);

// Makes a completed move durable, where the system needs more for that.
void SyncDirectoryOf(const std::string& file);
// Removes a temporary file; there is nothing to do when that fails.
void RemoveFile(const std::string& name);

// One attempt at the lock of the area file `target` (links resolved): on POSIX its folder,
// locked with flock through a descriptor of it; on Windows the file `<target>.lock`, held open
// without sharing and removed by the system when it is closed, also when the run dies. Either
// way the system lets go of a lock whose run ended. `place` names what is locked.
enum class LockAttempt : std::uint8_t { Taken, Held, Failed };
LockAttempt TryAreaLock(const std::string& target, NativeFile& file, std::string& place,
                        Status& status);
void ReleaseAreaLock(NativeFile file);

}  // namespace tarnvex
