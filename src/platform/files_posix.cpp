#include <sys/stat.h>

#include "platform/primitives.h"

namespace tarnvex {

bool IsDirectory(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace tarnvex
