// What the process needs from the system before a run starts.
#pragma once

namespace tarnvex {

// Called once, first thing in main. A file size limit and a closed console end the process by
// a signal by default, which would leave a temporary file behind and say nothing; ignored, they
// make the write fail instead, and the run reports that as it reports any failed write.
void PrepareProcess();

}  // namespace tarnvex
