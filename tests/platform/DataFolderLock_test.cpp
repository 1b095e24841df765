// The data folder's lock seen from another process: a lock of another open file on the same
// lock file is what another process holds (flock locks belong to the open file).

#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Paths.h"
#include "support/TestEnvironment.h"

using platform::DataFolderLock;
using ::testing::HasSubstr;

namespace {

// Another process's view of the lock file.
class OtherProcess {
public:
    // Opens its own open file, created if absent. An flock lock belongs to the open file, so this
    // one conflicts with the lock under test although both live in one process.
    OtherProcess()
        : m_fd(open((testsupport::DataFolder() / DataFolderLock::kFileName).c_str(),
                    O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
    ~OtherProcess() { close(m_fd); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    // Never waits: with LOCK_NB a held lock makes flock fail at once, and the result is false.
    bool TryLock() { return flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void Unlock() { flock(m_fd, LOCK_UN); }

private:
    int m_fd;
};

}  // namespace

TEST(DataFolderLock, AHolderWaitsForAnotherProcessAndGivesUpWithTheReasonPastTheWait) {
    OtherProcess other;
    ASSERT_TRUE(other.TryLock());
    {
        const DataFolderLock lock(std::chrono::milliseconds(100));
        EXPECT_FALSE(lock.Held());
        EXPECT_THAT(lock.Problem(), HasSubstr("another process held the lock file "));
        EXPECT_THAT(lock.Problem(), HasSubstr(DataFolderLock::kFileName));
    }
    // The 200 ms release falls well inside the 10 s wait below. The thread uses the local by
    // reference, so it is joined before the test can return.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.Unlock();
    });
    const DataFolderLock lock(std::chrono::seconds(10));
    release.join();
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(lock.Problem(), "");
    EXPECT_FALSE(other.TryLock()) << "held against other processes";
}

TEST(DataFolderLock, HoldersOfOneProcessNestAndTheLastOneLetsGo) {
    OtherProcess other;
    {
        const DataFolderLock outer;
        ASSERT_TRUE(outer.Held());
        {
            // A wait of zero is enough, because the outer holder on this thread already has the
            // lock.
            const DataFolderLock inner(std::chrono::milliseconds(0));
            EXPECT_TRUE(inner.Held());
        }
        EXPECT_FALSE(other.TryLock()) << "still held by the outer holder";
        // Another thread of the process waits its turn.
        bool otherThreadHeld = true;
        // The temporary holder lives just for this expression: it waits its 50 ms, gives up and is
        // gone before the join.
        std::thread thread(
            [&] { otherThreadHeld = DataFolderLock(std::chrono::milliseconds(50)).Held(); });
        thread.join();
        EXPECT_FALSE(otherThreadHeld);
    }
    EXPECT_TRUE(other.TryLock());
}

TEST(DataFolderLock, AFolderWithoutRoomForTheLockFileSaysWhy) {
    platform::SetPersistentDataPath(testsupport::DataFolder() / "missing" / "folder");
    // Removed after the path is set, so the folder is absent when the lock tries to open its file,
    // whether or not setting the path made it.
    std::filesystem::remove_all(testsupport::DataFolder() / "missing");
    const DataFolderLock lock(std::chrono::milliseconds(0));
    EXPECT_FALSE(lock.Held());
    EXPECT_THAT(lock.Problem(), HasSubstr("cannot be opened"));
}
