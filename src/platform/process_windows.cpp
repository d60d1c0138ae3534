#include "platform/process.h"

namespace tarnvex {

// Windows has neither signal: its writes fail by themselves.
void PrepareProcess() {}

}  // namespace tarnvex
