// Replacing the area control file safely: the BBS reads it right after an unattended run, so a
// run that fails half way must leave the previous file exactly as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/status.h"
#include "platform/primitives.h"

namespace tarnvex {

// Writes go to a temporary file `<target>.tmpNNNNNN` beside the target, which takes the target's
// place only on Commit, with the old file's owner, group and permissions where the system allows.
// Until the commit only the runner may open the temporary file.
// The null device (/dev/null, NUL) is written directly; any other target that is not a regular
// file (a FIFO, a socket, another device) fails to open, without waiting. The file is held through
// one handle from Open to Commit, and the temporary file is locked for that time, so that a later
// run can tell it from one left by a run that died.
//
// A failure names the target (links resolved), never the temporary file, the step and the
// system's reason. The first failure is kept: nothing more is written, and Commit returns it.
class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~OutputFile();

    // Opens `path` for writing, following symbolic links to the file they name (which need not
    // exist yet), except a link, in any part of the path, of a user other than the runner and
    // root.
    // First removes this user's temporary files of the same target left by runs that ended
    // without cleaning up. Fails when neither a temporary file nor the target can be opened.
    Status Open(const std::string& path);

    // What Open would fail with for `path`, as far as that shows without creating or removing
    // a file: a link refused, a target that is no regular file, a folder that is missing or
    // takes no new file. For a dry run, which writes nothing.
    static Status Check(const std::string& path);

    // Appends `data`. After a failure nothing more is written and Commit fails.
    Status Write(std::string_view data);

    // Puts the data on the disk with its final permissions, so that Commit is the move alone
    // and a caller can look at the target right before it. Commit does it where it was not.
    Status Prepare();

    // Puts the data on the disk and moves the temporary file over the target. Fails when any
    // write or any of that fails; the target is then unchanged.
    Status Commit();

  private:
    // Keeps `status` when it is the first failure; returns it.
    Status Remember(Status status);
    // Remember, then Abandon.
    Status Fail(Status status);
    void Abandon();

    std::string target_;       // the file to replace, links resolved
    FilePlace place_;          // its folder, held from Open to Commit
    std::string temporary_;    // its name in that folder; empty when the target is written directly
    std::intptr_t file_ = -1;  // a descriptor on POSIX, a HANDLE on Windows; -1 when closed
    ExistingTarget existing_;  // what is in the target's place
    Status status_;            // the first failure
    bool prepared_ = false;    // on the disk, with its final permissions
};

}  // namespace tarnvex
