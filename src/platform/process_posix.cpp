#include <csignal>

#include "platform/process.h"

namespace tarnvex {

void PrepareProcess() {
    // Over the limit of `ulimit -f` a write then fails with EFBIG; to a closed pipe with EPIPE.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tarnvex
