/*
 * Plays with each kind of reward by finger and checks what moved and which sounds began. A test
 * opens one reward by its type, which launches the app, hides the screen showing and puts the
 * reward alone on the stage. Sounds are then gathered by name, so most checks count a sound as
 * proof that something happened. Time moves only as the test advances it, and the closing step
 * checks that the back button works.
 */
#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioDevice.h"
#include "screens/rewards/RewardsState.h"
#include "screens/rewards/RewardsView.h"
#include "support/Journey.h"

#include <QQuickWindow>
#include <gmock/gmock.h>

namespace Quillby {
namespace {

using Driver::Advance;
using Driver::CentreOf;

/// Each toy as the catalogue lists it and the backend serves it.
class RewardToys : public Journey {
protected:
    // Launches the app itself, so anything that shapes the launch, such as the size of the window,
    // has to be set before this call.
    void Open(RewardType type)
    {
        GivenGuest({{.name = "Mia"}});
        Launch();
        // Hides the screen the launch led to, so its controls are not found in place of the toy's.
        Singleton::Get().Router().State()->Object()->SetActive(false);
        for (const auto& course : Singleton::Get().Content().CourseDefinitions()) {
            const auto reward = std::ranges::find(course->rewards, type, &RewardDefinition::activityType);
            // The first course with such a reward wins. Once `state` is set, later courses are
            // passed over.
            if (!state && reward != course->rewards.end())
                state = SceneObjectExtensions::CreateChild<RewardsState>(Scene::Stage(), *reward);
        }
        // Throwing ends the test here, as the steps below and the tests need a toy. `state` stays
        // null and TearDown then skips its check.
        if (!state)
            throw std::runtime_error("No course has this reward");
        WaitFor<RewardsView>();
        Settle();
        Advance(1);
        EXPECT_THAT(UndersizedButtons(), testing::IsEmpty()) << "the toy";
        // Subscribed last, so sounds made while the toy opened are not counted.
        AudioDevice::Instance().OnClipStarted.Subscribe(state, [this](const AudioClip& clip) { heard << clip.Name(); });
    }

    // Each test that opened a reward thereby also checks its way out, certificates included.
    void TearDown() override
    {
        if (state) {
            bool isLeft = false;
            state->OnBack.Subscribe(state, [&] { isLeft = true; });
            Tap("BackButton");
            EXPECT_TRUE(isLeft);
        }
        Journey::TearDown();
    }

    /// Takes hold of `part` and moves it by `way`, without letting go.
    static Vector2 Pull(const QString& part, Vector2 way)
    {
        const Vector2 from = CentreOf(WaitFor(part));
        Driver::Press(from);
        // Moves in twenty small steps, as a finger would, not in one jump. The limit of 1.01 lets
        // the last step, near 1, through despite rounding. The returned point is where the finger
        // rests and is needed to let go.
        for (float share = 0.05F; share < 1.01F; share += 0.05F)
            Driver::Move(from + way * share);
        return from + way;
    }

    // Searches the toy anew at each call. The tests pick treats by their place in this list.
    QList<SceneObject*> Treats() const
    {
        auto treats = state->Object()->GetComponentsInChildren<SceneObject>();
        treats.removeIf([](const SceneObject* object) { return object->Name() != "Treat"; });
        return treats;
    }

    // Matches the file name of the drawing, so "giraffe" stands for giraffe.svg. The figure must
    // be on show.
    Skeleton* Animal(const QString& name) const
    {
        const auto figures = state->Object()->GetComponentsInChildren<Skeleton>();
        return *std::ranges::find(figures, name + ".svg", [](const Skeleton* one) { return one->Source().fileName(); });
    }

    static Vector3 Mouth(const Skeleton* animal) { return animal->property("mouth").value<SceneObject*>()->Position(); }

    RewardsState* state = nullptr;
    // Names in the order heard, with repeats kept, so that a sound can be counted.
    QStringList heard;
};

TEST_F(RewardToys, TheGiraffeStretchesToTheApplesAndSpringsBack)
{
    Open(RewardType::StretchyGiraffe);
    const float low = Mouth(Animal("giraffe")).y();
    const Vector2 finger = Pull("Grip", {0, 300});
    Advance(0.3F);
    ScreenshotEveryShape("toy-giraffe");
    // The mouth follows the finger: pulled by 300, it must end within 20 of its resting height
    // plus 300. After the release it has four seconds to return to within 10.
    EXPECT_NEAR(Mouth(Animal("giraffe")).y(), low + 300, 20);
    EXPECT_EQ(heard.count("munch"), 2);
    Driver::Release(finger);
    Advance(4);
    EXPECT_NEAR(Mouth(Animal("giraffe")).y(), low, 10);
}

TEST_F(RewardToys, TheSpiderSwingsThroughTheStars)
{
    Open(RewardType::StretchySpider);
    const Vector2 finger = Pull("Grip", {-200, -230});
    ScreenshotEveryShape("toy-spider");
    Driver::Release(finger);
    Advance(1);
    // How many stars are met depends on the swing, so only a lower limit is checked.
    EXPECT_GE(heard.count("star"), 2);
    EXPECT_THAT(heard, testing::Contains("boing"));
}

TEST_F(RewardToys, TheRhinoEatsWhatIsBroughtOrTappedButNotWhatIsDropped)
{
    Open(RewardType::RhinoFeeder);
    const Vector2 home = CentreOf(Treats().first());
    // Lets go away from the mouth. The treat must go uneaten and be back exactly where it lay.
    Driver::Drag(home, home + Vector2{0, 500});
    Advance(1.5F);
    EXPECT_EQ(heard.count("munch"), 0);
    EXPECT_EQ(CentreOf(Treats().first()), home);

    Driver::Drag(home, Mouth(Animal("rhino")).toVector2D());
    // The first treat was carried to the mouth and the others are tapped. Together they make the
    // four munches expected below.
    for (const SceneObject* food : Treats().sliced(1))
        Driver::Tap(food);
    Advance(2.4F);
    ScreenshotEveryShape("toy-rhino");
    EXPECT_EQ(heard.count("munch"), 4);
    EXPECT_THAT(heard, testing::Contains("slide-up"));
}

TEST_F(RewardToys, EachCrocodileCountsOnceHoweverOftenItIsBopped)
{
    Open(RewardType::Whackacroc);
    for (int bop = 0; bop < 5; ++bop) {
        const Vector2 head = CentreOf(WaitFor("Crocodile"));
        Advance(0.3F);
        // Two taps on the same head, so five crocodiles get ten taps but may sound only five
        // times. The cheer must come once.
        Driver::Tap(head);
        Driver::Tap(head);
    }
    Advance(0.3F);
    ScreenshotEveryShape("toy-crocodiles");
    EXPECT_EQ(heard.count("bonk"), 5);
    EXPECT_EQ(heard.count("cheer"), 1);
}

TEST_F(RewardToys, TheMeerkatWearsTheHatItIsGiven)
{
    Open(RewardType::MeerkatHat);
    // The second treat is the crown, which the meerkat's own property must name afterwards.
    Driver::Tap(Treats()[1]);
    Advance(0.9F);
    ScreenshotEveryShape("toy-meerkat");
    EXPECT_EQ(Animal("meerkat")->property("hat"), "crown");
}

TEST_F(RewardToys, InAnUprightWindowTheRhinosFoodIsInReachAndFollowsTheFinger)
{
    Driver::Resize({768, 1365});
    Open(RewardType::RhinoFeeder);
    for (const SceneObject* food : Treats()) {
        // The outline of the food in window coordinates has to lie wholly inside the window, not
        // just its centre.
        const QRectF drawn = food->mapRectToScene(food->boundingRect());
        EXPECT_TRUE(QRectF({}, food->window()->size()).contains(drawn)) << testing::PrintToString(drawn);
    }
    const Vector2 from = CentreOf(Treats().first());
    const Vector2 held = from + Vector2{0, -120};
    Driver::Press(from);
    for (float share = 0.1F; share < 1.01F; share += 0.1F)
        Driver::Move(from + (held - from) * share);
    Advance(0.1F);
    // Still held, the treat may be at most 2 away from the finger.
    EXPECT_LT((CentreOf(Treats().first()) - held).length(), 2);
    Driver::Release(held);
    // The treat was let go away from the mouth, so its place is looked up again before the second
    // drag. Only that drag may lead to a munch.
    Driver::Drag(CentreOf(Treats().first()), Mouth(Animal("rhino")).toVector2D());
    Advance(1.5F);
    EXPECT_EQ(heard.count("munch"), 1);
}

TEST_F(RewardToys, TheSnailIsPaintedBoopedAndStroked)
{
    Open(RewardType::SnailPet);
    Driver::Tap(Treats()[2]);
    Advance(1);
    EXPECT_EQ(Animal("snail")->Skin(), "blue");
    Tap("Eyes");
    Advance(3);
    const Vector2 finger = Pull("Coat", {-60, 0});
    ScreenshotEveryShape("toy-snail");
    Driver::Release(finger);
    // Paint, eyes and coat each leave their sound. Others may be heard as well, in whatever order.
    EXPECT_THAT(heard, testing::IsSupersetOf({"splash", "pop", "chirp"}));
}

TEST_F(RewardToys, TheAlphabetCertificateNamesTheLearner)
{
    Open(RewardType::ABCCertificate);
    ScreenshotEveryShape("certificate-alphabet");
    // The name comes from the guest that Open sets up.
    EXPECT_TRUE(Sees("Mia") && Sees("Alphabet Star"));
}

TEST_F(RewardToys, TheReadingCertificateNamesTheLearner)
{
    Open(RewardType::MBMCertificate);
    EXPECT_TRUE(Sees("Mia") && Sees("Super Reader"));
}

} // namespace
} // namespace Quillby
