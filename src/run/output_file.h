// Replacing the area control file safely: the BBS reads it right after an unattended run, so a
// run that fails half way must leave the previous file exactly as it was.
#pragma once

#include <fstream>
#include <string>

namespace tarnvex {

// Writes go to a temporary file beside the target, which takes the target's place only on
// Commit. A target that is no regular file (a device, a FIFO) is written directly.
struct OutputFile {
    std::string targetPath;
    std::string writePath;  // the temporary file, or the target itself when written directly
    bool direct = false;
    bool committed = false;
    std::ofstream stream;

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~OutputFile();
};

// Opens `path` for writing; false when neither a temporary file nor the target can be opened.
bool OpenOutputFile(const std::string& path, OutputFile& file);

// Flushes and closes the stream and moves the temporary file over the target. False when any of
// that fails; the target is then unchanged.
bool CommitOutputFile(OutputFile& file);

}  // namespace tarnvex
