// Two runs on one area file never interleave: the second waits for the first, for a while.
#pragma once

#include <cstdint>
#include <string>

#include "common/status.h"
#include "platform/primitives.h"

namespace tarnvex {

// How long a run waits for another one's lock on its area file, by default.
constexpr int kAreaLockWaitMilliseconds = 60000;

// The lock of one area file, held from Take until the object goes. The file itself is never
// locked, since the new file takes its place by a rename: on POSIX the folder is (flock), so
// that every name of the folder's files leads to the one lock; on Windows a file beside it,
// `<name>.lock`, that exists only while a run holds it. Nothing stays behind a run that dies.
class AreaLock {
  public:
    enum class Outcome : std::uint8_t {
        Taken,
        Held,    // another process held it throughout the wait
        Failed,  // the system gives no lock there (a file system without locks), or the path
                 // leads nowhere: the run goes on without one
    };

    AreaLock() = default;
    AreaLock(const AreaLock&) = delete;
    AreaLock& operator=(const AreaLock&) = delete;
    ~AreaLock();

    // Takes the lock of the area file `path`, links followed as OutputFile::Open follows them,
    // waiting up to `waitMilliseconds` while another process holds it. `status` says why it
    // failed.
    Outcome Take(const std::string& path, int waitMilliseconds, Status& status);

    // What holds the lock (the folder, the lock file), for the messages.
    const std::string& Place() const { return place_; }

  private:
    NativeFile file_ = kNoFile;
    std::string place_;
};

}  // namespace tarnvex
