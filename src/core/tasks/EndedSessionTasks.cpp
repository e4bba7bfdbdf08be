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
constexpr int BAD_REQUEST = 400;
constexpr int REQUEST_TIMEOUT = 408;
constexpr int TOO_MANY_REQUESTS = 429;
constexpr int SERVER_ERROR = 500;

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

/// Only the files that Keep writes: "session_07.json" reads as 7 as well, but it is no file of 7's, and is left be.
QList<int> KeptUserIds()
{
    QList<int> ids;
    const QDir folder{DataFolder::File(FOLDER)};
    for (const QString& name : folder.entryList({"session_*.json"}, QDir::Files, QDir::Name)) {
        bool isNumber = false;
        const int id = name.section('_', 1).section('.', 0, 0).toInt(&isNumber);
        if (isNumber && FOLDER + name == FileOf(id))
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

/// Sent: the backend took it. Rejected: the backend will never take it, so it is passed over. Refused: the backend
/// no longer knows the session. Failed: it may go through at a later try.
enum class Outcome { Sent, Rejected, Refused, Failed };

Outcome OutcomeOf(const HttpResponse& response)
{
    if (response.isSuccessful)
        return Outcome::Sent;
    Log::Info("An ended session's request to {0} failed ({1})", response.url, response.statusCode);
    const int status = response.statusCode;
    if (status == UNAUTHORIZED || status == FORBIDDEN)
        return Outcome::Refused;
    const bool isForGood =
        status >= BAD_REQUEST && status < SERVER_ERROR && status != REQUEST_TIMEOUT && status != TOO_MANY_REQUESTS;
    return isForGood ? Outcome::Rejected : Outcome::Failed;
}

template <typename Record>
Task<Outcome> Post(const QString& endpoint, std::shared_ptr<Record> record, QString token)
{
    const Outcome outcome = OutcomeOf(co_await HttpRequestExtensions::SendAsync(
        WithSession(WebUtilities::PostJson(endpoint, std::move(record)), token)));
    if (outcome != Outcome::Rejected)
        co_return outcome;
    Log::Warning("The backend refuses a record of an ended session for good, so the record is passed over.");
    co_return Outcome::Sent;
}

/// The records of the kept learners that the backend lacks, each sent once. Sent once the backend has them all, or
/// has refused for good those it lacks.
Task<Outcome> SendUnsent(int userId, QString token, RecordList<Profile> kept)
{
    const HttpResponse reply =
        co_await HttpRequestExtensions::SendAsync(WithSession(Http::Get(Endpoint::Profiles(userId)), token));
    if (const Outcome outcome = OutcomeOf(reply); outcome != Outcome::Sent)
        co_return outcome == Outcome::Refused ? outcome : Outcome::Failed;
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

/// Whether the backend has ended the session, or never will: it has ended it, or no longer knows it.
Task<bool> End(int userId, QString token)
{
    const Outcome outcome = OutcomeOf(
        co_await HttpRequestExtensions::SendAsync(WithSession(Http::Delete(Endpoint::Session(userId)), token)));
    co_return outcome != Outcome::Failed;
}

/// One try at a user's sessions. Those that are over are forgotten, and the copy of the learners with the last of
/// them; what is left waits for the next try.
Task<> SendOne(int userId)
{
    const std::optional<QString> stored = CredentialStorage::Get(TokenKeyOf(userId));
    const QStringList tokens = TokensOf(stored.value_or(QString{}));
    const std::optional<RecordList<Profile>> kept = KeptLearners(userId);
    // Without its token or its learners nothing of it can reach the backend any more.
    if (tokens.isEmpty() || !kept) {
        Drop(userId);
        co_return;
    }

    // The latest session is the likeliest to be still open. One that the backend no longer knows can send nothing,
    // and the next is tried.
    QStringList over;
    Outcome outcome = Outcome::Refused;
    for (const QString& token : tokens) {
        outcome = co_await SendUnsent(userId, token, *kept);
        if (outcome != Outcome::Refused)
            break;
        over << token;
    }
    if (outcome == Outcome::Sent) {
        for (const QString& token : tokens) {
            if (!over.contains(token) && co_await End(userId, token))
                over << token;
        }
    } else if (outcome == Outcome::Refused) {
        Log::Info("The backend no longer knows an ended session, so what only the device had of it is dropped.");
    }

    // A sign-out meanwhile may have set a later session of the same user aside, with what these held: that one is
    // sent in its turn.
    QStringList left = TokensOf(CredentialStorage::Get(TokenKeyOf(userId)).value_or(QString{}));
    left.removeIf([&](const QString& token) { return over.contains(token); });
    if (left.isEmpty())
        Drop(userId);
    else if (!over.isEmpty())
        CredentialStorage::Set(TokenKeyOf(userId), left.join(TOKEN_SEPARATOR));
}

} // namespace

bool Keep(const User& session, RecordList<Profile> learners)
{
    const QString file = FileOf(session.id);
    const bool hadEarlier = Persistence::Exists(file);
    QStringList tokens{session.authenticationToken};
    try {
        // An earlier session of the same user may still be waiting, and what only it held joins this one.
        if (hadEarlier) {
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
        Persistence::Save(learners, file);
    } catch (const std::exception& error) {
        Log::Error("The learners of a session that ends could not be set aside: {0}", error.what());
        return false;
    }
    if (CredentialStorage::Set(TokenKeyOf(session.id), tokens.join(TOKEN_SEPARATOR)))
        return true;
    // The earlier session's token is still stored, and its copy now holds this session's progress as well, which
    // goes with it. Without an earlier one the copy could never be sent.
    if (!hadEarlier)
        Guarded([&] { Persistence::Delete(file); });
    return false;
}

Task<bool> Send()
{
    if (std::exchange(isSending, true))
        co_return false;
    const auto done = qScopeGuard([] { isSending = false; });
    // Each user once, so that a file that outlives its try waits for the next call.
    QList<int> tried;
    bool isAnyLeft = false;
    for (;;) {
        QList<int> ids = KeptUserIds();
        ids.removeIf([&](int id) { return tried.contains(id); });
        if (ids.isEmpty())
            break;
        tried << ids.first();
        co_await SendOne(ids.first());
        isAnyLeft = isAnyLeft || Persistence::Exists(FileOf(ids.first()));
    }
    co_return !isAnyLeft;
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
