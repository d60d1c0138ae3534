// The output file's primitives on Windows: HANDLEs held without sharing, ReplaceFileA.
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {
namespace {

constexpr const char* kUnknownError = "error ";  // then the number

// The handle is kept as an integer so that no header beyond this file needs a Windows type.
HANDLE AsHandle(NativeFile file) {
    return reinterpret_cast<HANDLE>(file);  // NOLINT(performance-no-int-to-ptr)
}

// A failure with the system's message for the last error of the calling thread.
Status LastErrorFailure(const std::string& path, const char* step) {
    const DWORD error = GetLastError();
    char text[512];
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, sizeof text, nullptr);
    return Status::Failure(
        path, step,
        length == 0 ? kUnknownError + std::to_string(error) : std::string(text, length));
}

// Wine's replace call takes only full paths; the system's own takes either.
std::string FullPath(const std::string& path) {
    std::string full(MAX_PATH, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length =
            GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.assign(length, '\0');
    }
    return path;
}

constexpr const char* kNotRegular = "not a regular file";
// The link's path, then its owner, then what to do.
constexpr const char* kForeignLink = "link ";
constexpr const char* kForeignLinkOwner = " belongs to ";
constexpr const char* kForeignLinkAdvice =
    ", neither the runner nor an administrator, and is not followed: run as that account or "
    "replace the link";

// What a path goes through by itself: a symbolic link or a junction, not a file merely kept
// elsewhere (a cloud placeholder, deduplication).
bool IsLink(HANDLE opened) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return GetFileInformationByHandleEx(opened, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           IsReparseTagNameSurrogate(tag.ReparseTag);
}

// The account `owner` names, as DOMAIN\name, or its SID where it has no name.
std::string AccountName(PSID owner) {
    char name[256];
    char domain[256];
    DWORD nameSize = sizeof name;
    DWORD domainSize = sizeof domain;
    SID_NAME_USE use{};
    if (LookupAccountSidA(nullptr, owner, name, &nameSize, domain, &domainSize, &use))
        return domainSize > 0 ? std::string(domain) + "\\" + name : std::string(name);
    char* text = nullptr;
    if (!ConvertSidToStringSidA(owner, &text)) return "an unknown account";
    std::string sid = text;
    LocalFree(text);
    return sid;
}

// The runner, the system and the administrators may lay the run's way; nobody else.
bool IsTrustedOwner(PSID owner) {
    if (IsWellKnownSid(owner, WinLocalSystemSid) ||
        IsWellKnownSid(owner, WinBuiltinAdministratorsSid))
        return true;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    // In units that keep the structure's alignment.
    std::vector<std::uint64_t> user(size / sizeof(std::uint64_t) + 1);
    const bool runner = size > 0 &&
                        GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
                        EqualSid(owner, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
    CloseHandle(token);
    return runner;
}

// Whether the link held by `opened` may be followed; a failure that names it and its owner if
// not, or where its owner cannot be read.
Status CheckLink(HANDLE opened, const std::string& link, const std::string& path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (GetSecurityInfo(opened, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &security) != ERROR_SUCCESS)
        return Status::Failure(path, "open", kForeignLink + link + ": owner unknown");
    Status checked;
    if (!IsTrustedOwner(owner)) {
        checked = Status::Failure(
            path, "open",
            kForeignLink + link + kForeignLinkOwner + AccountName(owner) + kForeignLinkAdvice);
    }
    LocalFree(security);
    return checked;
}

// Opens a part of the way as itself, a link not followed, held so that nobody renames or
// removes it meanwhile; INVALID_HANDLE_VALUE where it is not there or may not be opened.
HANDLE OpenPart(const std::string& part) {
    return CreateFileA(part.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// A character device named NUL (NUL, nul:, C:\x\NUL.TXT, \\.\NUL): the system gives every
// device the same file type, so the name tells NUL from CON or COM1.
bool IsNulDevice(HANDLE opened, const std::string& path) {
    if (GetFileType(opened) != FILE_TYPE_CHAR) return false;
    std::string name = path;
    if (!name.empty() && name.back() == ':') name.pop_back();
    const std::size_t separator = name.find_last_of("\\/:");
    if (separator != std::string::npos) name.erase(0, separator + 1);
    name = name.substr(0, name.find_first_of(". "));
    if (name.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if ((name[i] & ~0x20) != "NUL"[i]) return false;
    }
    return true;
}

}  // namespace

std::string_view PathSeparators() {
    return "\\/:";
}

bool ClosesBeforeRenaming() {
    return true;
}

// CreateFileA follows links itself. Each part of the full path, as the system reads it, is
// looked at for a link of another account, and held open up to the file's folder, so that none
// is renamed or replaced during the run. What a link leads to the system walks alone.
Status ReachFile(const std::string& path, [[maybe_unused]] const char* step, FilePlace& place) {
    ReleasePlace(place);
    place.folderPath = DirectoryPrefix(path);
    place.name = path.substr(place.folderPath.size());
    const std::string full = FullPath(path);
    // A device or a pipe (\\.\NUL, \\.\pipe\...) is no folder's file, and opening a pipe to
    // look at it would take its one instance.
    if (full.compare(0, 4, "\\\\.\\") == 0) return Status();
    for (std::size_t end = full.find_first_of("\\/", 1);;
         end = full.find_first_of("\\/", end + 1)) {
        const std::string part = full.substr(0, end);
        // A drive, a server's name or a part that is not there yet: nothing to look at.
        HANDLE opened = part.empty() || part.back() == ':' ? INVALID_HANDLE_VALUE : OpenPart(part);
        if (opened != INVALID_HANDLE_VALUE) {
            Status checked = IsLink(opened) ? CheckLink(opened, part, path) : Status();
            // The file itself is replaced later: it must not be held.
            if (!checked || end == std::string::npos) {
                CloseHandle(opened);
            } else {
                place.way.push_back(reinterpret_cast<NativeFile>(opened));
            }
            if (!checked) {
                ReleasePlace(place);
                return checked;
            }
        }
        if (end == std::string::npos) return Status();
    }
}

void ReleasePlace(FilePlace& place) {
    for (const NativeFile part : place.way)
        CloseHandle(AsHandle(part));
    place.way.clear();
}

Status InspectTarget(const FilePlace& place, ExistingTarget& existing, NativeFile& direct) {
    const std::string target = PathIn(place, place.name);
    const DWORD attributes = GetFileAttributesA(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Status::Failure(target, "open", std::string(kIsADirectory));
    HANDLE opened = CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened != INVALID_HANDLE_VALUE) {
        if (GetFileType(opened) != FILE_TYPE_DISK) {
            // NUL is written directly, since it cannot be replaced; no other device or pipe.
            if (!IsNulDevice(opened, target)) {
                CloseHandle(opened);
                return Status::Failure(target, "open", kNotRegular);
            }
            direct = reinterpret_cast<NativeFile>(opened);
            return Status();
        }
        CloseHandle(opened);
    }
    existing.file = attributes != INVALID_FILE_ATTRIBUTES;
    return Status();
}

Status OpenForAppending(const FilePlace& place, NativeFile& file) {
    const std::string path = PathIn(place, place.name);
    if (IsDirectory(path)) return Status::Failure(path, "open", std::string(kIsADirectory));
    // Appending writes at the end as it is at each write, whoever else appends.
    HANDLE opened = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return LastErrorFailure(path, "open");
    if (GetFileType(opened) != FILE_TYPE_DISK && !IsNulDevice(opened, path)) {
        CloseHandle(opened);
        return Status::Failure(path, "open", kNotRegular);
    }
    file = reinterpret_cast<NativeFile>(opened);
    return Status();
}

// A run that is still writing holds its temporary file open without sharing, so only files
// that nobody holds can be opened for deletion here.
void RemoveStrayTemporaries(const FilePlace& place) {
    const std::string target = PathIn(place, place.name);
    const std::string& prefix = place.folderPath;
    const std::string& base = place.name;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((target + std::string(kTemporaryInfix) + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
            !IsTemporaryName(found.cFileName, base))
            continue;
        HANDLE stray = CreateFileA((prefix + found.cFileName).c_str(), DELETE, 0, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (stray != INVALID_HANDLE_VALUE) CloseHandle(stray);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

Creation CreateTemporary(const FilePlace& place, const std::string& name,
                         const std::string& target) {
    Creation creation;
    // Shared with nobody: a later run sees that this file is still in use.
    HANDLE created = CreateFileA(PathIn(place, name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) {
        creation.file = reinterpret_cast<NativeFile>(created);
        return creation;
    }
    const DWORD error = GetLastError();
    creation.nameTaken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ||
                         error == ERROR_SHARING_VIOLATION;
    creation.status = LastErrorFailure(target, "create");
    return creation;
}

// The replace call at the commit keeps the old file's attributes and security; a new file has
// the folder's.
Status GiveFinalAttributes([[maybe_unused]] NativeFile file,
                           [[maybe_unused]] const ExistingTarget& existing,
                           [[maybe_unused]] const std::string& target) {
    return Status();
}

Status WriteAll(NativeFile file, std::string_view data, const std::string& target) {
    constexpr std::size_t kMaxWrite = 1 << 30;
    while (!data.empty()) {
        const DWORD size = static_cast<DWORD>(data.size() < kMaxWrite ? data.size() : kMaxWrite);
        DWORD written = 0;
        if (!WriteFile(AsHandle(file), data.data(), size, &written, nullptr))
            return LastErrorFailure(target, "write");
        if (written == 0) return Status::Failure(target, "write", kNothingWritten);
        data.remove_prefix(written);
    }
    return Status();
}

Status SyncFile(NativeFile file, const std::string& target) {
    if (!FlushFileBuffers(AsHandle(file))) return LastErrorFailure(target, "sync");
    return Status();
}

Status CloseFile(NativeFile file, const std::string& target) {
    if (!CloseHandle(AsHandle(file))) return LastErrorFailure(target, "close");
    return Status();
}

Status MoveIntoPlace(const FilePlace& place, const std::string& temporary,
                     const std::string& target, bool replacesFile) {
    const std::string from = PathIn(place, temporary);
    // The system's replace call keeps the old file's attributes and security.
    if (replacesFile) {
        if (!ReplaceFileA(FullPath(target).c_str(), FullPath(from).c_str(), nullptr,
                          REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                          nullptr))
            return LastErrorFailure(target, "replace");
        return Status();
    }
    if (!MoveFileExA(from.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastErrorFailure(target, "rename");
    return Status();
}

// The move above writes through.
void SyncFolder([[maybe_unused]] const FilePlace& place) {}

void RemoveFile(const FilePlace& place, const std::string& name) {
    DeleteFileA(PathIn(place, name).c_str());
}

}  // namespace tarnvex
