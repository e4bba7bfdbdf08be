/*
 * Runs scene objects and their behaviours through real frames and checks life cycle, geometry,
 * input routing, rich text and template animation. Each test hangs its objects under a fresh root,
 * which TearDown destroys. Behaviours and event handlers append words to the shared trace, so one
 * joined string shows the order in which the engine called them. Input goes through the driver at
 * window positions, so what lies on top decides who receives it.
 */
#include "engine/async/Waits.h"
#include "engine/base/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <QScopeGuard>
#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;

QStringList trace;

struct Probe : Behaviour {
    void Awake() override { trace << "awake"; }
    void OnEnable() override { trace << "enable"; }
    void Start() override { trace << "start"; }
    void Update() override { trace << "update"; }
    void LateUpdate() override { trace << "late"; }
    void OnDisable() override { trace << "disable"; }
    void OnDestroy() override { trace << "destroy"; }

    Task<> Wait()
    {
        // Runs when the coroutine is released, whether it has finished or is dropped in the middle
        // of its wait. It reads the object's name, so the object must still exist at that moment.
        const auto guard = qScopeGuard([this] { trace << "released " + Object()->Name(); });
        co_await Delay(1);
        trace << "resumed";
    }
};

struct Thrower : Behaviour {
    void Update() override { throw Exception("broken step"); }
};

class SceneTest : public testing::Test {
protected:
    void TearDown() override
    {
        Destroy(root);
        Step();
        // Cleared after the step, because the destruction in it still writes to the trace. Cleared
        // earlier, those words would turn up in the next test.
        trace.clear();
    }

    QPointer<SceneObject> root = Scene::CreateObject("Root");
};

TEST_F(SceneTest, ABehaviourGoesThroughItsStepsAndIsDestroyedAtTheEndOfTheFrame)
{
    const LogRecorder log;
    root->AddComponent<Thrower>();
    SceneObject* child = Scene::CreateObject("Child", root);
    child->AddComponent<Probe>()->Wait();
    Step();
    root->SetActive(false);
    Step();
    root->SetActive(true);
    Destroy(root);
    // Destroy only marks the object and its children; they live on to the end of the next frame.
    // That is why the trace has one more update and late after the second enable.
    EXPECT_TRUE(root && child->IsBeingDestroyed());
    Advance(2);
    EXPECT_FALSE(root);
    EXPECT_EQ(trace.join(' '),
              "awake enable start update late disable enable update late released Child disable destroy");
    // One report for each frame in which the root was active: the first, and the last before its
    // end. The child's updates in the trace show that a throwing neighbour does not stop the
    // frame. The missing "resumed" shows that the wait ended with its owner, although two seconds
    // passed.
    EXPECT_EQ(log.Problems(), (QStringList{"broken step", "broken step"}));
}

TEST_F(SceneTest, GeometryIsYUpWhicheverWayAnObjectIsPlaced)
{
    SceneObject* panel = Load(R"(SceneObject {
        anchoredPosition: Qt.vector2d(100, 50); sizeDelta: Qt.vector2d(400, 200)
        SceneObject { objectName: "corner"; width: 40; height: 20; anchorMin: Qt.vector2d(1, 1); anchorMax: anchorMin }
        Item { anchors.fill: parent; SceneObject { objectName: "plain"; width: 40; height: 20 } }
    })",
                              root);
    SceneObject* corner = Find("corner");
    SceneObject* plain = Find("plain");
    EXPECT_EQ(panel->Children(), (QList{corner, plain}));
    // The panel's centre is at (100, 50) and its top right corner lies (200, 100) further, hence
    // (300, 150). The plain object starts in the top left corner, so its centre is at (-200 + 20,
    // 100 - 10). The Item between it and the panel does not count as a parent.
    EXPECT_EQ(corner->Position(), Vector3(300, 150, 0));
    EXPECT_EQ(plain->LocalPosition(), Vector3(-180, 90, 0));

    panel->SetSizeDelta({200, 200});
    panel->SetLocalScale({-2, 2, 1});
    // The corner is now (100, 100) from the panel's centre, which the scale turns into (-200,
    // 200). Going back, the world's origin is (-100, -50) from that centre, and divided by the
    // scale that gives (50, -25).
    EXPECT_EQ(corner->Position(), Vector3(-100, 250, 0));
    plain->SetPosition({0, 0, 0});
    EXPECT_EQ(plain->LocalPosition(), Vector3(50, -25, 0));
    plain->SetParent(root);
    EXPECT_EQ(plain->Position(), Vector3(0, 0, 0));
    EXPECT_EQ(plain->LocalScale(), Vector3(-2, 2, 1));

    panel->SetLocalScale({1, 1, 1});
    panel->SetLocalEulerAngles({0, 0, 90});
    // A positive angle turns anticlockwise: (100, 100) becomes (-100, 100), which added to (100,
    // 50) gives (0, 150). Compared with a tolerance, since the rotation may round.
    EXPECT_LT((corner->Position() - Vector3(0, 150, 0)).length(), 0.01);
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFileAndLeavesNothing)
{
    // An unknown property, a required one left unset, and a root that is not a SceneObject. Each
    // must throw with the file's name and leave no half-built item under the root.
    for (const char* qml :
         {"SceneObject { nonsense: 1 }", "SceneObject { required property Label title }", "Item {}"}) {
        EXPECT_THAT([&] { Load(qml, root); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("Test.qml"))) << qml;
        EXPECT_TRUE(root->childItems().isEmpty());
    }
}

TEST_F(SceneTest, AButtonIsClickedOnlyWhileItCanBeReached)
{
    auto* group = qobject_cast<CanvasGroup*>(
        Load("CanvasGroup { anchors.fill: parent; Button { width: 99; height: 99 } }", root));
    auto* button = Find<Button>();
    int clicks = 0;
    button->OnClick.Subscribe(button, [&] { ++clicks; });
    button->Select();
    // One attempt each by mouse, touch and key, so 3 means that all of them arrived. The exchange
    // sets the count back to zero for the next round. Return reaches the button because it was
    // selected above.
    const auto clicksByMouseTouchAndKey = [&] {
        Tap(button);
        Touch({CentreOf(button)});
        Touch({});
        PressKey(Qt::Key_Return);
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(clicksByMouseTouchAndKey(), 3);
    group->SetInteractable(false);
    EXPECT_EQ(clicksByMouseTouchAndKey(), 0);
    group->SetInteractable(true);

    // Earlier in the tree and deeper, but sorted above.
    SceneObject* holder = Scene::CreateObject("Holder", root);
    holder->SetSiblingIndex(0);
    SceneObject* dialog = Load("SceneObject { anchors.fill: parent; blocksInput: true; sortingOrder: 5 }", holder);
    EXPECT_EQ(clicksByMouseTouchAndKey(), 0);
    Destroy(dialog);
    Step();
    // The holder must stand at z 0 once the dialog has gone, or the dialog's sorting would outlive
    // it and cover the button's group.
    EXPECT_EQ(holder->z(), 0);
    EXPECT_EQ(clicksByMouseTouchAndKey(), 3);
}

TEST_F(SceneTest, ADragThatStartsOnAButtonGoesToItsDraggableAncestor)
{
    SceneObject* row = Load("SceneObject { anchors.fill: parent; Button { anchors.fill: parent } }", root);
    Vector2 moved;
    Find<Button>()->OnClick.Subscribe(row, [] { trace << "click"; });
    row->Drag().OnBegin.Subscribe(row, [] { trace << "begin"; });
    row->Drag().OnDrag.Subscribe(row, [&](const PointerEvent& event) { moved += event.delta; });
    row->Drag().OnEnd.Subscribe(row, [] { trace << "end"; });
    Drag({0, 0}, {120, 60});
    for (const float x : {0.F, 40.F, 80.F})
        Touch({{x, 0}});
    Touch({});
    // Five units are too short for a drag, so this one ends as a click and adds nothing to the
    // sum: 120 + 80 across and 60 up.
    Drag({0, 0}, {5, 0});
    EXPECT_EQ(trace.join(' '), "begin end begin end click");
    EXPECT_EQ(moved, Vector2(200, 60));
    EXPECT_FALSE(Find<Button>()->IsPressed());
}

TEST_F(SceneTest, ARichLabelReadsOnlyItsOwnTags)
{
    auto* label = qobject_cast<Label*>(Load("Label { richText: true }", root));
    label->SetText("<link=\"help\">Ask us</link>");
    EXPECT_EQ(label->LinkAt(CentreOf(label)), "help");
    const QString name = "<link=x><b>Al & <img src='x'></b></link>";
    label->SetText("<color=#ff0000>" + Label::Escape(name) + "</color>");
    EXPECT_EQ(label->PlainText(), name);
    EXPECT_EQ(label->LinkAt(CentreOf(label)), "");
}

TEST_F(SceneTest, ARichLabelKeepsALinkOnOneLine)
{
    auto* label = qobject_cast<Label*>(Load("Label { richText: true }", root));
    label->SetText("Look at our <link=\"faq\">common questions</link> today");
    // Room for the words up to the link's first one, and not for its second.
    label->setWidth(label->implicitWidth() * 0.6);
    Step();
    const QRectF area = label->WorldRect();
    std::optional<qreal> top;
    qreal bottom = 0;
    for (qreal y = area.top(); y < area.bottom(); y += 2) {
        for (qreal x = area.left(); x < area.right(); x += 4) {
            if (label->LinkAt(Vector2(QPointF(x, y))) == "faq") {
                top = top.value_or(y);
                bottom = y;
            }
        }
    }
    ASSERT_TRUE(top);
    // With three lines of height h, a link on one of them spans at most h, and 3h is more than
    // 2.5h. Broken over two lines it would span nearly 2h and fail.
    EXPECT_GT(area.height(), 2.5 * (bottom - *top)) << "The link lies on one of its lines";
}

TEST_F(SceneTest, ATemplatesOwnAnimationFollowsTheFrameClock)
{
    // Lets the frame clock run on before the template exists. The animation must count from its
    // own start, so half of its 1000 ms gives 50.
    Advance(3);
    const SceneObject* object = Load("SceneObject { NumberAnimation on x { from: 0; to: 100; duration: 1000 } }", root);
    Advance(0.5F);
    EXPECT_NEAR(object->x(), 50, 4);
}

} // namespace
} // namespace Quillby
