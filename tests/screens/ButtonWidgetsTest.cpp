/*
 * Loads small scenes from markup and works their button widgets with taps, presses and direct
 * calls, checking what is on, shown, coloured or run afterwards. Objects that are hidden are not
 * found by name, and the picture test uses this to tell which of two pictures is showing.
 */
#include "support/Driver.h"
#include "widgets/ButtonMultiToggleController.h"
#include "widgets/RichTextLinkHandler.h"
#include "widgets/ShadowButton.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace Driver;

TEST(ToggleButtons, AGroupStartsAtItsIndexWhicheverWakesFirstAndFollowsClicks)
{
    // One controller stands before its toggles and the nested one after its toggle, which covers
    // both orders of waking. The nested group names no index and is expected to start with its
    // single toggle on.
    Load(R"(SceneObject { anchors.fill: parent
        ButtonMultiToggleController { toggleButtons: [a, b]; currentActiveButton: 1 }
        Button { id: first; objectName: "First"; width: 90; height: 90; ToggleButton { id: a; button: first } }
        Button { id: second; x: 100; width: 90; height: 90; ToggleButton { id: b; button: second } }
        Button { id: third; ToggleButton { id: c; button: third } }
        SceneObject { ButtonMultiToggleController { toggleButtons: [c] } }
    })");
    const auto states = [] {
        QList<bool> on;
        for (const ToggleButton* toggle : FindAll<ToggleButton>())
            on << toggle->IsOn();
        return on;
    };
    EXPECT_EQ(states(), (QList{false, true, true}));
    Tap(Find("First"));
    EXPECT_EQ(states(), (QList{true, false, true}));
    // An index beyond the group turns off both of its toggles and leaves the other group alone.
    FindAll<ButtonMultiToggleController>().first()->SwitchButton(7);
    EXPECT_EQ(states(), (QList{false, false, true}));
}

TEST(ToggleButtons, APictureIsRecolouredUnlessItHasAnOffPictureToSwapWith)
{
    Load(R"(Button { id: root
        ToggleButton { button: root; image: on; imageOff: off; vectorImage: lone; tickEnabled: tick
                       selectedImageColor: "red"; deselectedImageColor: "blue" }
        Block { id: on; objectName: "On" } Block { id: off; objectName: "Off" } Block { id: lone; objectName: "Lone" }
        SceneObject { id: tick; objectName: "Tick" }
    })");
    EXPECT_TRUE(Find("Off") && !Find("On") && !Find("Tick"));
    Find<ToggleButton>()->ActivateButton(true);
    ASSERT_TRUE(!Find("Off") && Find("On") && Find("Tick"));
    // The picture that was swapped in does not take the red of the selected state, whereas the
    // lone one, with nothing to swap to, does.
    EXPECT_EQ(Find("On")->GetComponent<Graphic>()->Color(), QColor(Qt::blue));
    EXPECT_EQ(Find("Lone")->GetComponent<Graphic>()->Color(), QColor(Qt::red));
}

TEST(ShadowButtons, HideTheShadowWhilePressedUnlessDisabled)
{
    const SceneObject* button = Load(R"(Button {
        AnchoredButton { shadow: shadow; anchorMin: "1,1"; anchorMax: "1,1"; offset: "-100,-50"; size: "80,60" }
        Block { id: shadow }
    })");
    Step();
    // Half the size is taken from the offset centre: 100 + 40 is 140 from the right edge, and 50 -
    // 30 is 20 from the top.
    EXPECT_EQ(button->position(), QPointF(Scene::Stage()->width() - 140, 20));

    const auto* shadow = Find<Graphic>();
    Press(CentreOf(button));
    EXPECT_FALSE(shadow->IsShown());
    Release(CentreOf(button));
    EXPECT_TRUE(shadow->IsShown());

    Find<ShadowButton>()->EnableShadow(false);
    Find<ShadowButton>()->SetEnabled(false);
    // The release at the end of a tap would normally bring the shadow back; here it has to stay
    // hidden.
    Tap(button);
    EXPECT_FALSE(shadow->IsShown());
}

TEST(RichTextLinks, OnlyAClickOnALinkRunsItsLatestAction)
{
    const SceneObject* label = Load(R"(Label { anchors.centerIn: parent; richText: true
        text: 'Please read <link="terms">our terms</link> before that'; RichTextLinkHandler {} })");
    QStringList ran;
    Find<RichTextLinkHandler>()->AddLinkAction("terms", [&] { ran << "old"; });
    Find<RichTextLinkHandler>()->AddLinkAction("terms", [&] { ran << "new"; });
    Step();
    // Lands 45 percent of the width left of the centre, on the plain words at the start, and must
    // run nothing. The tap at the centre hits the link.
    Tap(CentreOf(label) - Vector2(label->Size().x() * 0.45F, 0));
    Tap(label);
    EXPECT_EQ(ran, QStringList{"new"});
}

} // namespace
} // namespace Quillby
