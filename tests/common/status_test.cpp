/*
 * Checks the text and the truth value of a Status. The first test renders success and failures,
 * built directly or from an errno value, as path, step and reason; the second reads those parts
 * back.
 */
#include "common/status.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace tarnvex {
namespace {

TEST(StatusTest, RendersPathStepAndReason) {
    // The reason loses its trailing dot and line end; if only blanks and a line end were given, or
    // errno is 0, it reads "unknown error".
    const struct {
        Status status;
        const char* text;
    } cases[] = {
        {Status(), "OK"},
        {Status::Failure("ECHOS.CTL", "rename", "Permission denied"),
         "ECHOS.CTL: rename: Permission denied"},
        // The system's messages on Windows end in a dot and CR LF.
        {Status::Failure("C:\\BBS\\ECHOS.CTL", "replace", "Access is denied.\r\n"),
         "C:\\BBS\\ECHOS.CTL: replace: Access is denied"},
        {Status::Failure("A.CFG", "read", " \r\n"), "A.CFG: read: unknown error"},
        {Status::Failure("", "write", "not open"), ": write: not open"},
        {ErrnoFailure("ZEBVERW.CFG", "open", ENOENT),
         "ZEBVERW.CFG: open: No such file or directory"},
        {ErrnoFailure("ZEBVERW.CFG", "read", 0), "ZEBVERW.CFG: read: unknown error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.status.ToString(), c.text);
}

TEST(StatusTest, FailureKeepsItsParts) {
    EXPECT_TRUE(Status());
    const Status status = Status::Failure("/dev/full", "write", "No space left on device");
    // A failure converts to false, so a Status can be tested directly like a bool.
    EXPECT_FALSE(status);
    EXPECT_EQ(status.Path(), "/dev/full");
    EXPECT_EQ(status.Step(), "write");
    EXPECT_EQ(status.Reason(), "No space left on device");
}

}  // namespace
}  // namespace tarnvex
