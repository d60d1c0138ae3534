/*
 * Feeds input files to std::istream readers within a size and a waiting limit, and tells whether
 * two paths mean one file. OpenInputFile opens a descriptor and hands it to InputBuffer::Attach;
 * the buffer then owns it until Close. The stream draws bytes through underflow or, for larger
 * reads, xsgetn, which share the block in data_ and the count in total_. A failed read ends in
 * FailRead, which stores its status before it throws, so the reason outlives the stream's bare bad
 * bit.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/primitives.h"

namespace tarnvex {

std::string FileSystemPath(const std::string& path) {
    return path.substr(0, path.find('\0'));
}

namespace {

constexpr std::size_t kInputBlockSize = std::size_t{64} * 1024;

// Thrown by the buffer at a failed read, so that the stream sets its bad bit; the stream
// catches it and never rethrows, as its exception mask is clear.
struct InputReadFailed {};

}  // namespace

InputBuffer::~InputBuffer() {
    Close();
}

void InputBuffer::Attach(int descriptor, std::string path, bool waits, int waitMilliseconds) {
    Close();
    descriptor_ = descriptor;
    path_ = std::move(path);
    readStatus_ = Status();
    waits_ = waits;
    waitMilliseconds_ = waitMilliseconds;
    total_ = 0;
    data_.resize(kInputBlockSize);
    // An empty get area, so that the first read has to fetch from the file.
    setg(data_.data(), data_.data(), data_.data());
}

// May be called twice, as the descriptor is -1 after the first call. The status of a failed read
// stays until the next Attach.
void InputBuffer::Close() {
    if (descriptor_ >= 0) CloseInput(descriptor_);
    descriptor_ = -1;
    setg(nullptr, nullptr, nullptr);
}

// Taken at once: whatever runs next may set errno again.
void InputBuffer::FailRead(int error) {
    readStatus_ = ReadFailure(path_, error);
    // Building the status may have changed errno. For kInputTooLarge this leaves -1 there.
    errno = error;
    throw InputReadFailed{};
}

InputBuffer::int_type InputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (descriptor_ < 0) return traits_type::eof();
    const std::int64_t count =
        ReadInput(descriptor_, data_.data(), data_.size(), waits_, waitMilliseconds_);
    if (count < 0) FailRead(errno);
    if (count == 0) return traits_type::eof();
    total_ += static_cast<std::uint64_t>(count);
    if (total_ > kInputSizeLimit) FailRead(kInputTooLarge);
    setg(data_.data(), data_.data(), data_.data() + count);
    return traits_type::to_int_type(*gptr());
}

// Takes what the buffer holds first, then repeats until count is met or the input ends, as one
// read may bring less than asked. For 200000 bytes with 1000 held, it copies 1000 and asks the
// file directly for the other 199000; once fewer than 65536 are left, they come through the
// buffer.
std::streamsize InputBuffer::xsgetn(char_type* out, std::streamsize count) {
    std::streamsize done = 0;
    while (done < count) {
        const std::streamsize held = egptr() - gptr();
        if (held > 0) {
            const std::streamsize taken = std::min(held, count - done);
            std::memcpy(out + done, gptr(), static_cast<std::size_t>(taken));
            setg(eback(), gptr() + taken, egptr());
            done += taken;
            continue;
        }
        const auto left = static_cast<std::uint64_t>(count - done);
        if (descriptor_ < 0 || left < data_.size()) {
            if (traits_type::eq_int_type(underflow(), traits_type::eof())) break;
            continue;
        }
        // Never more than one byte past the limit, which is then said.
        const std::uint64_t room = kInputSizeLimit - std::min(total_, kInputSizeLimit) + 1;
        // With total_ 10 short of the limit, room is 11: the eleventh byte proves the input too
        // large, while an input of exactly the limit passes. The min above keeps the subtraction
        // from wrapping where a seek has put total_ past the limit.
        const std::int64_t read =
            ReadInput(descriptor_, out + done, static_cast<std::size_t>(std::min(left, room)),
                      waits_, waitMilliseconds_);
        if (read < 0) FailRead(errno);
        if (read == 0) break;
        total_ += static_cast<std::uint64_t>(read);
        if (total_ > kInputSizeLimit) FailRead(kInputTooLarge);
        done += read;
    }
    return done;
}

InputBuffer::pos_type InputBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                           std::ios_base::openmode which) {
    const pos_type failed = pos_type(off_type(-1));
    if (descriptor_ < 0 || waits_ || (which & std::ios_base::in) == 0) return failed;
    int whence = SEEK_SET;
    if (direction == std::ios_base::cur) {
        whence = SEEK_CUR;
        // With 65536 bytes read and 100 taken, 65436 are held, so an offset of 0 becomes -65436
        // and lands on 100.
        offset -= egptr() - gptr();  // read from the file, not yet taken from the buffer
    } else if (direction == std::ios_base::end) {
        whence = SEEK_END;
    }
    const std::int64_t at = SeekInput(descriptor_, offset, whence);
    if (at < 0) return failed;
    // The held bytes belong to the old position. total_ becomes the new one, so a second reading
    // from the start is not counted on top of the first.
    setg(nullptr, nullptr, nullptr);
    total_ = static_cast<std::uint64_t>(at);
    return pos_type(off_type(at));
}

InputBuffer::pos_type InputBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}

Status OpenInputFile(const std::string& path, InputFile& file, int waitMilliseconds) {
    const std::string name = FileSystemPath(path);
    file.Close();
    file.clear();
    // POSIX opens a directory for reading without complaint, and the failure would come only at
    // the first read.
    if (IsDirectory(name)) return Status::Failure(name, "open", std::string(kIsADirectory));
    errno = 0;
    bool waits = false;
    const int descriptor = OpenForReading(name, waits);
    if (descriptor >= 0) {
        file.buffer_.Attach(descriptor, path, waits, waitMilliseconds);
        return Status();
    }
    const int error = errno;
    Status status = ErrnoFailure(name, "open", error);
    if (error != ENOENT) return status;
    // The run reads a file in another case only where it is the one; otherwise the sysop
    // chooses, and needs to see the names.
    const std::vector<std::string> others = FilesInAnotherCase(name);
    if (others.empty()) return status;
    std::string reason = status.Reason() + " (in another case: ";
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i > 0) reason += ", ";
        reason += others[i];
    }
    reason += ')';
    return Status::Failure(name, "open", std::move(reason));
}

bool operator==(const FileId& a, const FileId& b) {
    return a.device == b.device && a.index == b.index;
}

bool operator!=(const FileId& a, const FileId& b) {
    return !(a == b);
}

bool operator==(const FileStamp& a, const FileStamp& b) {
    if (a.exists != b.exists) return false;
    // Two missing files are equal whatever their other fields hold. The regular flag is compared
    // by itself because FileId's comparison leaves it out.
    return !a.exists || (a.id == b.id && a.id.regular == b.id.regular && a.size == b.size &&
                         a.modified == b.modified);
}

bool operator!=(const FileStamp& a, const FileStamp& b) {
    return !(a == b);
}

std::int64_t FileClockNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A missing file is not even the same as itself here; SameNewFile answers for those.
bool SameFile(const std::string& a, const std::string& b) {
    const std::optional<FileId> first = IdentifyFile(a);
    const std::optional<FileId> second = first ? IdentifyFile(b) : std::nullopt;
    return second && *first == *second;
}

bool SameNewFile(const std::string& a, const std::string& b) {
    const std::string first = FileSystemPath(a);
    const std::string second = FileSystemPath(b);
    if (IdentifyFile(first) || IdentifyFile(second)) return false;
    if (first == second) return true;
    const std::string firstFolder = DirectoryPrefix(first);
    const std::string secondFolder = DirectoryPrefix(second);
    const std::string_view firstName = std::string_view(first).substr(firstFolder.size());
    const std::string_view secondName = std::string_view(second).substr(secondFolder.size());
    // An empty name means a path that ends in its separator, which names a folder and not a file
    // to create.
    if (firstName.empty() || !NamesMatch(firstName, secondName)) return false;
    const std::optional<FileId> folder = IdentifyFile(firstFolder.empty() ? "." : firstFolder);
    // Two missing folders would compare equal as empty optionals, hence the test of the first.
    return folder && folder == IdentifyFile(secondFolder.empty() ? "." : secondFolder);
}

Status ReadFailure(const std::string& path, int error) {
    if (error == kInputTooLarge) return Status::Failure(path, "read", "larger than 1 GiB");
    if (error == kInputSilent) {
        std::string reason = "no data for ";
        reason += std::to_string(kInputWaitMilliseconds / 1000);
        reason += " s";
        return Status::Failure(path, "read", std::move(reason));
    }
    return ErrnoFailure(path, "read", error);
}

}  // namespace tarnvex
