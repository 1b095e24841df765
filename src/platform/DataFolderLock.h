#pragma once
// DataFolderLock: an advisory lock on the writable data folder, held while databases are
// put in place, so that processes sharing one data folder place them one at a time. The
// lock is an exclusive flock on the file "vandrel.lock" in the folder, which the kernel
// lets go when the process ends, however it ends; the file itself stays.
//
// Within a process the lock is shared: holders nest (the outermost one takes it from the
// system, on the folder of that moment), and threads take turns.

#include <chrono>
#include <string>

namespace platform {

class DataFolderLock {
public:
    // How long a holder waits, by default, for another process to let the lock go.
    static constexpr std::chrono::milliseconds kDefaultWait{10000};
    // The lock file's name in the data folder.
    static constexpr const char* kFileName = "vandrel.lock";

    // Takes the lock on PersistentDataPath(), waiting at most `a_wait`.
    explicit DataFolderLock(std::chrono::milliseconds a_wait = kDefaultWait);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether the lock is held.
    [[nodiscard]] bool Held() const noexcept { return m_held; }
    // Why it is not held (another process kept it past the wait, or the lock file cannot be
    // opened); empty when it is.
    [[nodiscard]] const std::string& Problem() const noexcept { return m_problem; }

private:
    bool m_held = false;
    std::string m_problem;
};

}  // namespace platform
