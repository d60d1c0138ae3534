// Opening files by the paths the configuration names.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace tarnvex {

// The reason given for a directory where a file is wanted, on every platform alike.
constexpr std::string_view kIsADirectory = "Is a directory";

// A path as the file system sees it: cut at its first NUL byte, which no file name can hold.
std::string FileSystemPath(const std::string& path);

// No input of a BBS comes near this size: a larger one is a device or a pipe without end.
constexpr std::uint64_t kInputSizeLimit = std::uint64_t{1} << 30;
// How long a pipe or a device may leave a read without data before the run gives up on it.
constexpr int kInputWaitMilliseconds = 10000;

// What a read of an input fails with where the system gives no error, in place of an errno
// value (which is never negative): ReadFailure names the limit.
constexpr int kInputTooLarge = -1;
constexpr int kInputSilent = -2;

// Reads a file opened by OpenInputFile in blocks, within the limits above. A read that fails
// sets the stream's bad bit with errno set, as a failed read of a std::ifstream does, and keeps
// its status (ReadFailure), made right there.
class InputBuffer : public StatusBuffer {
  public:
    InputBuffer() = default;
    InputBuffer(const InputBuffer&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;
    ~InputBuffer() override;

    // Takes over `descriptor` of the file `path`; `waits` for a pipe or a device, whose data may
    // never come.
    void Attach(int descriptor, std::string path, bool waits, int waitMilliseconds);
    void Close();
    bool IsOpen() const { return descriptor_ >= 0; }
    Status ReadStatus() const override { return readStatus_; }

  protected:
    int_type underflow() override;
    // A read of a buffer's size or more goes from the file straight into the reader's memory.
    std::streamsize xsgetn(char_type* out, std::streamsize count) override;
    // A regular file can be read again from a position (the change report reads the old area
    // file twice); a pipe or a device cannot.
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

  private:
    [[noreturn]] void FailRead(int error);

    int descriptor_ = -1;  // POSIX's, or the C runtime's on Windows
    bool waits_ = false;
    int waitMilliseconds_ = kInputWaitMilliseconds;
    std::uint64_t total_ = 0;
    std::string data_;
    std::string path_;
    Status readStatus_;
};

// An input file as a std::istream, so that every reader reads it as any other stream.
class InputFile : public std::istream {
  public:
    InputFile() : std::istream(nullptr) { rdbuf(&buffer_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() override = default;

    bool IsOpen() const { return buffer_.IsOpen(); }
    void Close() { buffer_.Close(); }
    // The status of the read that failed; success while none has.
    Status ReadStatus() const { return buffer_.ReadStatus(); }

  private:
    friend Status OpenInputFile(const std::string& path, InputFile& file, int waitMilliseconds);
    InputBuffer buffer_;
};

// Opens a file for reading in binary mode. A directory counts as a file that cannot be opened,
// on every platform alike. A failure is the step "open" on `path`; a missing file's reason names
// the files that have its name in another case. Nothing an input can be makes the run wait
// without end: a FIFO opens at once, with or without a writer, and a read waits for data of a
// FIFO or a device at most `waitMilliseconds`.
Status OpenInputFile(const std::string& path, InputFile& file,
                     int waitMilliseconds = kInputWaitMilliseconds);

// The failure of a read from the input file `path`, with `error` the errno value taken right
// after the failed read, or kInputTooLarge or kInputSilent: what InputFile keeps of a failed read.
Status ReadFailure(const std::string& path, int error);

// Where `path` names nothing, the files in its folder whose names differ from its last part in
// the case of ASCII letters alone, as paths in that folder, sorted; a BBS's files may come from a
// system that ignores case. None where the file system ignores case itself (Windows), where
// `path` names something or where the folder cannot be read to its end.
std::vector<std::string> FilesInAnotherCase(const std::string& path);

// Which file a path names, links followed: the same under every name of the file, hard links
// and symbolic links alike, so that a run can tell that two names are one file.
struct FileId {
    std::uint64_t device = 0;  // the device (POSIX), the volume's serial number (Windows)
    std::uint64_t index = 0;   // the inode (POSIX), the file index (Windows)
    bool regular = false;      // a regular file; not a directory, a device or a pipe
};

// Compares device and index alone.
bool operator==(const FileId& a, const FileId& b);
bool operator!=(const FileId& a, const FileId& b);

// The identity of what `path` names; none when it names nothing or the system gives it none
// (a device on Windows).
std::optional<FileId> IdentifyFile(const std::string& path);

// True when both paths name one existing file. A device such as /dev/null is one file too: a
// caller that does not mind it checks FileId::regular.
bool SameFile(const std::string& a, const std::string& b);

// When a file was last written and how large it is: a file still being written changes these.
struct FileStamp {
    bool exists = false;
    FileId id;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since 1970, UTC
};

bool operator==(const FileStamp& a, const FileStamp& b);
bool operator!=(const FileStamp& a, const FileStamp& b);

// The stamp of what `path` names now; not `exists` where it names nothing.
FileStamp StampFile(const std::string& path);

// Now, on the clock of FileStamp::modified.
std::int64_t FileClockNow();

// The names of the regular files in `folder` (empty: the current one), sorted; none where the
// folder cannot be read to its end.
std::vector<std::string> FilesInFolder(const std::string& folder);

// True when neither path names a file yet and both would create the same one: one name in one
// folder, however the folder is named ("./ECHOS.CTL" and "ECHOS.CTL").
bool SameNewFile(const std::string& a, const std::string& b);

}  // namespace tarnvex
