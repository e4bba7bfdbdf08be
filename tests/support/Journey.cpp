/*
 * Runs the real app inside a test: the Given steps seed accounts, Launch creates the start-up
 * scene and waits for it to leave, and the user steps look up targets, wait on Driver's clock and
 * send input. Waits end in Require, which throws with the texts on screen when the time is up.
 * EarlierRun starts the same test again in a child process with a run number in its environment,
 * by which the Given steps and the other runs know to skip themselves. TearDown searches the log
 * and the data folder.
 */
#include "support/Journey.h"

#include "app/StartupScene.h"
#include "content/ContentManager.h"
#include "core/loading/LoadingView.h"
#include "core/startup/BootstrapController.h"
#include "core/startup/Singleton.h"
#include "engine/Engine.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeepLinks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "learners/account/AccountManager.h"
#include "screens/gate/ParentsGateController.h"
#include "support/SeededAccount.h"

#include <QDirIterator>
#include <QQuickWindow>

namespace Quillby {
namespace {

// How the process of an earlier run learns which run it is, and where the backend's data lies.
constexpr auto RUN_VARIABLE = "QUILLBY_TEST_RUN";
constexpr auto BACKEND_VARIABLE = "QUILLBY_TEST_BACKEND_DIR";

/// 0 in the test's own process.
int ThisRun()
{
    // The variable is unset there, which Qt reads as 0. Child processes get 1, 2 and so on.
    return qEnvironmentVariableIntValue(RUN_VARIABLE);
}

/// The last match on screen that nothing covers.
SceneObject* FindUncovered(const QString& target)
{
    QList<SceneObject*> found = Driver::FindAll<SceneObject>();
    found.removeIf([&](const SceneObject* object) {
        const auto* label = qobject_cast<const Label*>(object);
        const bool matches = object->Name() == target || (label && label->PlainText() == target);
        return !matches || !Driver::IsOnScreen(object) || !object->IsReachable();
    });
    return found.isEmpty() ? nullptr : found.last();
}

} // namespace

// In an earlier run the variable names the parent's backend folder, so both processes work on the
// same data.
Journey::Journey() : backend(QUILLBY_BUNDLE_FOLDER, qEnvironmentVariable(BACKEND_VARIABLE))
{
    SetApplicationIdentity();
}

void Journey::TearDown()
{
    CheckLog();
    CheckSecrets();
}

void Journey::CheckLog() const
{
    // Walks backwards, so that a removal does not shift the entries still to be visited. With five
    // errors it starts at index 2, the last place where three fit; fewer than three errors are
    // left alone.
    QStringList problems = log.Texts(LogLevel::Error);
    // A failed request logs three errors: its address, the status and the reply.
    for (qsizetype index = problems.size() - 3; allowsFailedRequests && index >= 0; --index) {
        if (problems.value(index).startsWith("http://127.0.0.1:"))
            problems.remove(index, std::min<qsizetype>(3, problems.size() - index));
    }
    // Added only now, as warnings among the errors would break up the groups of three.
    problems += log.Warnings();
    if (allowsFailedRequests)
        problems.removeIf([](const QString& text) { return text.contains(" was not downloaded: "); });
    problems.removeDuplicates();
    for (const QString& allowed : allowedErrors)
        problems.removeIf([&](const QString& text) { return text.contains(allowed); });
    EXPECT_TRUE(problems.isEmpty()) << "Unexpected in the log:\n" << problems.join('\n').toStdString();
}

void Journey::CheckSecrets() const
{
    QStringList secrets{PASSWORD};
    // An empty token is left out, since any file would contain it and the check would fail.
    if (const auto user = Singleton::Get().Account().UserStore().User(); user && !user->authenticationToken.isEmpty())
        secrets << user->authenticationToken;

    for (const QString& secret : std::as_const(secrets)) {
        EXPECT_FALSE(log.Contains(secret)) << "A secret is in the log";
        for (QDirIterator files(DataFolder::Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            EXPECT_FALSE(DataFolder::Read(path).value_or(QByteArray()).contains(secret.toUtf8()))
                << "A secret is in " << path.toStdString();
        }
    }
}

void Journey::GivenFamily(const QList<Learner>& learners)
{
    GivenAccount(Account::OnBackendOnly, learners);
}

void Journey::GivenSignedInFamily(const QList<Learner>& learners)
{
    GivenAccount(Account::SignedIn, learners);
}

void Journey::GivenGuest(const QList<Learner>& learners)
{
    GivenAccount(Account::Guest, learners);
}

void Journey::GivenAccount(Account account, const QList<Learner>& learners)
{
    // The parent process has already seeded the data that this run works on.
    if (ThisRun() != 0)
        return;
    SeededAccount seeded = account == Account::Guest ? SeededAccount::Guest() : SeededAccount::Family(EMAIL, PASSWORD);
    // The app gives the first slot to the learner who was updated last.
    for (const Learner& learner : learners | std::views::reverse) {
        auto profile = std::make_shared<Profile>();
        profile->name = learner.name;
        profile->avatar = learner.avatar;
        profile->coursePreference = static_cast<int>(learner.course);
        profile->lessonsUnlocked = learner.lessonsUnlocked;
        seeded.AddLearner(profile, learner.completed);
    }
    if (account != Account::OnBackendOnly)
        seeded.StoreOnDevice();
}

void Journey::GivenSchoolUser(const QString& learner)
{
    if (ThisRun() == 0)
        backend.AddSchoolUser(SCHOOL_USERNAME, PASSWORD, learner);
}

QStringList Journey::ItemsOf(const QString& course, qsizetype count)
{
    // A catalogue of its own, so that this works before Launch, when the Given steps need the
    // identifiers.
    ContentManager catalogue;
    Driver::Await(catalogue.InitializeAsync());
    QStringList identifiers;
    for (const auto& definition : catalogue.CourseDefinitions()) {
        if (definition->Identifier() != course)
            continue;
        for (const auto& lesson : definition->lessons) {
            for (const auto& item : lesson->orderedPlayableContent)
                identifiers << item->identifier;
        }
    }
    Require(!identifiers.isEmpty(), "a course named " + course);
    // A count of -1 makes mid return the whole list.
    return identifiers.mid(0, count);
}

void Journey::Launch(const QString& link)
{
    // Set before the scene is created, so that the link is in place when start-up looks for it.
    DeepLinks::SetLaunchUrl(link);
    CreateStartupScene();
    // Start-up must be seen to begin first; otherwise the wait for its controller to be gone could
    // succeed before there was one.
    WaitFor<BootstrapController>();
    Require(Driver::StepUntil([] { return !Driver::Find<BootstrapController>(); }), "the end of start-up");
    Settle();
}

void Journey::EarlierRun(const std::function<void()>& steps)
{
    // Both processes count the calls. In the child for run 2, the first call counts 1 and returns
    // below, and the second counts 2 and runs its steps. The count starts at 1, so the test's own
    // process, which is run 0, never enters here.
    if (++earlierRuns == ThisRun()) {
        try {
            steps();
        } catch (const std::exception& error) {
            // Caught so that the child still reaches its exit below, where the recorded failure
            // becomes the exit code.
            ADD_FAILURE() << error.what();
        }
        TearDown();
        // _Exit runs no destructors and need not flush streams, so the checks and the flush are
        // done by hand before it.
        std::fflush(nullptr);
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    if (ThisRun() != 0)
        return;

    const QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(RUN_VARIABLE, QString::number(earlierRuns));
    environment.insert(BACKEND_VARIABLE, backend.DataFolder());
    environment.insert("QUILLBY_TEST_DATA_DIR", DataFolder::Path());
    environment.insert("TMPDIR", scratch.path());
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {Format("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
    // Waits without a time limit. A child that does not start, crashes or reports a failure ends
    // the parent's test as well.
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        throw std::runtime_error("Earlier run " + std::to_string(earlierRuns) + " failed");
}

void Journey::Require(bool found, const QString& what)
{
    if (found)
        return;
    Driver::Screenshot("failure");
    throw std::runtime_error(
        Format("Waited in vain for {}. On screen: {}", what, Driver::VisibleTexts().join(" | ")).toStdString());
}

SceneObject* Journey::WaitFor(const QString& target, float seconds)
{
    Require(Driver::StepUntil([&] { return FindUncovered(target) != nullptr; }, seconds), '"' + target + '"');
    return FindUncovered(target);
}

SceneObject* Journey::WaitUntilTouchable(const QString& target)
{
    // Something that merely bobs counts as at rest.
    constexpr float RESTING_STEP = 2;
    constexpr float RESTING_GROWTH = 1.02F;
    std::optional<QRectF> before;
    SceneObject* object = nullptr;
    const auto isTouchable = [&] {
        object = FindUncovered(target);
        // Keeps this check's rectangle and takes out the last one. A target that vanishes resets
        // it, so two sightings in a row are needed.
        const auto previous = std::exchange(before, object ? std::optional(object->WorldRect()) : std::nullopt);
        // What grows from nothing also moves little at first, but a touch would miss it.
        if (!object || !previous || before->width() > previous->width() * RESTING_GROWTH)
            return false;
        // A label inside a button is judged by the button. A target with no Selectable around it
        // only has to be at rest.
        const auto* control = object->GetComponentInParent<Selectable>();
        return QLineF(previous->topLeft(), before->topLeft()).length() < RESTING_STEP &&
               (!control || control->CanInteract());
    };
    Require(Driver::StepUntil(isTouchable), '"' + target + "\" to be ready for a touch");
    return object;
}

void Journey::Tap(const QString& target)
{
    Driver::Tap(WaitUntilTouchable(target));
}

void Journey::Fill(const QString& field, const QString& text)
{
    Tap(field);
    // Selects what the field holds, so that the new text replaces it instead of being added to it.
    Driver::PressKey(Qt::Key_A, Qt::ControlModifier);
    Driver::PressKey(Qt::Key_Backspace);
    Driver::Type(text);
}

void Journey::PassGate()
{
    // The QPointer turns null when the controller is destroyed, which is how the last wait sees
    // that the gate is gone.
    const QPointer<ParentsGateController> gate = WaitFor<ParentsGateController>();
    Settle();
    Driver::Type("1985");
    Driver::PressKey(Qt::Key_Return);
    Require(Driver::StepUntil([&] { return !gate; }), "the gate to open");
}

QStringList Journey::UndersizedButtons()
{
    // As the kit's Theme.touchSize, less what rounding takes off.
    constexpr qreal TOUCH = 88 - 0.5;
    QStringList small;
    for (const Button* button : Driver::FindAll<Button>()) {
        if (!Driver::IsOnScreen(button) || !button->IsInteractable())
            continue;
        // A button without this property counts as having no margin. At scale 1, a button 60 wide
        // with a margin of 14 is 88 across and passes; with 13 it is 86 and is listed.
        const qreal margin = button->property("hitMargin").toReal();
        const QRectF area = button->mapRectToScene(button->boundingRect().adjusted(-margin, -margin, margin, margin));
        if (area.width() < TOUCH || area.height() < TOUCH)
            small << Format("{0} {1}x{2}", button->Name(), qRound(area.width()), qRound(area.height()));
    }
    return small;
}

void Journey::ScreenshotEveryShape(const QString& name)
{
    if (!qEnvironmentVariableIsSet("QUILLBY_SCREENSHOTS"))
        return;
    const QSize before = Engine::Instance().Window().size();
    // The widths all differ, so the width alone keeps the file names apart.
    for (const QSize size : {QSize{1024, 768}, {1707, 768}, {768, 1365}, {1365, 768}}) {
        Driver::Resize(size);
        // Long enough for a relayout that animates to come to rest.
        Driver::Advance(0.3F);
        Driver::Screenshot(Format("{0}-{1}", name, size.width()));
    }
    Driver::Resize(before);
}

void Journey::Settle()
{
    // Gives an overlay that the last action called for a frame to appear, before its absence is
    // taken as settled.
    Driver::Step();
    Require(Driver::StepUntil([] { return !Driver::Find<LoadingView>(); }, 120), "the overlays to go");
}

bool Journey::Sees(const QString& fragment)
{
    // The match is case-sensitive and within one label; text spread over two labels is not found.
    return !Driver::VisibleTexts().filter(fragment).isEmpty();
}

std::shared_ptr<Profile> Journey::ActiveLearner()
{
    return Singleton::Get().Account().ProfileStore().ActiveProfile();
}

void Journey::GoOffline()
{
    backend.GoOffline();
    // Nothing turns this off again, and the log is checked only at the end, so it also covers
    // requests made before this call or after GoOnline.
    AllowFailedRequests();
}

} // namespace Quillby
