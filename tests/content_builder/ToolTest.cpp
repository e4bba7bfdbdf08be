/*
 * Runs real shell commands through Tool, one that reads all its input and one that quits early, to
 * see that every byte arrives and that an early exit surfaces as std::runtime_error.
 */
#include "base/Tool.h"
#include "base/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

TEST(ToolTest, FeedsAProgramAllItIsGivenAndThrowsIfItStopsReading)
{
    const QByteArray block(1 << 20, 'x');
    const QTemporaryDir folder;
    const QString counted = folder.filePath("counted");
    // After a -c script, sh takes the next argument as $0, so the path reaches the script without
    // being pasted into it.
    Tool counter("sh", {"-c", R"(wc -c > "$0")", counted});
    for (int i = 0; i < 3; ++i)
        counter.Feed(block);
    counter.Finish();
    EXPECT_EQ(Files::Read(counted).trimmed(), QByteArray::number(3 * block.size()));

    // More than the pipe holds, so that the last blocks find no reader.
    Tool quitter("sh", {"-c", "head -c 10 > /dev/null; exit 3"});
    EXPECT_THROW(
        {
            for (int i = 0; i < 4; ++i)
                quitter.Feed(block);
            quitter.Finish();
        },
        std::runtime_error);
}

} // namespace
} // namespace Quillby
