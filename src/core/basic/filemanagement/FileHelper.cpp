#include "core/basic/filemanagement/FileHelper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/debug/Logger.h"
#include "platform/DataFolderLock.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace kel::basic::filemanagement {
namespace {

constexpr std::string_view kTag = "FileHelper";

bool IsSafeRelativePath(const std::filesystem::path& a_path) {
    if (a_path.empty() || a_path.is_absolute() || a_path.has_root_name() ||
        a_path.has_root_directory()) {
        return false;
    }
    for (const auto& part : a_path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path WithSuffix(std::filesystem::path a_path, const char* a_suffix) {
    a_path += a_suffix;
    return a_path;
}

// The temporary file this process writes a copy to before it renames it over the target:
// a name of its own, so another process's copy is never truncated or renamed by it.
std::filesystem::path TemporaryOf(const std::filesystem::path& a_target) {
    return WithSuffix(a_target, (".tmp." + std::to_string(::getpid())).c_str());
}

// Whether a file name is a temporary copy of the target: "<target>.tmp.<process id>", or
// "<target>.tmp", the name older builds wrote.
bool IsTemporaryOf(const std::string& a_name, const std::string& a_target) {
    const std::string prefix = a_target + ".tmp";
    if (a_name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string rest = a_name.substr(prefix.size());
    return rest.empty() || (rest.size() > 1 && rest[0] == '.' &&
                            rest.find_first_not_of("0123456789", 1) == std::string::npos);
}

void LogSystemError(const std::string& a_what, const std::filesystem::path& a_path) {
    debug::Logger::Error(kTag, a_what + " " + a_path.string() + ": " + std::strerror(errno));
}

// Removes the file; true when it is gone (also when it was never there).
bool RemoveFile(const std::filesystem::path& a_path) {
    if (::unlink(a_path.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    LogSystemError("Cannot remove", a_path);
    return false;
}

// Flushes the folder's entries to the disk.
bool SyncFolder(const std::filesystem::path& a_folder) {
    const int fd = ::open(a_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot flush a folder (EINVAL): there is nothing more to do there.
    const bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
    if (!synced) {
        LogSystemError("Cannot flush the folder", a_folder);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return synced;
}

// Removes the target's temporary copies that copies which never finished left behind (of
// any process: only the holder of the data folder's lock copies); true when none is left.
bool RemoveLeftoverTemporaries(const std::filesystem::path& a_target) {
    std::error_code error;
    std::filesystem::directory_iterator entries(a_target.parent_path(), error);
    if (error) {
        return true;  // no folder, no leftovers
    }
    const std::string target = a_target.filename().string();
    bool removed = true;
    for (const auto& entry : entries) {
        if (IsTemporaryOf(entry.path().filename().string(), target)) {
            removed = RemoveFile(entry.path()) && removed;
        }
    }
    return removed;
}

// Writes the image to the temporary file and flushes it; false, with the temporary file
// removed and the reason logged, when the image is missing or a step fails.
bool WriteTemporary(const std::string& a_resourceName, const std::filesystem::path& a_temporary) {
    const int fd =
        ::open(a_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogSystemError("Cannot write", a_temporary);
        return false;
    }
    std::string error;
    const platform::ResourceCopy copy = platform::CopyResourceTo(a_resourceName, fd, error);
    bool written = copy == platform::ResourceCopy::Copied;
    if (copy == platform::ResourceCopy::Missing) {
        debug::Logger::Error(kTag, "Packaged database image missing: " + a_resourceName);
    } else if (copy == platform::ResourceCopy::Failed) {
        debug::Logger::Error(kTag, "Cannot write " + a_temporary.string() + ": " + error);
    } else if (::fsync(fd) != 0) {
        LogSystemError("Cannot flush", a_temporary);
        written = false;
    }
    if (::close(fd) != 0 && written) {
        LogSystemError("Cannot write", a_temporary);
        written = false;
    }
    if (!written) {
        (void)RemoveFile(a_temporary);
    }
    return written;
}

// Puts the packaged image in place of the target. The target is either left as it was or
// replaced by the whole image, also when the process or the machine stops half-way: the
// image is written to a temporary file and flushed, the target's journal files are
// removed (SQLite would roll a stale one into the new copy), the folder is flushed, and
// only then is the temporary file renamed over the target.
bool CopyImage(const std::string& a_resourceName, const std::filesystem::path& a_target) {
    if (!platform::HasResource(a_resourceName)) {
        debug::Logger::Error(kTag, "Packaged database image missing: " + a_resourceName);
        return false;
    }
    const std::filesystem::path folder = a_target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        debug::Logger::Error(kTag,
                             "Cannot create folder " + folder.string() + ": " + error.message());
        return false;
    }
    const std::filesystem::path temporary = TemporaryOf(a_target);
    if (!WriteTemporary(a_resourceName, temporary)) {
        return false;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (!RemoveFile(WithSuffix(a_target, suffix))) {
            (void)RemoveFile(temporary);
            return false;
        }
    }
    if (!SyncFolder(folder)) {
        (void)RemoveFile(temporary);
        return false;
    }
    if (::rename(temporary.c_str(), a_target.c_str()) != 0) {
        debug::Logger::Error(kTag,
                             "Cannot replace " + a_target.string() + ": " + std::strerror(errno));
        (void)RemoveFile(temporary);
        return false;
    }
    // The copy is whole either way; a failure here only leaves the rename unflushed.
    (void)SyncFolder(folder);
    return true;
}

}  // namespace

std::string FileHelper::ResourceName(std::string_view a_relativePath) {
    std::filesystem::path path(a_relativePath);
    path.replace_extension();
    return path.generic_string();
}

bool FileHelper::TryFileWritablePath(std::string_view a_relativePath, bool a_overwrite,
                                     std::string& a_fullPath) {
    a_fullPath.clear();
    const std::filesystem::path relative(a_relativePath);
    if (!IsSafeRelativePath(relative)) {
        debug::Logger::Error(kTag, "Rejected database path: " + std::string(a_relativePath));
        return false;
    }
    const std::filesystem::path full = platform::PersistentDataPath() / relative;
    a_fullPath = full.string();
    const platform::DataFolderLock lock;
    if (!lock.Held()) {
        debug::Logger::Error(kTag,
                             "Cannot put " + a_fullPath +
                                 " in place: the data folder cannot be locked: " + lock.Problem());
        return false;
    }
    // Temporary files left by copies that never finished are of no use to anyone.
    if (!RemoveLeftoverTemporaries(full)) {
        return false;
    }
    struct stat status {};
    const bool exists = ::stat(full.c_str(), &status) == 0;
    // An empty file holds no data: an earlier start created it in place of a missing image.
    const bool empty = exists && S_ISREG(status.st_mode) && status.st_size == 0;
    if (exists && !empty && !a_overwrite) {
        return true;
    }
    if (empty && !a_overwrite) {
        debug::Logger::Warning(
            kTag, "Empty database " + a_fullPath + " is replaced by its packaged image");
    }
    return CopyImage(ResourceName(a_relativePath), full);
}

std::string FileHelper::FileWritablePath(std::string_view a_relativePath, bool a_overwrite) {
    std::string fullPath;
    (void)TryFileWritablePath(a_relativePath, a_overwrite, fullPath);
    return fullPath;
}

}  // namespace kel::basic::filemanagement
