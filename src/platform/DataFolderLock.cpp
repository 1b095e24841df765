/*
 * Guards the data folder in two stages: a mutex admits one thread of the process, then the
 * outermost holder polls for the file lock. Depth and descriptor are shared by the process and
 * touched only under that mutex. A successful constructor leaves the mutex locked for the
 * destructor, so the object must be destroyed on the thread that made it.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/Paths.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kPoll{10};

struct LockState {
    std::recursive_timed_mutex turns;  // threads of this process
    int depth = 0;                     // holders of this process, under `turns`
    int fd = -1;
};

LockState& State() {
    static LockState* s_state = new LockState();  // lives for the whole process
    return *s_state;
}

std::string WaitText(std::chrono::milliseconds a_wait) {
    // Rounds to the nearest tenth: 1250 ms becomes 13 tenths, "1.3 s", and 10000 ms becomes "10
    // s".
    const auto tenths = (a_wait.count() + 50) / 100;
    return std::to_string(tenths / 10) +
           (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "") + " s";
}

}  // namespace

DataFolderLock::DataFolderLock(std::chrono::milliseconds a_wait) {
    LockState& state = State();
    // A single deadline covers both waits, for the thread and for the process.
    const auto deadline = std::chrono::steady_clock::now() + a_wait;
    if (!state.turns.try_lock_until(deadline)) {
        m_problem = "another thread held the data folder's lock for " + WaitText(a_wait);
        return;
    }
    // The mutex is recursive, so a depth above 0 here means this thread already holds the lock.
    // Opening the file again would make its flock conflict with our own.
    if (state.depth > 0) {
        ++state.depth;
        m_held = true;
        return;
    }
    const std::filesystem::path path = PersistentDataPath() / kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_problem = "the lock file " + path.string() + " cannot be opened: " + std::strerror(errno);
        state.turns.unlock();
        return;
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            state.fd = fd;
            state.depth = 1;
            m_held = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_problem =
                "the lock file " + path.string() + " cannot be locked: " + std::strerror(errno);
            break;
        }
        // Checked after an attempt, so even a wait of zero tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            m_problem =
                "another process held the lock file " + path.string() + " for " + WaitText(a_wait);
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    ::close(fd);
    state.turns.unlock();
}

DataFolderLock::~DataFolderLock() {
    if (!m_held) {
        return;
    }
    LockState& state = State();
    if (--state.depth == 0) {
        (void)::flock(state.fd, LOCK_UN);
        ::close(state.fd);
        state.fd = -1;
    }
    state.turns.unlock();
}

}  // namespace platform
