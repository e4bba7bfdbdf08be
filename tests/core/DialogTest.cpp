/*
 * Drives dialogs as a user would, by moving time forward, tapping texts and pressing keys. The
 * fixture shares a scene root, the network manager, the router, a log recorder and a trace that
 * button callbacks write to. A test opens dialogs directly, through the router or through the
 * network manager, answers them, and compares the trace and the number of open controllers. Tests
 * of network failures set up a local backend before they initialise the manager.
 */
#include "core/CoreDefines.h"
#include "core/connectivity/NetworkManager.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/modal/ModalView.h"
#include "core/router/Router.h"
#include "core/startup/AlreadyInitializedException.h"
#include "core/startup/Singleton.h"
#include "core/web/Error.h"
#include "core/web/RequestErrorHandling.h"
#include "engine/ui/InputField.h"
#include "support/Driver.h"
#include "support/LocalBackend.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"
#include "toolkit/http/HttpResponse.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using LocalisationDefines::Get;

class Dialogs : public testing::Test {
protected:
    Dialogs() { LocalisationDefines::Initialise(); }

    // Lets 0.6 seconds pass before the tap, so a dialog opened or closed just before has that time
    // to settle.
    static void Answer(const QString& button)
    {
        Driver::Advance(0.6F);
        Driver::Tap(Driver::FindText(button));
    }

    static qsizetype OpenCount() { return Driver::FindAll<ModalController>().size(); }

    // The callback holds a pointer to the fixture and its own copy of the step, so it may run at
    // any time during the test but not after it.
    Callback<> Note(const QString& step)
    {
        return {Owner::App(), [this, step] { trace << step; }};
    }

    SceneObject* root = Scene::CreateObject("Root");
    NetworkManager& network = Singleton::Get().Network();
    Router& router = Singleton::Get().Router();
    QStringList trace;
    LogRecorder log;
};

TEST_F(Dialogs, OnlyTheFirstTapCountsUntilTheOwnerEnablesTheButtonsAgain)
{
    using SceneObjectExtensions::CreateChild;
    EXPECT_THROW(CreateChild<ModalController>(root, ModalArgs{}), ArgumentNullException);

    auto* dialog = CreateChild<ModalController>(
        root,
        ModalArgs{.title = "Hidden", .buttons = {{"Yes", {}, Note("yes")}, {"No", {}, Note("no")}}, .hasTitle = false});
    // The tap on Yes runs its callback and leaves the buttons disabled, so the first tap on No
    // adds nothing. Once they are enabled again the second tap on No counts, which gives yes, no
    // and not yes, no, no.
    Answer("Yes");
    Answer("No");
    dialog->SetButtonsEnabled(true);
    Answer("No");
    EXPECT_EQ(trace, (QStringList{"yes", "no"}));
    EXPECT_FALSE(Driver::FindText("Hidden"));
}

TEST_F(Dialogs, HoldTheKeyboardWhileOpenAndGiveItBackAfter)
{
    auto* field = Driver::Load("InputField { width: 300; height: 60 }", root)->GetComponent<InputField>();
    field->Select();
    Driver::Type("secret");

    // A true fourth value marks a button as the way out. With Cancel and Sign out, four Tabs go
    // Cancel, Sign out, Cancel, Sign out, so Enter presses Sign out; two Backtabs go Sign out,
    // Cancel. In the first case three Tabs end on Reset, yet Esc still presses Cancel.
    const struct {
        QString name;
        std::vector<ModalButton> buttons;
        QList<Qt::Key> keys;
        QStringList pressed;
    } cases[] = {
        {"Esc presses the way out wherever it stands",
         {{"Reset", {}, Note("reset")}, {"Cancel", {}, Note("cancel"), true}},
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape},
         {"cancel"}},
        {"Enter presses the way out until Tab reaches a button",
         {{"Cancel", {}, Note("cancel"), true}, {"Sign out", {}, Note("sign out")}},
         {Qt::Key_Return},
         {"cancel"}},
        {"Tab goes round the dialog's buttons only",
         {{"Cancel", {}, Note("cancel"), true}, {"Sign out", {}, Note("sign out")}},
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         {"sign out"}},
        {"Backtab goes round the other way",
         {{"Cancel", {}, Note("cancel"), true}, {"Sign out", {}, Note("sign out")}},
         {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Return},
         {"cancel"}},
        {"an only button marked as the way out is pressed by Esc",
         {{"OK", {}, Note("ok"), true}},
         {Qt::Key_Escape},
         {"ok"}},
        {"an only button that leads on is pressed by Enter, never by Esc",
         {{"Let's go!", {}, Note("go")}},
         {Qt::Key_Escape, Qt::Key_Return},
         {"go"}},
        {"without a way out neither Esc nor Enter presses a button that Tab has not reached",
         {{"Alphabet", {}, Note("alphabet")}, {"Reading", {}, Note("reading")}},
         {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space},
         {"reading"}},
    };
    for (const auto& test : cases) {
        trace.clear();
        ModalController::OpenSelfClosing(root, {.body = test.name, .buttons = test.buttons});
        Driver::Advance(0.6F);
        // Typed while the dialog is open, these letters must not reach the field, whose text is
        // compared below.
        Driver::Type("XYZ");
        for (const Qt::Key key : test.keys)
            Driver::PressKey(key);
        Driver::Step();
        EXPECT_EQ(trace, test.pressed) << test.name.toStdString();
        EXPECT_EQ(OpenCount(), 0) << test.name.toStdString();
        EXPECT_EQ(field->Text(), "secret") << test.name.toStdString();
        EXPECT_TRUE(field->IsFocused()) << test.name.toStdString();
    }
    Driver::Type("1");
    EXPECT_EQ(field->Text(), "secret1");
}

TEST_F(Dialogs, EveryVariantFitsTheWindowWhateverItsText)
{
    // The expected view follows from the flags and the window's shape: 1365 by 768, a ratio of
    // about 1.78, takes a wide view, while 1024 by 768, about 1.33, does not. With both flags set,
    // the reactive view is expected and not the portrait one. The body sentence has 41 characters,
    // so 40 repeats make a text of 1640.
    const struct {
        QSize window;
        bool isReactive;
        bool isPortrait;
        QString view;
        int sentences = 1;
    } cases[] = {
        {{1024, 768}, false, false, "ModalView"},        {{1365, 768}, false, false, "ModalView_wide", 40},
        {{1024, 768}, true, true, "ModalViewReactive"},  {{1707, 768}, true, false, "ModalViewReactive_wide", 3},
        {{768, 1024}, false, true, "ModalViewPortrait"},
    };
    for (const auto& test : cases) {
        Driver::Resize(test.window);
        const auto* dialog = ModalController::OpenSelfClosing(
            root, {.title = "Let's get learning!",
                   .body = QString("Mia will start with the Alphabet course. ").repeated(test.sentences),
                   .buttons = {{"Add another learner", CoreDefines::Colors::Teal},
                               {"Start learning", CoreDefines::Colors::Purple}},
                   .isReactive = test.isReactive,
                   .isPortrait = test.isPortrait});
        Driver::Advance(0.6F);
        Driver::Screenshot(test.view);
        const auto* view = Driver::Find<ModalView>();
        EXPECT_EQ(view->Object()->Name(), test.view);
        EXPECT_TRUE(root->WorldRect().contains(view->Container()->WorldRect())) << test.view.toStdString();
        // No button is tapped here, so the dialog is destroyed by hand. Otherwise the next case
        // could find this view in place of its own.
        DestroyObjectOf(dialog);
    }
    EXPECT_EQ(log.Problems(), QStringList{});
}

TEST_F(Dialogs, UnderTheRootEachClosesItselfAndOutlivesItsOwnerSafely)
{
    // Until Initialize has given the router its root, requests for dialogs are dropped. They are
    // not kept for later either: nothing answers this one, yet no dialog is open at the end.
    router.OpenModalUnderRoot({.buttons = {{"Too early"}}});
    network.HandleContactUsParentGate();
    EXPECT_EQ(root->ChildCount(), 0);
    router.Initialize(root);
    EXPECT_THROW(router.Initialize(root), AlreadyInitializedException);

    auto screen = std::make_unique<QObject>();
    // This dialog is answered while the later one is still open, so its sorting order of 30002
    // must keep it within reach of the tap.
    router.OpenModalUnderRoot({.buttons = {{"First", {}, Note("first")}}, .sortingOrder = 30002});
    router.OpenModalUnderRoot({.buttons = {{"Second", {}, Note("second")}}}, screen.get());
    // Destroying the owner leaves the second dialog open. Its button still closes it but no longer
    // runs the callback, which is why the trace holds only first.
    screen.reset();
    Answer("First");
    EXPECT_FALSE(Driver::FindText("First"));
    Answer("Second");
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_EQ(trace, QStringList{"first"});
    EXPECT_EQ(log.Problems(), QStringList{});
}

TEST_F(Dialogs, FailuresShareOneLostConnectionDialogUntilAPingFindsTheBackend)
{
    LocalBackend backend;
    backend.GoOffline();
    network.InitializeAsync(root);
    EXPECT_TRUE(Driver::Await(network.IsOffline()));

    // Three requests end in one dialog. The callbacks come from the second call, and the third,
    // which has none, must not remove them.
    network.DisplayLostConnectionModal();
    network.DisplayLostConnectionModal(Note("gave up"), Note("again"), Note("success"));
    network.DisplayLostConnectionModal();
    EXPECT_EQ(OpenCount(), 1);
    Answer("Try again");
    EXPECT_EQ(OpenCount(), 1);

    backend.GoOnline();
    // Waiting one offline interval gives the manager time to ping the restored backend. The next
    // tap then notes again and success and closes the dialog, while gave up is never noted.
    Driver::Advance(NetworkManager::OFFLINE_PING_INTERVAL_DURATION);
    Answer("Try again");
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_EQ(trace, (QStringList{"again", "again", "success"}));

    // After two further online intervals the backend has seen three pings in all. A second ping
    // loop, started by a dialog or a tap, would raise that count.
    Driver::Advance(2 * NetworkManager::ONLINE_PING_INTERVAL_DURATION);
    EXPECT_EQ(backend.Requests("/_ping").size(), 3);
}

TEST_F(Dialogs, AServerErrorChoosesItsMessage)
{
    using Family = Keys::ServerErrorMessages;
    using School = Keys::SchoolServerErrorMessages;
    // The text key joins the last part of the pointer and the code without their underscores:
    // old_password with invalid gives oldpasswordinvalid. The school flag picks the set of keys
    // and is read from the manager, so it is set before each call.
    const struct {
        QString attribute;
        QString code;
        bool isSchool;
        QString expected;
    } cases[] = {
        {"identifier", "taken", false, Get(Family::identifiertaken)},
        {"email", "invalid", false, Get(Family::emailinvalid)},
        {"email", "invalid_login", false, Get(Family::emailinvalidlogin)},
        {"old_password", "invalid", false, Get(Family::oldpasswordinvalid)},
        {"id", "not_guest", false, Get(Family::idnotguest)},
        {"password", "too_short", true, Get(School::passwordtooshort)},
        {"name", "too_long", false, Get(Family::nametoolong)},
        {"", "too_many", false, Get(Family::toomany)},
        {"", "invalid", false, Get(Family::emailinvalidlogin)},
        {"", "invalid", true, Get(School::emailinvalid)},
        {"email", "unheard_of", false, ""},
        {"", "", false, ""},
    };
    for (const auto& test : cases) {
        network.isSchoolLogin = test.isSchool;
        const Error error{.source = {"/data/attributes/" + test.attribute}, .code = test.code};
        EXPECT_EQ(network.GetErrorMessageBody(error), test.expected) << (test.attribute + test.code).toStdString();
    }
}

TEST_F(Dialogs, AnyFailedReplyGetsOneDialog)
{
    const LocalBackend backend;
    network.InitializeAsync(root);
    // The number shown is not always the status: a bare 503 shows 503, but a 502 with an HTML body
    // and a 422 with an empty error list show unknown. An error text in the response is shown in
    // place of the number, with its tags as plain text.
    const std::pair<HttpResponse, QString> cases[] = {
        {{.statusCode = 503}, "(error: 503)"},
        {{.statusCode = 502, .text = "<html>Bad gateway</html>"}, "(error: unknown)"},
        {{.statusCode = 422, .text = R"({"errors": []})"}, "(error: unknown)"},
        {{.statusCode = 401, .text = R"({"errors": [{"code": "unauthorized"}]})"}, "(error: 401)"},
        {{.statusCode = 500, .text = "x"}, "(error: 500)"},
        {{.statusCode = 500, .text = "x", .error = "<b>Broken</b>"}, "<b>Broken</b>"},
        {{.statusCode = 422,
          .text = R"({"errors": [{"code": "blank", "source": {"pointer": "/data/attributes/name"}}]})"},
         Get(Keys::ServerErrorMessages::nameblank)},
    };
    for (const auto& [response, expected] : cases) {
        // Dialogs are not closed between cases, so each failure must replace the one before it:
        // the count stays one and the body belongs to the latest reply.
        network.DisplayNetworkErrorModal(response);
        ASSERT_EQ(OpenCount(), 1);
        EXPECT_TRUE(Driver::Find<ModalView>()->Body()->PlainText().contains(expected)) << expected.toStdString();
    }
}

TEST_F(Dialogs, AFailedReplyIsLoggedWithoutWhatItsBodyRepeats)
{
    const LocalBackend backend;
    network.InitializeAsync(root);
    const QStringList secrets{"ann@example.org", "first secret", "5476c58f2d43"};
    const struct {
        qint64 status;
        QByteArray body;
        // How the log line about the body must end. In the last case the code does not have the
        // form of a code, so the line says there is none and the pointer is left out too.
        QString summary;
    } cases[] = {
        {401,
         R"({"errors":[{"code":"invalid_login","source":{"pointer":"/data/attributes/email"},)"
         R"("detail":"No account ann@example.org has the password first secret"}]})",
         "its first error is invalid_login at /data/attributes/email"},
        {500, "<html>Authorization: Bearer 5476c58f2d43</html>", "and no error document"},
        {422, R"({"errors":[{"code":"ann@example.org","source":{"pointer":"/data/first secret"}}]})",
         "its first error is without a code"},
    };
    for (const auto& test : cases) {
        log.Clear();
        RequestErrorHandling::StandardError({.url = "https://example.org/api/v1/users/sessions.json",
                                             .isHttpError = true,
                                             .statusCode = test.status,
                                             .bytes = test.body,
                                             .text = QString::fromUtf8(test.body)});
        network.DestroyModal();
        const QStringList logged = log.Problems();
        EXPECT_TRUE(logged.contains(QString::number(test.status))) << logged.join('\n').toStdString();
        const QStringList summary = logged.filter(QString{"has %1 bytes"}.arg(test.body.size()));
        ASSERT_EQ(summary.size(), 1) << logged.join('\n').toStdString();
        EXPECT_TRUE(summary[0].endsWith(test.summary)) << summary[0].toStdString();
        for (const QString& secret : secrets)
            EXPECT_TRUE(logged.filter(secret).isEmpty()) << secret.toStdString();
    }
}

} // namespace
} // namespace Quillby
