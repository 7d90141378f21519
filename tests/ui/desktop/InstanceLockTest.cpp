/*
 * Checks that one running instance per installation folder can hold a lock, that the lock goes
 * when its holder dies, and that a second start can call the running one forward. Each test works
 * in its own temporary folder, and the folder path passed to Acquire is what identifies the
 * installation. The lock tests use several lock objects in one process or a forked child, while
 * the activation test needs a second thread, because the instance being asked must pump its events
 * to answer.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/ui/desktop/InstanceLock.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiTest.h"

namespace fs = std::filesystem;

namespace {

class InstanceLockTest : public uitest::UiTest {
protected:
    TempDir m_dir;
    // Built from m_dir, so it has to be declared after it.
    std::string m_folder = m_dir.path() + "/";
};

TEST_F(InstanceLockTest, ASecondInstanceOfTheSameInstallationFindsTheLockTaken)
{
    CInstanceLock first;
    ASSERT_EQ(first.Acquire(m_folder.c_str(), nullptr), CInstanceLock::Result::Acquired);
    CInstanceLock second;
    EXPECT_EQ(second.Acquire(m_folder.c_str(), nullptr), CInstanceLock::Result::HeldElsewhere);
    EXPECT_FALSE(second.IsHeld());

    // Another installation has a lock of its own.
    const std::string other = m_folder + "other/";
    fs::create_directory(other);
    CInstanceLock elsewhere;
    EXPECT_EQ(elsewhere.Acquire(other.c_str(), nullptr), CInstanceLock::Result::Acquired);
    EXPECT_NE(CInstanceLock::ServerName(other.c_str()), CInstanceLock::ServerName(m_folder.c_str()));

    first.Release();
    EXPECT_EQ(second.Acquire(m_folder.c_str(), nullptr), CInstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, AnInstanceThatDiedLeavesNoStaleLock)
{
    const std::string path = CInstanceLock::LockFilePath(m_folder.c_str());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child takes the same lock file with a plain flock, which the kernel drops when the
    // process ends. The pipe makes the parent wait until the lock is really held, and _exit keeps
    // the child out of the test runner's own shutdown.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Holds the lock as a running instance does, until it is killed.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0666);
        const char ok = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? '1' : '0';
        if (::write(ready[1], &ok, 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    CInstanceLock lock;
    EXPECT_EQ(lock.Acquire(m_folder.c_str(), nullptr), CInstanceLock::Result::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // By now waitpid has reaped the child, so its descriptor is closed and the lock is free.
    EXPECT_EQ(lock.Acquire(m_folder.c_str(), nullptr), CInstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, ASecondStartAsksTheRunningInstanceToComeToTheFront)
{
    int activations = 0;
    CInstanceLock running;
    ASSERT_EQ(running.Acquire(m_folder.c_str(), [&] { ++activations; }), CInstanceLock::Result::Acquired);

    // Stays at -1 until the request returns, so 0 and 1 both mean that an answer has come.
    std::atomic<int> answer{-1};
    std::thread second([&] { answer = CInstanceLock::RequestActivation(m_folder.c_str()) ? 1 : 0; });
    EXPECT_TRUE(uitest::PumpUntil([&] { return answer.load() != -1; }));
    second.join();
    EXPECT_EQ(answer.load(), 1);
    EXPECT_EQ(activations, 1);

    running.Release();
    EXPECT_FALSE(CInstanceLock::RequestActivation(m_folder.c_str(), 200)) << "nobody answers once it has gone";
}

}   // namespace
