/*
 * Turns resource names into files below the resources folder and reads or copies them. Lookups by
 * name share FindResource, which searches one directory for a matching stem, while PackagedFile
 * takes a full relative path; both pass the name through IsInside first. Nothing is cached, so
 * each call sees the folder as it is then. CopyResourceTo tries a copy inside the kernel and
 * finishes through a buffer if that stops early.
 */
#include "platform/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Paths.h"

namespace platform {
namespace {

// True for a path that names something inside the resources folder: not empty, not
// absolute, no "..".
bool IsInside(std::string_view a_path) {
    const std::filesystem::path relative(a_path);
    if (a_path.empty() || relative.is_absolute() || relative.has_root_name()) {
        return false;
    }
    for (const auto& part : relative) {
        // Compares whole components, so "a..b" passes, while "x/../y" is refused although it would
        // end up inside.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Finds the file "<folder>/<stem>.<any extension>" for the name "<folder>/<stem>".
std::optional<std::filesystem::path> FindResource(std::string_view a_name) {
    if (!IsInside(a_name)) {
        return std::nullopt;
    }
    const std::filesystem::path relative(a_name);
    const std::filesystem::path root = ResourcesPath();
    if (root.empty()) {
        return std::nullopt;
    }
    // For "DB/Missions" this is the DB folder below the root, and the stem is "Missions". The
    // search does not descend into subfolders.
    const std::filesystem::path folder = (root / relative).parent_path();
    // The full last component is kept, so a name with a dot works: "v1.2" matches "v1.2.png",
    // whose stem is "v1.2".
    const std::filesystem::path stem = relative.filename();
    std::error_code error;
    std::optional<std::filesystem::path> found;
    // The error_code forms keep a missing folder from throwing; the loop then does not run and the
    // result is none.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().stem() != stem) {
            continue;
        }
        // Deterministic when several files share a stem: the smallest name wins.
        if (!found || it->path().filename() < found->filename()) {
            found = it->path();
        }
    }
    return found;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> LoadResourceBytes(std::string_view a_name) {
    const auto path = FindResource(a_name);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, which differs from none.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool HasResource(std::string_view a_name) {
    return FindResource(a_name).has_value();
}

std::optional<std::filesystem::path> PackagedFile(std::string_view a_relativePath) {
    const std::filesystem::path root = ResourcesPath();
    if (!IsInside(a_relativePath) || root.empty()) {
        return std::nullopt;
    }
    std::filesystem::path file = root / std::filesystem::path(a_relativePath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::filesystem::path> ResourceFile(std::string_view a_name) {
    return FindResource(a_name);
}

namespace {

// Closes the descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int a_fd) : m_fd(a_fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int Get() const noexcept { return m_fd; }

private:
    int m_fd;
};

// Writes all of the buffer; false on an error (errno tells which).
bool WriteAll(int a_fd, const char* a_data, std::size_t a_size) {
    // A write may take only part of the data, so the loop advances by what was accepted until
    // nothing is left.
    while (a_size > 0) {
        const ssize_t written = ::write(a_fd, a_data, a_size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        a_data += written;
        a_size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

// The caller keeps ownership of the target descriptor. On Failed, part of the data may already be
// written; on Missing, a_error is left untouched.
ResourceCopy CopyResourceTo(std::string_view a_name, int a_fd, std::string& a_error) {
    const auto path = FindResource(a_name);
    if (!path) {
        return ResourceCopy::Missing;
    }
    const FileDescriptor in(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (in.Get() < 0 || ::fstat(in.Get(), &status) != 0) {
        a_error = path->string() + ": " + std::strerror(errno);
        return ResourceCopy::Failed;
    }
    // The kernel copies within one file system; anything else goes through a buffer.
    auto remaining = static_cast<std::size_t>(status.st_size);
    bool kernelCopy = true;
    while (remaining > 0 && kernelCopy) {
        // Null offsets make the kernel advance both file positions, so the buffered loop can go on
        // exactly where this one stops. If 2 of 5 MiB were copied, it moves the last 3.
        const ssize_t copied = ::copy_file_range(in.Get(), nullptr, a_fd, nullptr, remaining, 0);
        if (copied > 0) {
            remaining -= static_cast<std::size_t>(copied);
        } else if (copied < 0 && errno == EINTR) {
            continue;
        } else if (copied == 0 || errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                   errno == EOPNOTSUPP || errno == EBADF) {
            // These results mean that the kernel cannot do this copy, not that the data is bad.
            // EBADF belongs here because a target opened for appending gives it, yet accepts plain
            // writes.
            kernelCopy = false;  // the rest goes through the buffer
        } else {
            a_error = std::strerror(errno);
            return ResourceCopy::Failed;
        }
    }
    constexpr std::size_t kBlock = 1u << 20;
    // When the kernel copied everything the buffer is empty; the read below then asks for 0 bytes
    // and the loop ends.
    std::vector<char> buffer(remaining > 0 ? kBlock : 0);
    for (;;) {
        // Reads to the end of the file rather than counting down, so the size taken earlier does
        // not limit this part.
        const ssize_t got = ::read(in.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            a_error = path->string() + ": " + std::strerror(errno);
            return ResourceCopy::Failed;
        }
        if (got == 0 || buffer.empty()) {
            break;
        }
        if (!WriteAll(a_fd, buffer.data(), static_cast<std::size_t>(got))) {
            a_error = std::strerror(errno);
            return ResourceCopy::Failed;
        }
    }
    return ResourceCopy::Copied;
}

}  // namespace platform
