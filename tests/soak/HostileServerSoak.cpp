// The backend's replies are spoilt on their way. A round spoils one reply in each way there is.

#include "content/ContentManager.h"
#include "content/downloads/DownloadTasks.h"
#include "core/modal/ModalController.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProgressTasks.h"
#include "engine/net/WebRequest.h"
#include "soak/Relay.h"
#include "soak/Soak.h"

namespace Quillby {
namespace {

using Reply = Relay::Reply;

constexpr auto NO_CONNECTION = "We can't reach the internet";
constexpr auto SERVER_ERROR = "That didn't work";
// Looked for in the log and not in a dialog, unlike the two above it.
constexpr auto UNDECODABLE = "Something went wrong here.";
constexpr auto PORTAL_PAGE = "<html><body><h1>Log in to the hotel's network</h1></body></html>";

// Counts the value itself and everything nested in it: {"data":[7]} gives 3, for the object, the
// array and the number. A value that is no array or object converts to an empty one, so the loops
// add nothing.
int CountValues(const QJsonValue& value)
{
    int count = 1;
    for (const auto elements = value.toArray(); const QJsonValue element : elements)
        count += CountValues(element);
    for (const auto members = value.toObject(); const QJsonValue member : members)
        count += CountValues(member);
    return count;
}

/// The document with its `place`-th value, counted in reading order, replaced by one of another type.
QJsonValue Mistype(const QJsonValue& value, int& place)
{
    // The counter is shared by the whole recursion and drops by one at each value, so it is zero
    // at just one of them and negative afterwards. With {"data":[7]}, place 1 gives
    // {"data":"many"} and place 2 gives {"data":[[7]]}. An array becomes a string and anything
    // else an array, so the type does change.
    if (place-- == 0)
        return value.isArray() ? QJsonValue("many") : QJsonArray{7};
    if (value.isArray()) {
        QJsonArray elements = value.toArray();
        for (QJsonValueRef element : elements)
            element = Mistype(element, place);
        return elements;
    }
    if (value.isObject()) {
        QJsonObject members = value.toObject();
        for (QJsonValueRef member : members)
            member = Mistype(member, place);
        return members;
    }
    return value;
}

// A way to spoil a reply and the reaction it must cause: a dialog, a line in the log, or neither.
struct Fault {
    const char* name;
    std::function<void(Reply&)> spoil;
    /// Of a request that reports its failures. A fault with neither may go unnoticed, so long as it does no harm.
    const char* dialog = nullptr;
    const char* logLine = nullptr;
};

class HostileServer : public Soak {
protected:
    HostileServer()
    {
        AllowFailedRequests();
        AllowError(UNDECODABLE);
        GivenSignedInFamily({{.name = "Mia", .completed = ItemsOf("ABCDefinition", 1)}, {.name = "Leo"}});
    }

    QList<Fault> Faults()
    {
        // Cuts off at least one byte and leaves the claimed size alone, so the loss has to be
        // noticed from the content.
        const auto cutShort = [this](Reply& reply) { reply.body.truncate(dice.Below(reply.body.size())); };
        // The full size is noted before the cut, so the reply promises more than it delivers. In
        // the other order the promise would match the shortened body.
        const auto breakOff = [=](Reply& reply) {
            reply.claimedSize = reply.body.size();
            cutShort(reply);
        };
        // Makes a fault that replaces the whole reply, whatever the backend had answered.
        const auto saying = [](int status, const QByteArray& body) {
            return [=](Reply& reply) { reply = {status, body}; };
        };
        // One byte over the limit, with a far larger size claimed and the connection left open, so
        // the client has to stop by itself and cannot wait for the end.
        const auto flood = [](Reply& reply) {
            reply = {.body = QByteArray(WebRequest::BODY_LIMIT + 1, ' '), .claimedSize = 1LL << 40, .closes = false};
        };
        const auto alter = [this](Reply& reply) {
            QJsonObject document = QJsonDocument::fromJson(reply.body).object();
            // Place 0 is the document itself and is never chosen, since the result must remain an
            // object: with 3 values the place is 1 or 2. A body that is no JSON object, or an
            // empty one, has a single bit flipped instead.
            if (int place = 1 + dice.Below(std::max(CountValues(document) - 1, 1)); !document.isEmpty())
                reply.body = QJsonDocument(Mistype(document, place).toObject()).toJson(QJsonDocument::Compact);
            else
                reply.body[dice.Below(reply.body.size())] ^= 1;
        };

        QList<Fault> faults{
            {"dropped", saying(0, {}), NO_CONNECTION},
            {"broken off", breakOff, NO_CONNECTION},
            {"oversized", flood, NO_CONNECTION},
            {"a gateway's page", saying(502, PORTAL_PAGE), SERVER_ERROR},
            {"mistyped errors", saying(422, R"({"errors":[7,{"source":[],"code":{}}]})"), SERVER_ERROR},
            {"a portal's page", saying(200, PORTAL_PAGE), nullptr, UNDECODABLE},
            {"truncated", cutShort, nullptr, UNDECODABLE},
            {"empty", saying(200, {}), nullptr, UNDECODABLE},
            {"without data", saying(200, R"({"data":null})"), nullptr, UNDECODABLE},
            {"nested without end", saying(200, QByteArray(100'000, '[')), nullptr, UNDECODABLE},
        };
        // Repeated because the spot is chosen anew for each reply, so the eight entries try
        // different damage.
        faults += QList<Fault>(8, {"altered", alter});
        // A stall is noticed on the real clock.
        if (IsLongForm() && !std::exchange(hasStalled, true)) {
            const auto stall = [=](Reply& reply) {
                breakOff(reply);
                reply.closes = false;
            };
            faults << Fault{"stalled", stall, NO_CONNECTION};
        }
        return faults;
    }

    /// Calls `attempt` with each fault in force on the paths that hold one of `targets`.
    void ForEachFault(const QByteArrayList& targets, const std::function<void(const Fault&)>& attempt)
    {
        Launch();
        int replies = 0;
        for (int round = 0; round < Rounds(1); ++round) {
            for (const Fault& fault : Faults()) {
                const QByteArray target = dice.Pick(targets);
                SCOPED_TRACE(Format("{}: {}", QString(target), fault.name).toStdString());
                // The function refers to the target and fault of this pass, so it has to be
                // removed before the pass ends.
                network.tamper = [&](const QByteArray& path, Reply& reply) {
                    if (path.contains(target)) {
                        fault.spoil(reply);
                        // The learner's token may be part of a reply and is taken out before the
                        // text is logged.
                        Log::Info("Spoilt: {}", QString(reply.body.left(2000)).remove(Token()));
                        ++replies;
                    }
                };
                const Completions saved = PlayOffline(Account().ProfileStore(), 1);
                // Cleared just before the attempt, so that the lines checked afterwards come from
                // this fault and not from an earlier one.
                log.Clear();
                attempt(fault);
                network.tamper = {};
                EXPECT_EQ(Missing(saved, OnDisk()), QStringList());
                EXPECT_EQ(log.Texts(LogLevel::Exception), QStringList());
                // Several dialogs may be open; all are closed so that the next fault starts
                // without any.
                while (Driver::Find<ModalController>())
                    Tap("OK");
                // Stops at the first fault that fails and prints the log while it still holds only
                // that attempt.
                if (HasFailure())
                    FAIL() << log.Texts().join('\n').toStdString();
            }
            ExpectRecovery();
        }
        Tally(replies, "spoilt replies");
    }

    // A fault with an expected dialog or log line must make the request fail. One with neither,
    // such as an altered reply, may succeed; if it fails, the log or a dialog has to say so.
    void ExpectReport(const Fault& fault, bool hasSucceeded) const
    {
        EXPECT_FALSE(hasSucceeded && (fault.dialog || fault.logLine));
        if (fault.dialog)
            EXPECT_TRUE(Driver::StepUntil([&] { return Sees(fault.dialog); }, 5));
        else
            EXPECT_TRUE(hasSucceeded || log.Contains(UNDECODABLE) || Driver::Find<ModalController>());
    }

private:
    static QString Token() { return Account().UserStore().User()->authenticationToken; }

    /// Once the replies are sound again, the backend gets all that the device has.
    static void ExpectRecovery()
    {
        // Listed before signing in, so that it is the device's own items that are looked for on
        // the server.
        const Completions saved = OnDisk();
        ASSERT_TRUE(SignIn());
        Settle();
        EXPECT_EQ(Missing(saved, OnServer()), QStringList());
    }

    Relay network{backend};
    bool hasStalled = false;
};

TEST_F(HostileServer, ASignInFailsWithItsReasonAndKeepsTheLearners)
{
    ForEachFault({"/sessions", "/profiles.json"}, [this](const Fault& fault) {
        ExpectReport(fault, SignIn());
        Settle();
    });
}

TEST_F(HostileServer, AFinishedItemIsKeptWithoutADialog)
{
    // Numbers the items, so that one kept from an earlier fault cannot pass for the present one.
    int finished = 0;
    ForEachFault({"/activities.json"}, [&](const Fault&) {
        const QString item = Format("finished_{}", ++finished);
        // The result is not checked, because sending may well fail here. What counts is that the
        // item is on the disk and that the learner is not disturbed.
        Driver::Await(AddProgressTask::Execute(std::make_shared<Activity>(item)));
        EXPECT_TRUE(OnDisk().contains(Format("{}/{}", ActiveLearner()->id, item)));
        EXPECT_FALSE(Driver::Find<ModalController>());
    });
}

TEST_F(HostileServer, ASpoiltBundleIsRefusedAndNeverCached)
{
    AllowError("was not downloaded");
    // The fault's own expectations are not used: whatever was done to the bundle, even a small
    // alteration, the download must fail with the same dialog and log line.
    ForEachFault({"/bundles/"}, [this](const Fault&) {
        const auto course = Singleton::Get().Content().GetDefinitionByType<AbcDefinition>();
        const auto book = dice.Pick(course->GetBookDefinitions());
        EXPECT_FALSE(Driver::Await(DownloadOperationProvidersTask::Execute({book})));
        WaitFor("That didn't load");
        EXPECT_TRUE(log.Contains("was not downloaded"));
        // Nothing of the spoilt bundle may count as downloaded, or a later attempt would find the
        // book there and not ask for it again.
        EXPECT_FALSE(Driver::Await(book->IsDownloaded()));
    });
}

} // namespace
} // namespace Quillby
