/*
 * Runs the bundle store against a local server and checks downloads, shared dependencies, the
 * cache on disk and the mounting of bundles as Qt resources. The fixture offers four bundles, two
 * of which depend on "common", and then opens the store. Tests change the server's replies or the
 * cached files, then look at the requests made, the files left in the cache and the contents that
 * can be read.
 */
#include "engine/assets/BundleStore.h"
#include "content/model/catalogue/ItemDefinitions.h"
#include "content/model/media/VideoConfig.h"
#include "engine/device/DataFolder.h"
#include "support/BundleServer.h"
#include "support/Driver.h"

#include <QDir>
#include <gtest/gtest.h>

namespace Quillby {

namespace {

using Driver::Await;

class BundleStoreTest : public testing::Test {
protected:
    BundleStoreTest()
    {
        // "game" and "other" share one dependency, so the tests can tell a bundle's own files from
        // those that a second bundle still needs.
        server.Add("common", {{"shared.txt", "shared"}});
        server.Add("game", {{"Game.qml", "the game"}}, {"common"});
        server.Add("other", {{"Game.qml", "another game"}}, {"common"});
        server.Add("video", {{"a.json", R"({"name": "video", "videoClip": "clip.mp4"})"}, {"clip.mp4", "frames"}});
        server.OpenStore();
    }

    // The handle is a temporary that lives until the wait ends, so a test that reads mounted files
    // has to keep a handle of its own.
    bool Loads(const QString& address) const { return Await(store.Load(address).WhenDone()); }
    QStringList Cached() const { return QDir(server.CacheFolder()).entryList(QDir::Files); }
    // Turns a URL such as qrc:/a/b into the resource path :/a/b. A file that cannot be read yields
    // "gone", which no bundle here contains.
    static QByteArray Contents(const QUrl& url) { return DataFolder::Read(':' + url.path()).value_or("gone"); }

    BundleServer server;
    // Bound before the constructor's body opens the store, and used again after a test reopens it,
    // so it relies on Instance returning the same object throughout.
    BundleStore& store = BundleStore::Instance();
};

TEST_F(BundleStoreTest, MountsABundleBesideItsDependenciesUntilTheLastRelease)
{
    BundleHandle first = store.Load("game");
    BundleHandle second = store.Load("game");
    EXPECT_EQ(first.PercentComplete(), 0);
    ASSERT_TRUE(Await(first.WhenDone()) && Await(second.WhenDone()));
    // Two loads of "game" cause one request for it and one for its dependency, so the second load
    // must share the work of the first.
    EXPECT_EQ(server.TakeRequests(), (QStringList{"common", "game"}));

    const QUrl entry = first.EntryUrl();
    // One holder remains after this release, so both bundles stay readable; the second release
    // unmounts them.
    first.Release();
    EXPECT_EQ(Contents(entry), "the game");
    // The relative path works because bundles are mounted as sibling folders under one root.
    EXPECT_EQ(Contents(entry.resolved(QUrl("../common/shared.txt"))), "shared");
    second.Release();
    EXPECT_EQ(Contents(entry), "gone");
}

TEST_F(BundleStoreTest, ABadTransferFailsLeavesNothingAndCanBeRetried)
{
    const QByteArray good = server.bodies["video"];
    // Announces the full length, so that the reply which stops halfway can be recognised as
    // incomplete.
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(good.size()) + "\r\n\r\n";
    // The replies differ in what gives them away: the status, one byte too few, one too many, a
    // broken connection. "FRAMES" is as long as "frames", so that change shows in the contents and
    // not in the size.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"missing", [&] { server.Reply("/video", 404); }},
        {"truncated", [&] { server.Reply("/video", 200, good.chopped(1)); }},
        {"padded", [&] { server.Reply("/video", 200, good + '!'); }},
        {"altered", [&] { server.Reply("/video", 200, QByteArray(good).replace("frames", "FRAMES")); }},
        {"cut off", [&] { server.ReplyRaw("/video", head + good.first(good.size() / 2), true); }},
    };
    for (const auto& [name, inflict] : faults) {
        inflict();
        EXPECT_FALSE(Loads("video")) << name;
        // A rejected transfer must not leave a partial file that a later load could take for a
        // cached bundle.
        EXPECT_EQ(Cached(), QStringList()) << name;
    }
    // The same store is asked again without being reopened, so an earlier failure must not be
    // remembered.
    server.Reply("/video", 200, good);
    EXPECT_TRUE(Loads("video"));
}

TEST_F(BundleStoreTest, TheCacheSurvivesARestartButADamagedFileIsFetchedAgain)
{
    // The size to download includes the dependency, not just the bundle that was named.
    EXPECT_EQ(Await(store.DownloadSize("game")), server.bodies["game"].size() + server.bodies["common"].size());
    ASSERT_TRUE(Loads("game"));
    const QDir cache(server.CacheFolder());
    // A leftover that matches no current bundle. Reopening the store must remove it and keep the
    // two files for "game" and "common".
    DataFolder::Write(cache.filePath("game-older.rcc"), "old");
    server.OpenStore();
    EXPECT_EQ(Cached().size(), 2);
    EXPECT_EQ(Await(store.DownloadSize("game")), 0);

    // Entries are sorted by name, so the last one belongs to "game" and the first to "common". The
    // replacement keeps the length, so the damage can be noticed only from the contents.
    DataFolder::Write(cache.filePath(Cached().last()), QByteArray(server.bodies["game"]).replace("the", "bad"));
    // Empties the list of requests, so that the check below sees just what the damaged file
    // causes; "common" is intact and must not be fetched again.
    server.TakeRequests();
    const BundleHandle game = store.Load("game");
    ASSERT_TRUE(Await(game.WhenDone()));
    EXPECT_EQ(Contents(game.EntryUrl()), "the game");
    EXPECT_EQ(server.TakeRequests(), QStringList{"game"});
}

TEST_F(BundleStoreTest, ClearingSparesADependencyThatAnotherBundleNeeds)
{
    ASSERT_TRUE(Loads("game") && Loads("other"));
    // "common" has to stay because "other" still needs it, which is why nothing is left to
    // download for "other". Clearing "other" removes its last user, and the cache ends up empty.
    store.ClearCache("game");
    EXPECT_EQ(Await(store.DownloadSize("other")), 0);
    store.ClearCache("other");
    EXPECT_EQ(Cached(), QStringList());
}

TEST_F(BundleStoreTest, AnItemsFilesLastAsLongAsItsPayload)
{
    VideoDefinition video;
    video.identifier = "video";
    EXPECT_FALSE(Await(video.IsDownloaded()));
    auto payload = Await(video.LoadAsync());
    ASSERT_TRUE(payload);
    EXPECT_TRUE(Await(video.IsDownloaded()));

    // The URL is copied out because the payload is destroyed before the last check.
    const QUrl clip = payload->videoClip;
    // Releasing the definition does not unmount the files while the payload is held; they go when
    // the payload does.
    video.Release();
    EXPECT_EQ(Contents(clip), "frames");
    payload.reset();
    EXPECT_EQ(Contents(clip), "gone");
}

TEST_F(BundleStoreTest, AnUnknownAddressIsNeitherDownloadedNorLoaded)
{
    VideoDefinition video;
    video.identifier = "nowhere";
    EXPECT_FALSE(Await(video.IsDownloaded()));
    EXPECT_FALSE(Await(video.LoadAsync()));
}

} // namespace

} // namespace Quillby
