#pragma once

#include "content/model/catalogue/CoursePreference.h"
#include "support/Driver.h"
#include "support/LocalBackend.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Quillby {

struct Profile;

/// The fixture of a test that uses the real app as a person would: in this process, on an empty data folder, against
/// the real backend and the real bundles.
///
///     TEST_F(Journey, AFamilyFindsItsLearner)
///     {
///         GivenSignedInFamily({{.name = "Mia"}});
///         Launch();
///         Tap("Mia");
///         WaitFor<WorldState>();
///     }
///
/// A step that cannot be taken ends the test, and says what was on screen. A journey also fails on any warning or error
/// that it did not expect, and on a password or token in the log or the data folder.
class Journey : public testing::Test {
public:
    /// Of the accounts that the Given steps make.
    static constexpr auto EMAIL = "family@example.com";
    static constexpr auto SCHOOL_USERNAME = "pupil";
    static constexpr auto PASSWORD = "tall-giraffe-7";

    struct Learner {
        QString name = "Mia";
        QString avatar = "avatar_tortoise";
        CoursePreference course = CoursePreference::None;
        /// The identifiers of the items completed, in order. See ItemsOf.
        QStringList completed;
        bool lessonsUnlocked = false;
    };

    Journey();
    void TearDown() override;

    // Before Launch. The learners take the slots in the order given.

    /// An account on the backend, of which the device knows nothing.
    void GivenFamily(const QList<Learner>& learners);
    void GivenSignedInFamily(const QList<Learner>& learners);
    void GivenGuest(const QList<Learner>& learners);
    /// On the backend only. Sign in by the form, or launch with `backend.SignOnLink(SCHOOL_USERNAME, PASSWORD)`.
    void GivenSchoolUser(const QString& learner = "Sam");
    /// The identifiers of a course's items ("ABCDefinition") in playing order: the first `count`, or all.
    static QStringList ItemsOf(const QString& course, qsizetype count = -1);

    /// Starts the app, with a launch link if one is given, and waits until start-up has left the screen.
    static void Launch(const QString& link = {});

    /// Runs `steps`, which begin with Launch, in a process of their own on this journey's data, and then kills that
    /// app. What follows is a restart. The process gets there by running the test from its start, skipping the Given
    /// steps and earlier runs; so make any other change to the data inside `steps`.
    void EarlierRun(const std::function<void()>& steps);

    // The user. A `target` is an object's name or a label's whole text.

    /// Waits until the target is on screen, at rest and ready for a touch, and taps it.
    static void Tap(const QString& target);
    /// Taps a text field and types over what it holds.
    static void Fill(const QString& field, const QString& text);
    /// Answers the grown-up gate as a grown-up, and waits until it has let them through.
    static void PassGate();
    /// Waits until the target is on screen and uncovered.
    static SceneObject* WaitFor(const QString& target, float seconds = 30);
    /// Waits until there is an active T: a state, a controller, a view.
    template <class T>
    static T* WaitFor(float seconds = 30)
    {
        Require(Driver::StepUntil([] { return Driver::Find<T>() != nullptr; }, seconds),
                T::staticMetaObject.className());
        return Driver::Find<T>();
    }
    /// Waits until no overlay is showing.
    static void Settle();
    /// Whether a label on screen holds this text now.
    static bool Sees(const QString& fragment);

    /// The buttons on screen and ready for a touch whose hit area is less than a child's touch across, each as
    /// "name WxH".
    static QStringList UndersizedButtons();

    /// When screenshots are wanted, takes one each at 4:3, 20:9, portrait and 16:9.
    static void ScreenshotEveryShape(const QString& name);

    static std::shared_ptr<Profile> ActiveLearner();

    /// Lets warnings and errors that hold `fragment` pass.
    void AllowError(const QString& fragment) { allowedErrors << fragment; }
    /// Lets pass what is logged of requests that the backend refused or never got, downloads among them.
    void AllowFailedRequests() { allowsFailedRequests = true; }
    /// Stops the backend, and allows failed requests.
    void GoOffline();
    void GoOnline() { backend.GoOnline(); }

    LocalBackend backend;
    LogRecorder log;

private:
    enum class Account { OnBackendOnly, SignedIn, Guest };

    static void Require(bool found, const QString& what);
    static SceneObject* WaitUntilTouchable(const QString& target);
    void GivenAccount(Account account, const QList<Learner>& learners);
    void CheckLog() const;
    void CheckSecrets() const;

    QStringList allowedErrors;
    bool allowsFailedRequests = false;
    int earlierRuns = 0;
};

} // namespace Quillby
