#include "core/tasks/EndedSessionTasks.h"

#include "core/connectivity/NetworkManager.h"
#include "core/persistence/Persistence.h"
#include "core/startup/Singleton.h"
#include "core/tasks/AssignmentTasks.h"
#include "core/tasks/RequestSteps.h"
#include "engine/async/Waits.h"
#include "engine/device/CredentialStorage.h"
#include "engine/device/DataFolder.h"
#include "learners/account/AccountManager.h"

#include <QDir>
#include <QScopeGuard>

namespace Quillby::EndedSessionTasks {

using namespace RequestSteps;

namespace {

constexpr auto FOLDER = "EndedSessions/";
constexpr int UNAUTHORIZED = 401;
constexpr int FORBIDDEN = 403;

bool isSending = false;
bool isRetrying = false;

QString FileOf(int userId)
{
    return Format("{0}session_{1}.json", FOLDER, userId);
}

QString TokenKeyOf(int userId)
{
    return Format("EndedSessionToken_{0}", userId);
}

/// The tokens of a user's sessions that have been set aside are held together, the latest first: each session must
/// be ended on the backend.
constexpr QChar TOKEN_SEPARATOR = '\n';

QStringList TokensOf(const QString& stored)
{
    return stored.split(TOKEN_SEPARATOR, Qt::SkipEmptyParts);
}

QList<int> KeptUserIds()
{
    QList<int> ids;
    const QDir folder{DataFolder::File(FOLDER)};
    for (const QString& name : folder.entryList({"session_*.json"}, QDir::Files, QDir::Name)) {
        bool isNumber = false;
        const int id = name.section('_', 1).section('.', 0, 0).toInt(&isNumber);
        if (isNumber)
            ids << id;
    }
    return ids;
}

/// None for a file that cannot be read, which is set aside.
std::optional<RecordList<Profile>> KeptLearners(int userId)
{
    try {
        return Persistence::Load<RecordList<Profile>>(FileOf(userId));
    } catch (const std::runtime_error& error) {
        Persistence::SetAside(FileOf(userId), error);
        return std::nullopt;
    }
}

void Drop(int userId)
{
    CredentialStorage::Delete(TokenKeyOf(userId));
    Guarded([&] { Persistence::Delete(FileOf(userId)); });
}

enum class Outcome { Sent, Refused, Failed };

Outcome OutcomeOf(const HttpResponse& response)
{
    if (response.isSuccessful)
        return Outcome::Sent;
    Log::Info("An ended session's request to {0} failed ({1})", response.url, response.statusCode);
    const bool isRefused = response.statusCode == UNAUTHORIZED || response.statusCode == FORBIDDEN;
    return isRefused ? Outcome::Refused : Outcome::Failed;
}

template <typename Record>
Task<Outcome> Post(const QString& endpoint, std::shared_ptr<Record> record, QString token)
{
    co_return OutcomeOf(co_await HttpRequestExtensions::SendAsync(
        WithSession(WebUtilities::PostJson(endpoint, std::move(record)), token)));
}

/// The records of the kept learners that the backend lacks, each sent once.
Task<Outcome> SendUnsent(int userId, QString token, RecordList<Profile> kept)
{
    const HttpResponse reply =
        co_await HttpRequestExtensions::SendAsync(WithSession(Http::Get(Endpoint::Profiles(userId)), token));
    if (const Outcome outcome = OutcomeOf(reply); outcome != Outcome::Sent)
        co_return outcome;
    const auto onServer = Decode(reply, HttpResponseExtensions::ToProfiles);
    if (!onServer)
        co_return Outcome::Failed;

    for (const auto& copy : kept) {
        const auto learner = std::ranges::find_if(
            *onServer, [&](const auto& each) { return AccountManager::IsSameLearnerSinceReset(*copy, *each); });
        if (learner == onServer->end())
            continue;
        const auto unsent = AccountManager::MergeProfileProgress(*copy, *learner);
        for (const auto& activity : unsent.activities) {
            if (const Outcome outcome = co_await Post(Endpoint::Activities(userId, (*learner)->id), activity, token);
                outcome != Outcome::Sent)
                co_return outcome;
        }
        for (const auto& word : unsent.words) {
            if (const Outcome outcome = co_await Post(Endpoint::IncorrectWords(userId, (*learner)->id), word, token);
                outcome != Outcome::Sent)
                co_return outcome;
        }
        for (const auto& report : unsent.assignmentReports) {
            const HttpResponse reply = co_await HttpRequestExtensions::SendAsync(WithSession(
                WebUtilities::PutJson(Endpoint::CompleteAssignmentActivity(userId, (*learner)->id, report->id), report),
                token));
            // One that the backend will never take, such as that of an assignment since removed, is passed over.
            const bool isPassedOver = !reply.isSuccessful && reply.statusCode != FORBIDDEN &&
                                      AssignmentActivityCompleteTask::IsRefusedForGood(reply.statusCode);
            if (const Outcome outcome = OutcomeOf(reply); outcome != Outcome::Sent && !isPassedOver)
                co_return outcome;
        }
    }
    co_return Outcome::Sent;
}

Task<bool> SendOne(int userId)
{
    const std::optional<QString> stored = CredentialStorage::Get(TokenKeyOf(userId));
    const QStringList tokens = TokensOf(stored.value_or(QString{}));
    const std::optional<RecordList<Profile>> kept = KeptLearners(userId);
    // Without its token or its learners nothing of it can reach the backend any more.
    if (tokens.isEmpty() || !kept) {
        Drop(userId);
        co_return true;
    }

    // The latest session is the likeliest to be still open.
    const Outcome outcome = co_await SendUnsent(userId, tokens.first(), *kept);
    if (outcome == Outcome::Failed)
        co_return false;
    if (outcome == Outcome::Sent) {
        for (const QString& token : tokens)
            OutcomeOf(
                co_await HttpRequestExtensions::SendAsync(WithSession(Http::Delete(Endpoint::Session(userId)), token)));
    } else {
        Log::Info("The backend no longer knows an ended session, so what only the device had of it is dropped.");
    }
    // A sign-out meanwhile may have set a later session of the same user aside, with what these held: that one is
    // sent in its turn, and these are over.
    QStringList later = TokensOf(CredentialStorage::Get(TokenKeyOf(userId)).value_or(QString{}));
    later.removeIf([&](const QString& token) { return tokens.contains(token); });
    if (later.isEmpty())
        Drop(userId);
    else
        CredentialStorage::Set(TokenKeyOf(userId), later.join(TOKEN_SEPARATOR));
    co_return true;
}

} // namespace

void Keep(const User& session, RecordList<Profile> learners)
{
    Guarded([&] {
        QStringList tokens{session.authenticationToken};
        // An earlier session of the same user may still be waiting, and what only it held joins this one.
        if (Persistence::Exists(FileOf(session.id))) {
            for (const QString& earlier :
                 TokensOf(CredentialStorage::Get(TokenKeyOf(session.id)).value_or(QString{}))) {
                if (!tokens.contains(earlier))
                    tokens << earlier;
            }
            for (const auto& earlier : KeptLearners(session.id).value_or(RecordList<Profile>{})) {
                const auto same = std::ranges::find_if(learners, [&](const auto& learner) {
                    return AccountManager::IsSameLearnerSinceReset(*earlier, *learner);
                });
                if (same != learners.end())
                    AccountManager::MergeProfileProgress(*earlier, *same);
                else
                    learners.push_back(earlier);
            }
        }
        Persistence::CreateDirectories({FOLDER});
        Persistence::Save(learners, FileOf(session.id));
        if (!CredentialStorage::Set(TokenKeyOf(session.id), tokens.join(TOKEN_SEPARATOR)))
            Drop(session.id);
    });
}

Task<bool> Send()
{
    if (std::exchange(isSending, true))
        co_return false;
    const auto done = qScopeGuard([] { isSending = false; });
    QList<int> left;
    for (;;) {
        QList<int> ids = KeptUserIds();
        ids.removeIf([&](int id) { return left.contains(id); });
        if (ids.isEmpty())
            break;
        if (!co_await SendOne(ids.first()) || Persistence::Exists(FileOf(ids.first())))
            left << ids.first();
    }
    co_return left.isEmpty();
}

Task<> SendWhenOnline(float retrySeconds)
{
    // One round of tries at a time: each takes in the sessions set aside since the last.
    if (std::exchange(isRetrying, true))
        co_return;
    const auto done = qScopeGuard([] { isRetrying = false; });
    // A session set aside as the last try ends is not left without a round.
    while (!co_await Send() || !KeptUserIds().isEmpty())
        co_await Delay(retrySeconds);
}

} // namespace Quillby::EndedSessionTasks
