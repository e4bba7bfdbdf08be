// A toddler has the device. A round is one gesture, or one thing that happens to the device meanwhile.

#include "activities/framework/AbstractActivity.h"
#include "content/ContentManager.h"
#include "core/loading/LoadingView.h"
#include "core/modal/ModalController.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/Engine.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/Camera.h"
#include "engine/ui/InputField.h"
#include "onboarding/signin/LoginState.h"
#include "screens/gate/ParentsGateController.h"
#include "soak/Relay.h"
#include "soak/Soak.h"

#include <QQuickWindow>

namespace Quillby {
namespace {

constexpr int EVENTS_BETWEEN_LOOKS = 60;
/// How far from the middle a finger goes, as a share of the window.
constexpr float EDGE = 0.49F;

/// The controls that a touch would reach.
QList<Selectable*> Touchable()
{
    QList<Selectable*> controls = Driver::FindAll<Selectable>();
    controls.removeIf([](const Selectable* control) {
        // The world's origin is the middle of the window, so a share runs from -0.5 to 0.5. A
        // control centred at 0.495 is left out even if half of it shows, because taps aim at the
        // centre.
        const Vector2 place = Driver::CentreOf(control) / Camera::Size();
        return std::max(std::abs(place.x()), std::abs(place.y())) > EDGE || !control->CanInteract() ||
               !Driver::IsOnScreen(control) || !control->IsReachable();
    });
    return controls;
}

bool IsBlank(const QImage& picture)
{
    // Compares with a picture filled with the top left pixel's colour, so a single pixel that
    // differs is enough to pass.
    QImage plain(picture.size(), picture.format());
    plain.fill(picture.pixelColor(0, 0));
    return picture == plain;
}

// Plays by weighted chance on an app that runs in the test's own process. The draws, patience
// included, come from the seeded dice, so a seed repeats the toddler's choices as long as the app
// offers the same controls. Between moves it carries over the fingers that are down and the state
// of the connection.
class Toddler : public Soak {
protected:
    void Play()
    {
        // The moves cut the connection on purpose, so failed requests are part of the game.
        AllowFailedRequests();
        const int events = Rounds(300);
        int event = 0;
        // Stops at the first failure, so the last event in the log is the one that led to it, and
        // the tally counts only events that were played.
        for (; event < events && !HasFailure(); ++event) {
            const Move& move = PickMove();
            // Put together before the move, so it names the screen on which the move began, even
            // if the move leaves it.
            const QString what = Format("Event {}, {} in {}", event, move.name, Whereabouts());
            Log::Info(what);
            SCOPED_TRACE(what.toStdString());
            (this->*move.make)();
            // Looks after events 59, 119 and so on. The short form of 300 events ends with its
            // fifth look, after event 299.
            if (event % EVENTS_BETWEEN_LOOKS == EVENTS_BETWEEN_LOOKS - 1)
                LookOverTheShoulder();
        }
        // The last moves may have left requests waiting.
        EndSlowSpell();
        Tally(event, "events");
    }

    // Built with the fixture and so before a test launches the app, which has to find the relay's
    // address in its environment.
    Relay network{backend};

private:
    // The weights add up to 100, so each is the chance in percent. A new move must take its share
    // from the others.
    struct Move {
        int weight;
        const char* name;
        void (Toddler::*make)();
    };

    const Move& PickMove()
    {
        static constexpr std::array MOVES{
            Move{34, "a tap on a control", &Toddler::TapControl},
            Move{8, "two taps in one frame", &Toddler::TapTwice},
            Move{10, "a tap anywhere", &Toddler::TapAnywhere},
            Move{12, "a drag", &Toddler::Drag},
            Move{10, "a change of fingers", &Toddler::ChangeFingers},
            Move{8, "a key", &Toddler::PressKey},
            Move{7, "a wait", &Toddler::Wait},
            Move{2, "a change of focus", &Toddler::ChangeFocus},
            Move{1, "a turn of the device", &Toddler::Turn},
            Move{3, "a change of connection", &Toddler::ChangeConnection},
            Move{5, "help from a grown-up", &Toddler::GetHelp},
        };
        // Takes the weights off the draw until it falls below zero. A draw of 40 leaves 6 after
        // the first move and -2 after the second, so it picks two taps in one frame.
        for (int draw = dice.Below(100); const Move& move : MOVES) {
            if ((draw -= move.weight) < 0)
                return move;
        }
        // Reached only if the weights come to less than 100.
        return MOVES.front();
    }

    static QString Whereabouts()
    {
        const Behaviour* state = Singleton::Get().Router().State();
        if (!state)
            return "no screen";
        // The last child tells apart the states of one screen. A screen without children gives
        // index -1, for which value() returns null, and the name then ends in a slash.
        const SceneObject* part = state->Object()->Children().value(state->Object()->ChildCount() - 1);
        return state->Object()->Name() + '/' + (part ? part->Name() : QString());
    }

    Vector2 Anywhere() { return Camera::Size() * Vector2(dice.Between(-EDGE, EDGE), dice.Between(-EDGE, EDGE)); }

    /// Left to itself, a toddler would spend the day on the back button.
    Vector2 OnAControl()
    {
        QList<Selectable*> controls = Touchable();
        // With a patience of 3 the back button stays in the draw one time in 6, with 40 one time
        // in 80. Where it is the only control, the list is then empty and the finger lands
        // anywhere.
        if (!dice.OneIn(2 * patience))
            controls.removeIf([](const Selectable* control) { return control->Name() == "BackButton"; });
        return controls.isEmpty() ? Anywhere() : Driver::CentreOf(dice.Pick(controls));
    }

    void TapControl() { Driver::Tap(OnAControl()); }
    void TapAnywhere() { Driver::Tap(Anywhere()); }
    void Wait() { Driver::Advance(dice.OneIn(10) ? dice.Between(1, 6) : dice.Between(0.1F, 1)); }

    void TapTwice()
    {
        // Both places are chosen before the first tap lands, so the second may hit a control that
        // the first has just switched off or covered.
        const Vector2 first = OnAControl();
        Driver::TapWithinOneFrame({first, dice.OneIn(2) ? first : OnAControl()});
    }

    void Drag()
    {
        const Vector2 from = dice.OneIn(4) ? Anywhere() : OnAControl();
        const Vector2 to = dice.OneIn(2) ? Anywhere() : OnAControl();
        // Takes one to five frames. In a single frame the finger jumps straight to the end.
        Driver::Drag(from, to, 1 + dice.Below(5));
    }

    /// Fingers stay down through the moves that follow.
    void ChangeFingers()
    {
        // With no finger down, one to four go down. Otherwise half the time all are lifted, and
        // half the time their number is drawn anew.
        fingers.resize(fingers.isEmpty() || dice.OneIn(2) ? 1 + dice.Below(4) : 0);
        for (Vector2& finger : fingers) {
            // Fingers just added are null and need a place. Each of the others stays put or moves,
            // with even chances.
            if (finger.isNull() || dice.OneIn(2))
                finger = OnAControl();
        }
        Driver::Touch(fingers);
    }

    void PressKey()
    {
        static constexpr std::array KEYS{Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Backspace,
                                         Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Back};
        // Half the presses are keys that steer, the other half characters, among them some that
        // need escaping in JSON, in markup or in a format string.
        if (dice.OneIn(2))
            Driver::PressKey(dice.Pick(KEYS));
        else
            Driver::Type(dice.Pick(QString("aeiostpnmZ019 @.<{%'\"\\é")));
    }

    void ChangeFocus()
    {
        QQuickWindow& window = Engine::Instance().Window();
        if (dice.OneIn(3)) {
            // Frames run in both states, so the app really lives through being minimised before it
            // comes back.
            for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowNoState}) {
                window.setWindowState(state);
                Driver::Step(2);
            }
            return;
        }
        // Here the window stays as it is and only the events tell of the loss and return of focus.
        for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent change(type);
            QCoreApplication::sendEvent(&window, &change);
            Driver::Step(2);
        }
    }

    void Turn() { Driver::Resize(dice.Pick(std::array{QSize{1024, 768}, QSize{1365, 768}, QSize{1707, 768}})); }

    /// During a slow spell the toddler plays on while the app waits for its replies.
    void ChangeConnection()
    {
        // Set before the spell ends, because the requests held so far are answered according to
        // it: if the connection has just gone, they are dropped.
        network.isDown = dice.OneIn(5);
        EndSlowSpell();
        if (dice.OneIn(3)) {
            network.Hold();
            // Held replies count as pending work. Without the impatient clock, each frame would
            // wait for them until its deadline of 20 seconds.
            slowSpell.emplace();
        }
    }

    void EndSlowSpell()
    {
        // Both halves belong together: frames wait for replies again, and the replies held back
        // are let go. It may be called when no spell is on.
        slowSpell.reset();
        network.Release();
    }

    /// Takes the toddler to places that chance would need years to reach.
    void GetHelp()
    {
        // The branches are tried in turn, and one whose draw fails passes on to the next.
        if (Driver::Find<ParentsGateController>() && dice.OneIn(2)) {
            // Earlier moves may have typed something here already, so up to four characters are
            // removed first.
            for (int digit = 0; digit < 4; ++digit)
                Driver::PressKey(Qt::Key_Backspace);
            Driver::Type("1985");
            Driver::PressKey(Qt::Key_Return);
        } else if (Driver::Find<LoginState>() && dice.OneIn(2)) {
            TypeInto("EmailField", EMAIL);
            TypeInto("PasswordField", PASSWORD);
            Driver::PressKey(Qt::Key_Return);
        } else if (Account().HasUser() && ActiveLearner() && !Driver::Find<LoadingView>() &&
                   !Driver::Find<ModalController>() && dice.OneIn(Driver::Find<AbstractActivity>() ? patience : 2)) {
            OpenSomething();
        }
    }

    static void TypeInto(const QString& name, const QString& text)
    {
        // Sets the whole text at once, in place of whatever the toddler typed. A field that is
        // covered or absent is left alone.
        if (const SceneObject* field = Driver::Find(name); field && field->IsReachable())
            field->GetComponent<InputField>()->SetText(text);
    }

    void OpenSomething()
    {
        Router& router = Singleton::Get().Router();
        const auto& courses = Singleton::Get().Content().CourseDefinitions();
        const auto course = dice.Pick(courses);
        if (dice.OneIn(6))
            return router.GoToFreePlay({course}, static_cast<FreePlayTab>(dice.Below(4)));
        // A course without lessons must turn back here: Pick on an empty list would ask for a draw
        // between 0 and -1.
        if (dice.OneIn(8) || course->lessons.empty())
            return router.GoToHome();
        const auto lesson = dice.Pick(course->lessons);
        router.GoToWorldViewAndLaunchActivity({lesson, dice.Pick(lesson->orderedPlayableContent)}, 0);
    }

    /// With the connection back and the hands away, every overlay must go and every dialog must close, leaving a
    /// screen with something on it to touch.
    void LookOverTheShoulder()
    {
        // The connection returns before the held requests are released, so that they get real
        // replies. The old state is kept, so that a look does not end an outage.
        const bool wasDown = std::exchange(network.isDown, false);
        EndSlowSpell();
        // Empties the toddler's own list as well, so the next change of fingers starts with none
        // down.
        Driver::Touch(fingers = {});

        // A dialog's button may open another dialog or change nothing, so a random one is tried up
        // to 30 times.
        for (int taps = 0; taps < 30; ++taps) {
            if (!WaitForSomethingToTouch())
                return Complain("Nothing can be touched");
            // The picture is judged only once no dialog is left.
            if (!Driver::Find<ModalController>()) {
                if (IsBlank(Camera::Capture()))
                    Complain("The screen is blank");
                network.isDown = wasDown;
                return;
            }
            // Until it has finished opening.
            Driver::Advance(0.3F);
            // Asks again, as the controls may have changed during the wait. With none, the turn
            // passes.
            if (const QList<Selectable*> buttons = Touchable(); !buttons.isEmpty())
                Driver::Tap(dice.Pick(buttons));
        }
        Complain("A dialog cannot be left");
    }

    static bool WaitForSomethingToTouch()
    {
        // Up to 240 quarters, a minute on the app's clock. The check comes first, so a screen that
        // is ready costs no time.
        for (int quarter = 0; quarter < 4 * 60; ++quarter) {
            if (!Driver::Find<LoadingView>() && !Touchable().isEmpty())
                return true;
            Driver::Advance(0.25F);
        }
        return false;
    }

    static void Complain(const char* problem)
    {
        Driver::Screenshot("failure");
        // Does not end the test by itself. Play sees the failure and stops before the next event.
        ADD_FAILURE() << problem << " in " << Whereabouts().toStdString()
                      << ". On screen: " << Driver::VisibleTexts().join(" | ").toStdString();
    }

    /// Some toddlers flit from screen to screen, and some stay until the game is over.
    const int patience = dice.Pick(std::array{3, 10, 40});
    const RecordingUrlOpener browser;
    std::optional<Driver::ImpatientClock> slowSpell;
    // Where the fingers are now, in the order last given to Driver::Touch, which tells them apart
    // by their index.
    QList<Vector2> fingers;
};

TEST_F(Toddler, OnANewDevice)
{
    GivenFamily({{.name = "Mia"}, {.name = "Leo"}});
    Launch();
    Play();
}

TEST_F(Toddler, InAFamily)
{
    GivenSignedInFamily({{.name = "Mia",
                          .course = CoursePreference::Abc,
                          .completed = ItemsOf("ABCDefinition", 30),
                          .lessonsUnlocked = true},
                         {.name = "Leo", .course = CoursePreference::Mbm}});
    Launch();
    Play();
}

TEST_F(Toddler, AtSchool)
{
    GivenSchoolUser();
    // Three neighbouring items from a random place, so the assignment varies with the seed.
    backend.SetAssignment(SCHOOL_USERNAME, {ItemsOf("MoonbeamDefinition").mid(dice.Below(100), 3)});
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    Play();
}

} // namespace
} // namespace Quillby
