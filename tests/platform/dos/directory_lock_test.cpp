/*
 * Checks that a directory lock excludes a second holder, both within one process and between two,
 * and that it ends with its owner object or its process. A forked child takes the lock and is
 * killed while holding it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos/directory_lock.h"
#include "support/own_directory.h"

namespace {

TEST(DirectoryLock, OneSessionAtATimeAndAKilledOneLeavesItFree) {
    test_support::own_directory dir;
    const std::string path = dir.path().string();
    {
        plat::directory_lock first = plat::lock_directory(path);
        ASSERT_EQ(first.state(), plat::lock_state::held);
        EXPECT_EQ(plat::lock_directory(path).state(), plat::lock_state::in_use);
        // Moved, it is still held.
        plat::directory_lock kept = std::move(first);
        // Another spelling of the same directory must meet the same lock.
        EXPECT_EQ(plat::lock_directory(path + "/.").state(), plat::lock_state::in_use);
    }
    EXPECT_EQ(plat::lock_directory(path).state(), plat::lock_state::held) << "let go";

    // The read below waits for the child's byte, so the parent tries the lock only after the child
    // has taken it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        plat::directory_lock held = plat::lock_directory(path);
        const char state = held.state() == plat::lock_state::held ? 'h' : 'x';
        if (write(ready[1], &state, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'h');
    EXPECT_EQ(plat::lock_directory(path).state(), plat::lock_state::in_use);
    kill(child, SIGKILL);
    // Waiting for the child's end comes first, as kill returns before the process is necessarily
    // gone and its lock released.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(plat::lock_directory(path).state(), plat::lock_state::held) << "the kernel let go";
    close(ready[0]);
    close(ready[1]);

    plat::directory_lock missing = plat::lock_directory(dir.file("missing"));
    EXPECT_EQ(missing.state(), plat::lock_state::failed);
    EXPECT_EQ(missing.why().error, plat::file_error::missing);
}

} // namespace
