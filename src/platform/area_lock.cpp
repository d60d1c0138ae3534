#include "platform/area_lock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {
namespace {

// How often a waiting run tries again: a person waiting cannot tell it from at once.
constexpr std::chrono::milliseconds kRetryInterval{50};

}  // namespace

AreaLock::~AreaLock() {
    if (file_ != kNoFile) ReleaseAreaLock(file_);
}

AreaLock::Outcome AreaLock::Take(const std::string& path, int waitMilliseconds, Status& status) {
    // The folder as the writes will reach it, through the links they may follow.
    FilePlace reached;
    if (Status walked = ReachFile(FileSystemPath(path), "lock", reached); !walked) {
        status = std::move(walked);
        return Outcome::Failed;
    }
    const std::string target = PathIn(reached, reached.name);
    ReleasePlace(reached);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        switch (TryAreaLock(target, file_, place_, status)) {
            case LockAttempt::Taken:
                return Outcome::Taken;
            case LockAttempt::Failed:
                return Outcome::Failed;
            case LockAttempt::Held:
                break;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return Outcome::Held;
        std::this_thread::sleep_for(std::min<Clock::duration>(kRetryInterval, deadline - now));
    }
}

}  // namespace tarnvex
