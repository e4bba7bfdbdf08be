#include "engine/device/SystemKeychain.h"

#include "engine/device/AppFacts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <future>

namespace Quillby::SystemKeychain {

namespace {

/// Keychain jobs need an event loop. Turning the main one inside a save would let frames run in the middle of it,
/// so they get a thread of their own.
class KeychainThread : public QThread {
public:
    explicit KeychainThread(QObject* parent) : QThread(parent)
    {
        resident.moveToThread(this);
        start();
    }
    ~KeychainThread() override
    {
        quit();
        wait();
    }

    QObject resident;
};

QObject* KeychainContext()
{
    static QPointer<KeychainThread> thread;
    if (!thread)
        thread = new KeychainThread(QCoreApplication::instance());
    return &thread->resident;
}

/// Gives the text that the job read (empty for the other kinds), or none when it failed.
template <typename Job>
std::optional<QString> Run(const QString& key, const QString& secret = {})
{
    const auto answer = std::make_shared<std::promise<std::optional<QString>>>();
    auto result = answer->get_future();
    QMetaObject::invokeMethod(KeychainContext(), [=, service = AppFacts::Identifier()] {
        auto* job = new Job(service); // deletes itself when finished
        job->setKey(key);
        if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>)
            job->setTextData(secret);
        QObject::connect(
            job, &Job::finished, job,
            [job, answer] {
                QString text;
                if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
                    text = job->textData();
                answer->set_value(job->error() == QKeychain::NoError ? std::optional(text) : std::nullopt);
            },
            Qt::SingleShotConnection);
        job->start();
    });
    return result.get();
}

} // namespace

std::optional<QString> Get(const QString& key)
{
    return Run<QKeychain::ReadPasswordJob>(key);
}

bool Set(const QString& key, const QString& secret)
{
    return Run<QKeychain::WritePasswordJob>(key, secret).has_value();
}

void Delete(const QString& key)
{
    Run<QKeychain::DeletePasswordJob>(key);
}

} // namespace Quillby::SystemKeychain
