#include "platform/output_file.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {
namespace {

constexpr std::size_t kTemporaryDigits = 6;
constexpr int kTemporaryAttempts = 16;

constexpr const char* kNotOpen = "not open";

// Candidate names for the temporary file; they only need to be unlikely to be taken, since
// taking one is exclusive anyway.
class TemporaryNames {
  public:
    explicit TemporaryNames(std::string target)
        : target_(std::move(target)),
          random_(static_cast<std::uint64_t>(
              std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

    std::string Next() {
        std::string digits = std::to_string(random_() % 1000000);
        digits.insert(0, kTemporaryDigits - digits.size(), '0');
        return target_ + std::string(kTemporaryInfix) + digits;
    }

  private:
    std::string target_;
    std::mt19937_64 random_;
};

}  // namespace

bool IsTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() <= base.size() + kTemporaryInfix.size() ||
        name.substr(0, base.size()) != base ||
        name.substr(base.size(), kTemporaryInfix.size()) != kTemporaryInfix)
        return false;
    const std::string_view digits = name.substr(base.size() + kTemporaryInfix.size());
    if (digits.size() != kTemporaryDigits) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

bool MayFollowLink(std::uint32_t linkOwner, std::uint32_t runner) {
    constexpr std::uint32_t kRoot = 0;
    return linkOwner == runner || linkOwner == kRoot;
}

std::string PathIn(const FilePlace& place, const std::string& name) {
    return place.folderPath + name;
}

std::string DirectoryPrefix(const std::string& path) {
    const std::size_t separator = path.find_last_of(PathSeparators());
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

OutputFile::~OutputFile() {
    Abandon();
}

Status OutputFile::Open(const std::string& path) {
    target_ = FileSystemPath(path);
    if (Status reached = ReachFile(target_, "create", place_); !reached)
        return Fail(std::move(reached));
    target_ = PathIn(place_, place_.name);
    if (Status inspected = InspectTarget(place_, existing_, file_); !inspected)
        return Fail(std::move(inspected));
    // The null device is written directly; it cannot be replaced.
    if (file_ != kNoFile) return Status();

    RemoveStrayTemporaries(place_);
    TemporaryNames names(place_.name);
    Status taken;
    for (int attempt = 0; attempt < kTemporaryAttempts && file_ == kNoFile; ++attempt) {
        std::string name = names.Next();
        Creation creation = CreateTemporary(place_, name, target_);
        if (creation.file != kNoFile) {
            file_ = creation.file;
            temporary_ = std::move(name);
        } else if (creation.nameTaken) {
            taken = std::move(creation.status);
        } else {
            return Fail(std::move(creation.status));
        }
    }
    if (file_ == kNoFile) return Fail(std::move(taken));
    return Status();
}

Status OutputFile::Check(const std::string& path) {
    FilePlace place;
    if (Status reached = ReachFile(FileSystemPath(path), "create", place); !reached) return reached;
    const std::string target = PathIn(place, place.name);
    ExistingTarget existing;
    NativeFile direct = kNoFile;
    Status status = InspectTarget(place, existing, direct);
    if (status && direct != kNoFile) {
        status = CloseFile(direct, target);
    } else if (status) {
        // The temporary file is created beside the target.
        status = CheckCreationIn(place.folderPath, target);
    }
    ReleasePlace(place);
    return status;
}

Status OutputFile::Write(std::string_view data) {
    if (!status_) return status_;
    if (file_ == kNoFile) return Remember(Status::Failure(target_, "write", kNotOpen));
    return Remember(WriteAll(file_, data, target_));
}

Status OutputFile::Prepare() {
    if (prepared_) return status_;
    if (status_ && file_ == kNoFile) Remember(Status::Failure(target_, "commit", kNotOpen));
    if (!status_) {
        Abandon();
        return status_;
    }
    prepared_ = true;
    if (temporary_.empty()) return Status();
    // Only a complete file is opened to others, and then with the old file's permissions.
    if (Status given = GiveFinalAttributes(file_, existing_, target_); !given)
        return Fail(std::move(given));
    // On the disk before it takes the target's place, so that a power failure right after the
    // run cannot leave an empty file behind. Where the system allows, the file and its lock stay
    // held until the move is done.
    if (Status synced = SyncFile(file_, target_); !synced) return Fail(std::move(synced));
    if (ClosesBeforeRenaming()) {
        if (Status closed = CloseFile(std::exchange(file_, kNoFile), target_); !closed)
            return Fail(std::move(closed));
    }
    return Status();
}

Status OutputFile::Commit() {
    if (Status prepared = Prepare(); !prepared) return prepared;
    if (temporary_.empty()) {
        ReleasePlace(place_);
        return Remember(CloseFile(std::exchange(file_, kNoFile), target_));
    }
    if (Status moved = MoveIntoPlace(place_, temporary_, target_, existing_.file); !moved)
        return Fail(std::move(moved));
    temporary_.clear();
    SyncFolder(place_);
    ReleasePlace(place_);
    // The data was on the disk before the move, so the file in place is complete whatever
    // the close says; an error here would claim that the old file had stayed.
    if (file_ != kNoFile) CloseFile(std::exchange(file_, kNoFile), target_);
    return Status();
}

Status OutputFile::Remember(Status status) {
    if (status_ && !status) status_ = status;
    return status;
}

Status OutputFile::Fail(Status status) {
    Remember(std::move(status));
    Abandon();
    return status_;
}

void OutputFile::Abandon() {
    // Where the open file holds the lock and leaves its name free (POSIX), the name goes first,
    // so that no other run takes the file for a stray meanwhile; where the open file blocks its
    // name (Windows), it is closed first.
    if (ClosesBeforeRenaming() && file_ != kNoFile)
        CloseFile(std::exchange(file_, kNoFile), target_);
    if (!temporary_.empty()) RemoveFile(place_, temporary_);
    temporary_.clear();
    if (file_ != kNoFile) CloseFile(std::exchange(file_, kNoFile), target_);
    ReleasePlace(place_);
}

}  // namespace tarnvex
