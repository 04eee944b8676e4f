/*
 * Checks a lock that keeps one data folder for one running game. The folder sits below a temporary
 * store and is first made by the lock itself. One test holds a lock in an inner scope, so that its
 * destructor gives the folder back before the last attempt. The other takes away the right to
 * write and tries the lock in a forked child, which reports through its exit status.
 */
#include "platform/host/headless/HeadlessStore.h"
#include "platform/host/native/FolderLock.h"
#include "support/LoggingTest.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

namespace hearthline {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public LoggingTest {
protected:
    /// Not there yet: the lock makes it.
    std::string Folder() const { return _parent.Folder() + "/data"; }

private:
    HeadlessStore _parent{""};
};

TEST_F(FolderLockTest, ASecondGameIsRefusedNamingTheFolderUntilTheFirstHasGone) {
    {
        const FolderLock first(Folder());
        EXPECT_TRUE(fs::is_regular_file(fs::path(Folder()) / FolderLock::kFileName));
        // Both locks live in this one process, so the refusal may not depend on the holder being
        // another process.
        EXPECT_THAT([&] { const FolderLock second(Folder()); },
                    testing::ThrowsMessage<FolderInUseError>(testing::HasSubstr(Folder() + " is in use")));
    }
    EXPECT_NO_THROW(const FolderLock again(Folder()));
}

TEST_F(FolderLockTest, AFolderThatTakesNoNewFileIsPlayedWithoutTheLock) {
    fs::create_directories(Folder());
    fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::remove);
    // Dropping a capability lasts, so it is done in a child and the test process keeps its rights.
    const pid_t child = fork();
    if (child == 0) {
        // Else the administrator's right to write anywhere would make the file.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, rights);
        // Rights come in words of 32; this one has number 1 and so lies in the first word.
        rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        if (syscall(SYS_capset, &header, rights) != 0) std::_Exit(2);
        try {
            const FolderLock lock(Folder());
            // _Exit skips destructors and the test framework's own ending, which belong to the
            // parent. Status 0 means that the lock was passed over with one warning, 1 that it
            // threw or logged otherwise, 2 that the right could not be dropped.
            std::_Exit(Logged("nothing will be saved there") == 1 ? 0 : 1);
        } catch (const Error&) {
            std::_Exit(1);
        }
    }

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_FALSE(fs::exists(fs::path(Folder()) / FolderLock::kFileName));
}

}  // namespace
}  // namespace hearthline
