// Replacing the area control file safely: the BBS reads it right after an unattended run, so a
// run that fails half way must leave the previous file exactly as it was.
#pragma once

#include <string>
#include <string_view>

namespace tarnvex {

// Writes go to a temporary file `<target>.tmpNNNNNN` beside the target, which takes the target's
// place only on Commit, with the old file's owner, group and permissions where the system allows.
// A target that exists and is no regular file (a device, a FIFO) is written directly. The file
// is held through one handle from Open to Commit, and the temporary file is locked for that
// time, so that a later run can tell it from one left by a run that died.
class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~OutputFile();

    // Opens `path` for writing, following symbolic links to the file they name (which need not
    // exist yet). First removes the temporary files of the same target left by runs that ended
    // without cleaning up. False when neither a temporary file nor the target can be opened.
    bool Open(const std::string& path);

    // Appends `data`. After a failure nothing more is written and Commit fails.
    bool Write(std::string_view data);

    // Puts the data on the disk and moves the temporary file over the target. False when any
    // write or any of that fails; the target is then unchanged.
    bool Commit();

  private:
    void Abandon();

    std::string target_;     // the file to replace, links resolved
    std::string temporary_;  // empty when the target is written directly
#ifdef _WIN32
    void* handle_ = nullptr;  // a HANDLE; nullptr when closed
    bool replaceExisting_ = false;
#else
    int fd_ = -1;
#endif
    bool failed_ = false;
};

}  // namespace tarnvex
