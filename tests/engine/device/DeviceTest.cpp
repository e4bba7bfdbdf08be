/*
 * Exercises what the engine keeps on disk or hands to the system: preferences, credentials, logs,
 * the single running instance and the opening of links. The fixture points QUILLBY_DATA_DIR at a
 * temporary folder, and tests switch between folders below it with UseFolder. The link tests build
 * on that fixture and put a script of their own in front of the real opener. Both fixtures change
 * the environment of the whole process and restore it in their destructors.
 */
#include "engine/device/CrashReports.h"
#include "engine/device/CredentialStorage.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/InAppReview.h"
#include "engine/device/Preferences.h"
#include "engine/device/ServiceLog.h"
#include "engine/device/SingleInstance.h"
#include "engine/device/UrlOpener.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

struct DeviceTest : testing::Test {
    DeviceTest() { UseFolder("data"); }
    ~DeviceTest() override { qputenv("QUILLBY_DATA_DIR", outerFolder); }

    void UseFolder(const QString& name) const { qputenv("QUILLBY_DATA_DIR", root.filePath(name).toLocal8Bit()); }

    // Joins the contents of the files under the root, whichever data folder they were written for,
    // so a test can search them or weigh them together.
    QByteArray EverythingOnDisk() const
    {
        QByteArray contents;
        for (QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            contents += *DataFolder::Read(files.next());
        return contents;
    }

    // Initialised before the constructor's body calls UseFolder, so it holds the value from
    // outside the test.
    QByteArray outerFolder = qgetenv("QUILLBY_DATA_DIR");
    QTemporaryDir root;
};

TEST_F(DeviceTest, PreferencesOutliveTheProcessAndADamagedFileStartsAfresh)
{
    Preferences::SetString("Play Environment", "School");
    Preferences::SetInt("Logout needed", 1);
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");

    UseFolder("damaged");
    DataFolder::Write(DataFolder::File("preferences.json"), "{\"Logout");
    // The default of -1 differs from the 1 stored in the other folder, so a value carried over
    // from there would show.
    EXPECT_EQ(Preferences::GetInt("Logout needed", -1), -1);

    // Going away and coming back takes the place of a restart: the values have to be found again
    // for this folder.
    UseFolder("data");
    EXPECT_EQ(Preferences::GetString("Play Environment"), "School");
    EXPECT_EQ(Preferences::GetInt("Logout needed"), 1);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
}

TEST_F(DeviceTest, ACredentialIsSealedAndUselessWithoutItsKey)
{
    ASSERT_TRUE(CredentialStorage::Set("token", "open-sesame"));
    EXPECT_EQ(CredentialStorage::Get("token"), QString("open-sesame"));
    EXPECT_FALSE(EverythingOnDisk().contains("open-sesame"));

    QFile key(DataFolder::KeyPath() + "/credentials.key");
    EXPECT_FALSE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    // The false key has the length of the real one, so it is the content that makes the credential
    // unreadable. Get then gives nothing, not a garbled text.
    DataFolder::Write(key.fileName(), QByteArray(key.size(), 'x'));
    EXPECT_FALSE(CredentialStorage::Get("token"));

    key.remove();
    // With the key file gone, saving has to work again without help, and the new value has to be
    // readable.
    ASSERT_TRUE(CredentialStorage::Set("token", "again"));
    EXPECT_EQ(CredentialStorage::Get("token"), QString("again"));
    CredentialStorage::Delete("token");
    EXPECT_FALSE(CredentialStorage::Get("token"));
}

TEST_F(DeviceTest, ASaveThatFailsSaysSo)
{
    DataFolder::Write(root.filePath("file"), "in the way");
    // The data folder would lie below a plain file, where no directory can be made, so the saves
    // fail.
    UseFolder("file/data");

    EXPECT_FALSE(CredentialStorage::Set("token", "secret"));
    EXPECT_EQ(InAppReview::RequestFlow().error, ReviewErrorCode::ErrorRequestingFlow);
}

TEST_F(DeviceTest, TheServiceLogStaysBoundedAndKeepsTheNewest)
{
    constexpr int ENTRIES = 200;
    for (int index = 1; index <= ENTRIES; ++index)
        ServiceLog::Append("engagement", "event", {{"index", index}, {"padding", QString(5000, '.')}});
    CrashReports::SetMetadata("LegacyID", "old");
    // An empty value has to replace the old one, not be passed over.
    CrashReports::SetMetadata("LegacyID", "");

    // The 200 entries carry 5000 characters of padding each, about a million in all. The bound
    // covers everything written in this test, the crash metadata included.
    EXPECT_LE(EverythingOnDisk().size(), 2 * ServiceLog::MAX_FILE_SIZE);
    const QList<QJsonObject> kept = ServiceLog::Read("engagement");
    EXPECT_EQ(kept.last()["details"]["index"].toInt(), ENTRIES);
    // The survivors have to be an unbroken run up to the newest: if 30 are kept, the first must be
    // 200 - 30 + 1 = 171.
    EXPECT_EQ(kept.first()["details"]["index"].toInt(), ENTRIES - kept.size() + 1);
    EXPECT_EQ(CrashReports::Metadata("LegacyID"), "");
}

TEST_F(DeviceTest, ASecondLaunchHandsItsLinkToTheFirst)
{
    const Lifetime listener;
    QStringList links;
    DeepLinks::OnActivated().Subscribe(listener, [&](const QString& link) { links << link; });
    {
        SingleInstance first;
        ASSERT_TRUE(first.Claim({}));
        // These are temporaries, gone at the end of their statement, while the first instance
        // holds its claim until the block closes.
        EXPECT_FALSE(SingleInstance().Claim({}));
        EXPECT_FALSE(SingleInstance().Claim("app://login/success?id=1&token"));
        // The link arrives through the event loop, so the test has to let it run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !links.isEmpty(); }));
    }
    // The launch without a link must not be announced, so the list holds just the one.
    EXPECT_EQ(links, QStringList{"app://login/success?id=1&token"});
    // The first instance is gone by now, and its claim has to have gone with it.
    EXPECT_TRUE(SingleInstance().Claim({}));
    DeepLinks::SetLaunchUrl({});
}

#if defined(Q_OS_LINUX)
struct LinkOpenerTest : DeviceTest {
    /// The desktop's link opener, as a script in place of the real one.
    void GivenLinkOpener(const QByteArray& script)
    {
        const QString opener = root.filePath("xdg-open");
        ASSERT_TRUE(DataFolder::Write(opener, "#!/bin/sh\n" + script));
        QFile(opener).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script's folder comes first in the search path, so it is found before the system's
        // opener. The old path stays behind it for the commands the scripts use, such as sleep.
        qputenv("PATH", root.path().toLocal8Bit() + ':' + outerPath);
        UrlOpener::OnNotOpened().Subscribe(listener, [this](const QString& address) { notOpened << address; });
    }
    ~LinkOpenerTest() override { qputenv("PATH", outerPath); }

    static QList<QProcess*> Running() { return QCoreApplication::instance()->findChildren<QProcess*>(); }

    const QByteArray outerPath = qgetenv("PATH");
    const Lifetime listener;
    QStringList notOpened;
};

TEST_F(LinkOpenerTest, ALinkIsNotOpenedWhenTheOpenerFindsNothingForIt)
{
    // As on a desktop with a browser but no mail client.
    GivenLinkOpener("case \"$1\" in https:*) exit 0;; *) exit 3;; esac\n");
    UrlOpener::Open("https://quillby.example/terms");
    UrlOpener::Open("mailto:help@quillby.example?subject=Hello");
    // Both scripts have to finish first, as the verdict on a link comes with its exit code: 0 for
    // https here and 3 for the rest.
    EXPECT_TRUE(QTest::qWaitFor([] { return Running().isEmpty(); }));
    EXPECT_EQ(notOpened, QStringList{"mailto:help@quillby.example?subject=Hello"});
}

TEST_F(LinkOpenerTest, AtQuitTheOpenerIsLetGoAndNeverHeardOfAgain)
{
    // As a browser kept in the foreground, which is closed after the app, and then fails.
    const QString closed = root.filePath("closed");
    GivenLinkOpener("sleep 1; : >\"" + closed.toLocal8Bit() + "\"; exit 3\n");
    UrlOpener::Open("https://quillby.example/terms");
    ASSERT_EQ(Running().size(), 1);

    // The signal is private to Qt and cannot be emitted from here, so it is invoked by name.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    // What the application's end does to what it still owns.
    qDeleteAll(Running());
    // Deleting a QProcess kills the program it still runs. The file can appear only if the script
    // was let go before that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(closed); }, 5000));
    // The script exits with 3 after it has made the file, so a late notice gets time to arrive.
    QTest::qWait(100);
    EXPECT_TRUE(notOpened.isEmpty());
}
#endif

} // namespace
} // namespace Quillby
