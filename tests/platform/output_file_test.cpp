#include "platform/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/append_file.h"
#include "platform/files.h"
#include "platform/primitives.h"
#include "platform/scratch_directory.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

namespace tarnvex {
namespace {
namespace fs = std::filesystem;

void Spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> FilesIn(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

bool WriteAndCommit(const std::string& path, const std::string& text) {
    OutputFile file;
    return file.Open(path) && file.Write(text) && file.Commit();
}

class OutputFileTest : public ScratchDirectoryTest {
  protected:
    OutputFileTest() : ScratchDirectoryTest("tarnvex-output-") {}
    void SetUp() override {
        ScratchDirectoryTest::SetUp();
        target = directory + "/ECHOS.CTL";
    }

    std::string target;
};

TEST_F(OutputFileTest, TargetChangesOnlyOnCommit) {
    Spit(target, "old");
    {
        OutputFile file;
        ASSERT_TRUE(file.Open(target));
        ASSERT_TRUE(file.Write("new"));
        ASSERT_TRUE(file.Write(std::string(3 << 20, 'x')));
        EXPECT_EQ(Slurp(target), "old");
        EXPECT_EQ(FilesIn(directory).size(), 2u);
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(Slurp(target), "new" + std::string(3 << 20, 'x'));
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"ECHOS.CTL"});

    // A second replace goes through the same steps for a file that now exists.
    ASSERT_TRUE(WriteAndCommit(target, "newer"));
    EXPECT_EQ(Slurp(target), "newer");
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"ECHOS.CTL"});
}

TEST_F(OutputFileTest, AbandonedFileLeavesNothingBehind) {
    Spit(target, "old");
    {
        OutputFile file;
        ASSERT_TRUE(file.Open(target));
        ASSERT_TRUE(file.Write("half"));
    }
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"ECHOS.CTL"});

    {
        OutputFile file;
        ASSERT_TRUE(file.Open(directory + "/NEW.CTL"));
    }
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"ECHOS.CTL"});
}

// The failure of Open is the one that Write and Commit give too. The missing directory's reason
// is the system's own wording.
TEST_F(OutputFileTest, MissingDirectoryOrDirectoryAsTargetCannotBeOpened) {
    fs::create_directory(directory + "/SUB");
    const struct {
        std::string path;
        const char* step;
        const char* reason;  // nullptr: whatever the system says
    } cases[] = {
        {directory + "/missing/ECHOS.CTL", "create", nullptr},
        {directory + "/SUB", "open", "Is a directory"},
    };
    for (const auto& c : cases) {
        // A dry run's check finds what the open does, before it.
        const Status checked = OutputFile::Check(c.path);
        OutputFile file;
        const Status opened = file.Open(c.path);
        EXPECT_EQ(checked.ToString(), opened.ToString());
        EXPECT_FALSE(opened) << c.path;
        EXPECT_EQ(opened.Path(), c.path);
        EXPECT_EQ(opened.Step(), c.step);
        if (c.reason != nullptr) {
            EXPECT_EQ(opened.Reason(), c.reason);
        }
        EXPECT_FALSE(opened.Reason().empty());
        EXPECT_EQ(file.Write("x").ToString(), opened.ToString());
        EXPECT_EQ(file.Commit().ToString(), opened.ToString());
    }
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"SUB"});
}

// The check of a dry run creates and removes nothing, a stray temporary file included.
TEST_F(OutputFileTest, CheckPassesAWritablePlaceAndTouchesNothing) {
    Spit(target, "old");
    Spit(target + ".tmp000123", "stray");
    EXPECT_TRUE(OutputFile::Check(target));
    EXPECT_TRUE(OutputFile::Check(directory + "/NEW.CTL"));
    EXPECT_EQ(FilesIn(directory), (std::set<std::string>{"ECHOS.CTL", "ECHOS.CTL.tmp000123"}));
    EXPECT_EQ(Slurp(target), "old");
}

// Temporary files of runs that died are removed; those of a run still writing, and names that
// this program does not give, stay.
TEST_F(OutputFileTest, StrayTemporaryFilesOfTheTargetAreRemoved) {
    const std::set<std::string> foreign = {
        "ECHOS.CTL.tmp1234567", "ECHOS.CTL.tmp12345",  "ECHOS.CTL.tmp1",      "ECHOS.CTL.tmpabc",
        "ECHOS.CTL.tmp",        "ECHOS.CTL.tmp00012x", "OTHER.CTL.tmp000001", "ECHOS.CTL.bak"};
    for (const std::string& name : foreign)
        Spit(directory + "/" + name, "keep");
    Spit(directory + "/ECHOS.CTL.tmp000123", "stray");
    Spit(directory + "/ECHOS.CTL.tmp000042", "stray");
    Spit(target, "old");

    OutputFile writing;
    ASSERT_TRUE(writing.Open(target));
    std::set<std::string> expected = foreign;
    expected.insert("ECHOS.CTL");
    std::set<std::string> left = FilesIn(directory);
    ASSERT_EQ(left.size(), expected.size() + 1);
    for (const std::string& name : expected)
        EXPECT_EQ(left.count(name), 1u) << name;

    // A second run on the same target leaves the first one's file alone.
    ASSERT_TRUE(WriteAndCommit(target, "second"));
    EXPECT_EQ(FilesIn(directory), left);
    ASSERT_TRUE(writing.Write("first"));
    ASSERT_TRUE(writing.Commit());
    EXPECT_EQ(Slurp(target), "first");
    EXPECT_EQ(FilesIn(directory), expected);
}

// Anyone may plant a link where they may write, also in a folder of their own inside a shared
// one such as /tmp; only the runner's own links and root's are followed.
TEST(MayFollowLinkTest, OnlyTheRunnersAndRoots) {
    constexpr std::uint32_t kRoot = 0;
    constexpr std::uint32_t kSysop = 1000;
    constexpr std::uint32_t kStranger = 4321;
    const struct {
        std::uint32_t linkOwner, runner;
        bool follows;
    } cases[] = {
        {kRoot, kRoot, true},      {kSysop, kSysop, true},     {kRoot, kSysop, true},
        {kStranger, kRoot, false}, {kStranger, kSysop, false}, {kSysop, kRoot, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayFollowLink(c.linkOwner, c.runner), c.follows)
            << c.linkOwner << " " << c.runner;
}

#ifndef _WIN32
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

TEST_F(OutputFileTest, ReplacedFileKeepsItsPermissionsNewFileGetsPlainOnes) {
    Spit(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WriteAndCommit(target, "new"));
    EXPECT_EQ(ModeOf(target), 0640u);

    const mode_t mask = umask(022);
    const std::string fresh = directory + "/NEW.CTL";
    const bool written = WriteAndCommit(fresh, "new");
    umask(mask);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(fresh), 0644u);
}

// Until the commit the temporary file is open to the runner alone, whatever the umask and the
// old file's mode: nobody else reads the new content early or keeps a descriptor into it.
TEST_F(OutputFileTest, TemporaryFileIsTheRunnersAloneUntilTheCommit) {
    Spit(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    const std::string fresh = directory + "/NEW.CTL";
    const mode_t mask = umask(0);
    for (const std::string& path : {target, fresh}) {
        SCOPED_TRACE(path);
        OutputFile file;
        ASSERT_TRUE(file.Open(path));
        ASSERT_TRUE(file.Write("new"));
        int temporaries = 0;
        for (const std::string& name : FilesIn(directory)) {
            if (name.find(".tmp") == std::string::npos) continue;
            ++temporaries;
            EXPECT_EQ(ModeOf(directory + "/" + name), 0600u) << name;
        }
        EXPECT_EQ(temporaries, 1);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(ModeOf(path), 0666u);
    }
    umask(mask);
}

TEST_F(OutputFileTest, ReplacedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    Spit(target, "old");
    ASSERT_EQ(chown(target.c_str(), 4321, 8765), 0);
    ASSERT_TRUE(WriteAndCommit(target, "new"));
    struct stat status {};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(Slurp(target), "new");
}

// The file a link names is written, existing or not, and every link stays as it was.
TEST_F(OutputFileTest, LinksAreFollowedAndKept) {
    fs::create_directories(directory + "/bbs/data");
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;  // link, what it holds
        const char* file;                                        // the file written
        bool exists;
    } cases[] = {
        {"absolute", {{"ECHOS.CTL", "@/bbs/REAL.CTL"}}, "bbs/REAL.CTL", true},
        {"relative", {{"ECHOS.CTL", "bbs/REAL.CTL"}}, "bbs/REAL.CTL", true},
        {"dangling", {{"ECHOS.CTL", "bbs/NEW.CTL"}}, "bbs/NEW.CTL", false},
        {"dangling absolute", {{"ECHOS.CTL", "@/bbs/NEW.CTL"}}, "bbs/NEW.CTL", false},
        // A relative link counts from its own directory, not from where the chain started.
        {"chain",
         {{"ECHOS.CTL", "bbs/LINK.CTL"}, {"bbs/LINK.CTL", "data/../data/NEW.CTL"}},
         "bbs/data/NEW.CTL",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, to] : c.links) {
            std::string text = to;
            if (text[0] == '@') text = directory + text.substr(1);
            fs::create_symlink(text, directory + "/" + link);
        }
        const std::string file = directory + "/" + c.file;
        if (c.exists) Spit(file, "old");
        ASSERT_TRUE(WriteAndCommit(target, "new"));
        EXPECT_EQ(Slurp(file), "new");
        for (const auto& [link, to] : c.links)
            EXPECT_TRUE(fs::is_symlink(directory + "/" + link)) << link;
        fs::remove(file);
        for (const auto& [link, to] : c.links)
            fs::remove(directory + "/" + link);
        EXPECT_EQ(FilesIn(directory), std::set<std::string>{"bbs"});
        EXPECT_EQ(FilesIn(directory + "/bbs"), std::set<std::string>{"data"});
        EXPECT_TRUE(FilesIn(directory + "/bbs/data").empty());
    }
}

// The folder the walk reached is the one written to, whatever takes its name meanwhile: a
// folder swapped for a link to another one gets nothing, and the file lands where it began.
TEST_F(OutputFileTest, FolderSwappedAfterOpenGetsNothing) {
    for (const char* name : {"bbs", "other"})
        fs::create_directory(directory + "/" + name);
    Spit(directory + "/bbs/ECHOS.CTL", "old");
    Spit(directory + "/other/ECHOS.CTL", "other");
    OutputFile file;
    ASSERT_TRUE(file.Open(directory + "/bbs/ECHOS.CTL"));
    fs::rename(directory + "/bbs", directory + "/moved");
    fs::create_directory_symlink("other", directory + "/bbs");
    ASSERT_TRUE(file.Write("new"));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Slurp(directory + "/moved/ECHOS.CTL"), "new");
    EXPECT_EQ(FilesIn(directory + "/moved"), std::set<std::string>{"ECHOS.CTL"});
    EXPECT_EQ(FilesIn(directory + "/other"), std::set<std::string>{"ECHOS.CTL"});
    EXPECT_EQ(Slurp(directory + "/other/ECHOS.CTL"), "other");
}

// A loop as the last part or as a directory on the way.
TEST_F(OutputFileTest, LinkLoopCannotBeOpened) {
    fs::create_symlink("LOOP.CTL", target);
    fs::create_symlink("ECHOS.CTL", directory + "/LOOP.CTL");
    fs::create_symlink("bbs", directory + "/bbs");
    for (const std::string& path : {target, directory + "/bbs/ECHOS.CTL"}) {
        OutputFile file;
        const Status opened = file.Open(path);
        EXPECT_EQ(opened.Step(), "open") << path;
        EXPECT_EQ(opened.Reason(), "Too many levels of symbolic links") << path;
    }
    EXPECT_EQ(FilesIn(directory).size(), 3u);
}

// A stray name whose file someone holds, by this program's lock or another's record lock, or
// that belongs to another user, is not this run's to remove.
TEST_F(OutputFileTest, StrayFilesInUseOrOfOthersStay) {
    const std::string byRun = target + ".tmp000777";
    const std::string byRecord = target + ".tmp000778";
    const std::string ofOther = target + ".tmp000779";
    for (const std::string& name : {byRun, byRecord, ofOther})
        Spit(name, "in use");
    const int run = open(byRun.c_str(), O_RDONLY);
    ASSERT_GE(run, 0);
    ASSERT_EQ(flock(run, LOCK_EX | LOCK_NB), 0);
    // An open file description's record lock conflicts with a process's own record locks, so
    // this process stands in for another one.
    const int record = open(byRecord.c_str(), O_RDONLY);
    ASSERT_GE(record, 0);
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(record, F_OFD_SETLK, &lock), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(ofOther.c_str(), 4321, 4321), 0);
    }
    ASSERT_TRUE(WriteAndCommit(target, "new"));
    close(run);
    close(record);
    std::set<std::string> expected = {"ECHOS.CTL", "ECHOS.CTL.tmp000777", "ECHOS.CTL.tmp000778"};
    if (root) expected.insert("ECHOS.CTL.tmp000779");
    EXPECT_EQ(FilesIn(directory), expected);
}

// The null device is written in place; a FIFO, with a reader or without, and any other device
// are refused at once, and nothing reaches them. The log's file is opened alike.
TEST_F(OutputFileTest, OnlyTheNullDeviceIsWrittenInPlace) {
    ASSERT_TRUE(WriteAndCommit("/dev/null", "discarded"));
    AppendFile log;
    ASSERT_TRUE(log.Open("/dev/null"));
    ASSERT_TRUE(log.Write("discarded"));
    ASSERT_TRUE(log.Close());

    const std::string fifo = directory + "/FIFO";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> refused = {fifo};
    for (const char* device : {"/dev/full", "/dev/zero"})
        if (fs::exists(device)) refused.push_back(device);
    for (const bool reading : {false, true}) {
        const int reader = reading ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        for (const std::string& path : refused) {
            SCOPED_TRACE(path + (reading ? " with a reader" : ""));
            OutputFile file;
            const Status opened = file.Open(path);
            EXPECT_EQ(opened.ToString(), path + ": open: not a regular file");
            EXPECT_EQ(file.Write("x").ToString(), opened.ToString());
            EXPECT_EQ(file.Commit().ToString(), opened.ToString());
            AppendFile appended;
            EXPECT_EQ(appended.Open(path).ToString(), opened.ToString());
        }
        if (reading) {
            char byte = 0;
            EXPECT_EQ(read(reader, &byte, 1), 0) << "something was written to the FIFO";
            close(reader);
        }
    }
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"FIFO"});
}

// The first failure stays: nothing more is written, Commit reports it, and the old file stays.
TEST_F(OutputFileTest, FirstWriteFailureStays) {
    Spit(target, "old");
    // The run ignores the signal too, so that the write fails instead.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit small = limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Status written, more, committed;
    {
        OutputFile file;
        if (file.Open(target)) {
            written = file.Write(std::string(100000, 'x'));
            more = file.Write("more");
            committed = file.Commit();
        }
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
    const std::string tooLarge = target + ": write: File too large";
    EXPECT_EQ(written.ToString(), tooLarge);
    EXPECT_EQ(more.ToString(), tooLarge);
    EXPECT_EQ(committed.ToString(), tooLarge);
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"ECHOS.CTL"});
}

// Goes to `directory` for the time of a test and back, so that paths may be relative.
class InDirectory {
  public:
    explicit InDirectory(const std::string& directory) : previous_(fs::current_path()) {
        fs::current_path(directory);
    }
    ~InDirectory() { fs::current_path(previous_); }

  private:
    fs::path previous_;
};

// A link of a user other than the runner and root is not followed, in whatever folder, wherever
// it is on the path and however the path reaches it; the runner's own links are. The area file
// and the log alike.
TEST_F(OutputFileTest, ForeignLinksOnTheWayAreNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may plant a link as another user";
    constexpr uid_t kRunner = 0;
    constexpr uid_t kOwner = 1000;  // the shared folder's
    constexpr uid_t kStranger = 65534;
    const InDirectory inside(directory);
    for (const char* name : {"shared", "own", "private"})
        fs::create_directory(name);
    ASSERT_EQ(chmod("shared", 01777), 0);
    ASSERT_EQ(chown("shared", kOwner, kOwner), 0);
    ASSERT_EQ(chmod("private", 0700), 0);
    // Folders a stranger made in the shared one, as after a cleanup took the sysop's.
    for (const char* name : {"shared/logs", "shared/deep", "shared/deep/bbs"}) {
        fs::create_directory(name);
        ASSERT_EQ(chown(name, kStranger, kStranger), 0);
    }
    const std::string victim = "private/ECHOS.CTL";

    struct Link {
        const char* name;
        const char* to;  // '@' stands for the test's directory
        uid_t owner;
    };
    const struct {
        const char* name;
        std::vector<Link> links;
        const char* path;
        const char* refused;  // the link the failure names; nullptr where the victim is written
    } cases[] = {
        {"the last part, one folder below the shared one",
         {{"shared/logs/ECHOS.CTL", "@/private/ECHOS.CTL", kStranger}},
         "shared/logs/ECHOS.CTL",
         "shared/logs/ECHOS.CTL"},
        {"the last part, two folders below",
         {{"shared/deep/bbs/ECHOS.CTL", "../../../private/ECHOS.CTL", kStranger}},
         "shared/deep/bbs/ECHOS.CTL",
         "shared/deep/bbs/ECHOS.CTL"},
        {"a folder, two below",
         {{"shared/deep/bbs/x", "@/private", kStranger}},
         "shared/deep/bbs/x/ECHOS.CTL",
         "shared/deep/bbs/x"},
        {"a folder in the shared one",
         {{"shared/bbs", "@/private", kStranger}},
         "shared/bbs/ECHOS.CTL",
         "shared/bbs"},
        {"the shared folder owner's",
         {{"shared/bbs", "../private", kOwner}},
         "shared/bbs/ECHOS.CTL",
         "shared/bbs"},
        {"in the runner's own folder",
         {{"own/bbs", "../private", kStranger}},
         "own/bbs/ECHOS.CTL",
         "own/bbs"},
        {"relative, by way of ..",
         {{"shared/bbs", "../private", kStranger}},
         "own/../shared/./bbs/ECHOS.CTL",
         "own/../shared/./bbs"},
        {"behind the runner's link to it",
         {{"own/bbs", "../shared/bbs", kRunner}, {"shared/bbs", "@/private", kStranger}},
         "own/bbs/ECHOS.CTL",
         "own/../shared/bbs"},
        {"behind an absolute link",
         {{"own/way", "@/shared", kRunner}, {"shared/bbs", "../private", kStranger}},
         "own/way/bbs/ECHOS.CTL",
         "@/shared/bbs"},
        {"a link to a foreign link",
         {{"shared/bbs", "next", kRunner}, {"shared/next", "../private", kStranger}},
         "shared/bbs/ECHOS.CTL",
         "shared/next"},
        {"the runner's", {{"shared/bbs", "@/private", kRunner}}, "shared/bbs/ECHOS.CTL", nullptr},
        {"the runner's, in a stranger's folder",
         {{"shared/deep/bbs/ECHOS.CTL", "../../../private/ECHOS.CTL", kRunner}},
         "shared/deep/bbs/ECHOS.CTL",
         nullptr},
        // Each .. leaves the folder the link led to, not the link's name.
        {"the runner's, then ..",
         {{"own/up", "../shared/deep/bbs", kRunner}},
         "own/up/../../../private/ECHOS.CTL",
         nullptr},
    };
    for (const auto& c : cases) {
        for (const bool log : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (log ? ", the log" : ", the area file"));
            for (const Link& link : c.links) {
                std::string to = link.to;
                if (to[0] == '@') to = directory + to.substr(1);
                fs::create_symlink(to, link.name);
                ASSERT_EQ(lchown(link.name, link.owner, link.owner), 0);
            }
            Spit(victim, "secret");
            Status opened;
            if (log) {
                AppendFile file;
                opened = file.Open(c.path);
                if (opened) opened = file.Write("new");
            } else {
                OutputFile file;
                opened = file.Open(c.path);
                if (opened) opened = file.Write("new");
                if (opened) opened = file.Commit();
            }
            if (c.refused == nullptr) {
                EXPECT_TRUE(opened) << opened.ToString();
            } else {
                std::string link = c.refused;
                if (link[0] == '@') link = directory + link.substr(1);
                EXPECT_EQ(opened.ToString(),
                          std::string(c.path) + ": open: link " + link + " belongs to user " +
                              std::to_string(c.links.back().owner) +
                              ", neither the runner nor root, and is not followed: run as that "
                              "user or replace the link");
            }
            EXPECT_EQ(Slurp(victim), c.refused != nullptr ? "secret" : log ? "secretnew" : "new");
            for (const Link& link : c.links) {
                EXPECT_TRUE(fs::is_symlink(link.name)) << link.name;
                fs::remove(link.name);
            }
            EXPECT_EQ(FilesIn("shared"), (std::set<std::string>{"deep", "logs"}));
            EXPECT_TRUE(FilesIn("shared/logs").empty());
            EXPECT_TRUE(FilesIn("shared/deep/bbs").empty());
            EXPECT_TRUE(FilesIn("own").empty());
            EXPECT_EQ(FilesIn("private"), std::set<std::string>{"ECHOS.CTL"});
        }
    }
}

#else
// A name in the system's code page (here byte E4, an a-umlaut in the Western ones) reaches the
// system unchanged, on the way out as on the way in.
TEST_F(OutputFileTest, CodePageNameNamesOneFileForOutputAndInput) {
    const std::string name =
        "\xE4"
        "CHOS.CTL";
    const std::string path = directory + "\\" + name;
    ASSERT_TRUE(WriteAndCommit(path, "first"));
    ASSERT_TRUE(WriteAndCommit(path, "second"));  // replacing an existing file, too
    InputFile input;
    ASSERT_TRUE(OpenInputFile(path, input));
    std::ostringstream text;
    text << input.rdbuf();
    EXPECT_EQ(text.str(), "second");

    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((directory + "\\*.CTL").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    std::set<std::string> names;
    do {
        names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    EXPECT_EQ(names, std::set<std::string>{name});
}

TEST_F(OutputFileTest, StrayFileHeldOpenByALiveRunStays) {
    const std::string held = target + ".tmp000777";
    HANDLE handle = CreateFileA(held.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(WriteAndCommit(target, "new"));
    CloseHandle(handle);
    EXPECT_EQ(FilesIn(directory), (std::set<std::string>{"ECHOS.CTL", "ECHOS.CTL.tmp000777"}));
}

// NUL under its usual spellings is written directly; another device, such as a pipe, is refused.
TEST_F(OutputFileTest, OnlyNulIsWrittenDirectly) {
    for (const char* name : {"NUL", "nul"}) {
        ASSERT_TRUE(WriteAndCommit(name, "discarded")) << name;
        AppendFile log;
        ASSERT_TRUE(log.Open(name)) << name;
        ASSERT_TRUE(log.Write("discarded")) << name;
    }
    EXPECT_TRUE(FilesIn(directory).empty());

    const std::string pipe = "\\\\.\\pipe\\tarnvex-output-test";
    HANDLE server =
        CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 4, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    OutputFile file;
    EXPECT_EQ(file.Open(pipe).Reason(), "not a regular file");
    // An instance of a pipe takes one client: the log gets one of its own.
    HANDLE second =
        CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 4, 0, 0, 0, nullptr);
    ASSERT_NE(second, INVALID_HANDLE_VALUE);
    AppendFile log;
    EXPECT_EQ(log.Open(pipe).Reason(), "not a regular file");
    CloseHandle(second);
    CloseHandle(server);
}
#endif

}  // namespace
}  // namespace tarnvex
