/*
 * Checks that saving a file is all or nothing and that failures reach the caller as exceptions,
 * using real files under relative paths.
 */
#include "core/persistence/Persistence.h"

#include "learners/account/Profile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace Quillby {
namespace {

TEST(PersistenceTest, ASaveReplacesTheWholeFileOrNothing)
{
    Persistence::CreateDirectories({"Saves/"});
    Persistence::Save("a rather long text", "Saves/file");
    Persistence::Save("short", "Saves/file");

    // A limit on file sizes stands in for a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{.rlim_cur = 4096, .rlim_max = before.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignoring it makes the
    // write fail instead, so 100,000 bytes against a limit of 4096 lead to FileError.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(Persistence::Save(QByteArray(100'000, 'x'), "Saves/file"), FileError);
    // The old limit returns before the checks, and could be raised again because the hard limit
    // was left alone.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(Persistence::Load("Saves/file"), "short");
    EXPECT_TRUE(Persistence::Delete("Saves/file"));
    EXPECT_FALSE(Persistence::Delete("Saves/file"));
}

TEST(PersistenceTest, FailuresReachTheCaller)
{
    EXPECT_THROW(Persistence::Load("missing"), FileError);
    EXPECT_THROW(Persistence::Save("text", "NoSuchFolder/file"), FileError);
    EXPECT_THROW(Persistence::Save(std::shared_ptr<Profile>{}, "null.json"), ArgumentException);
    EXPECT_FALSE(Persistence::Exists("null.json"));
}

} // namespace
} // namespace Quillby
