/*
 * Checks how scene objects are created, replaced and cloned, along with the transform and
 * collection helpers. The fixture makes a root object with one page, and tests hang children under
 * it or on the stage. A slot is a weak pointer to the current child: overwriting it creates the
 * new child at once, but the old one stays in the tree until the frame ends, so tests call
 * Driver::Step before checking what is left.
 */
#include "engine/ui/Label.h"
#include "support/Driver.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/hierarchy/Instantiator.h"
#include "toolkit/utils/CollectionExtensions.h"
#include "toolkit/utils/MathUtils.h"
#include "toolkit/utils/TransformExtensions.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Page : HierarchyBehaviour {
    void Initialize() { title = "plain"; }
    void Initialize(const QString& text) { title = text; }
    // Runs the callback while the page is still being initialised, so a test can overwrite a slot
    // from inside the overwrite that is filling it.
    void Initialize(const std::function<void()>& redirect) { redirect(); }
    QString title;
};

class HierarchyTest : public testing::Test {
protected:
    Page* state = SceneObjectExtensions::CreateChild<Page>(Scene::CreateObject("Root"));
    QPointer<Behaviour> slot;
};

TEST_F(HierarchyTest, ASlotEndsTheFrameWithOnlyItsLastChild)
{
    EXPECT_EQ(state->title, "plain");
    state->OverwriteChild<Page>(slot);
    const Page* second = state->OverwriteChild<Page>(slot, "second");
    // Still two children: the replaced page leaves when the frame ends, not when it is
    // overwritten.
    EXPECT_EQ(state->Object()->ChildCount(), 2);
    EXPECT_EQ(second->title, "second");
    Driver::Step();
    EXPECT_EQ(state->Object()->Children(), QList{second->Object()});

    // The inner overwrite runs before the outer one has finished, and its page is the one that
    // must survive the step.
    state->OverwriteChild<Page>(slot, std::function<void()>([&] { state->OverwriteChild<Page>(slot, "redirected"); }));
    Driver::Step();
    ASSERT_EQ(state->Object()->Children(), QList{slot->Object()});
    EXPECT_EQ(static_cast<Page*>(slot.data())->title, "redirected");
}

TEST_F(HierarchyTest, MisuseThrowsAndLeavesTheTreeAlone)
{
    // The slot now holds the parent itself, which is not one of its own children, so the overwrite
    // must refuse.
    slot = state;
    EXPECT_THAT([&] { state->OverwriteChild<Page>(slot); },
                ThrowsMessage<ArgumentException>(HasSubstr(" is not a child transform of ")));
    EXPECT_THAT([&] { state->CreateChild<Label>("No/Such"); },
                ThrowsMessage<Exception>(HasSubstr("Could not find resource (Label) in No/Such")));
    EXPECT_THROW(Instantiator::LoadResourceAsync("No/Such", {}), Exception);
    EXPECT_EQ(slot, state);
    EXPECT_EQ(state->Object()->ChildCount(), 0);
}

TEST_F(HierarchyTest, ASlotWithoutAParentIsOnTheStage)
{
    QPointer<Behaviour> top;
    const QPointer<Page> first = SceneObjectExtensions::OverwriteChild<Page>(nullptr, top);
    const QPointer<Page> second = SceneObjectExtensions::OverwriteChild<Page>(nullptr, top);
    EXPECT_EQ(first->Object()->Parent(), Scene::Stage());
    EXPECT_EQ(top, second);
    EXPECT_THAT([&] { Utils::DestroyChild(nullptr, state->CreateChild<Page>()); },
                ThrowsMessage<ArgumentException>(HasSubstr(" is not a child transform of Stage")));
    Driver::Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(HierarchyTest, ANestedTemplateSeesTheIdsAroundIt)
{
    SceneObject* view = Driver::Load(R"(SceneObject { id: view; property string word: "cat"
        property Component row: Label { objectName: "Row"; text: view.word } })");
    auto* row = view->property("row").value<Template*>();
    const Label* clone = state->CreateChild<Label>(row);
    EXPECT_EQ(clone->Name() + clone->Text(), "Rowcat");

    state->Object()->SetPosition({50, 0, 0});
    // The parent has moved by 50 and carried the clone along. With true as last argument the new
    // instance does not take on that offset, hence the difference of 50.
    EXPECT_EQ(Instantiator::Instantiate(row, state->Object(), true)->Position(), clone->Position() - Vector3(50, 0, 0));
}

TEST(Utils, PivotChangesAndSnapshotsKeepAnObjectInPlace)
{
    SceneObject* box =
        Driver::Load("SceneObject { sizeDelta: Qt.vector2d(100, 40); localScale: Qt.vector3d(2, 2, 1) }");
    const QRectF before = box->WorldRect();
    TransformExtensions::SetPivot(box, {0, 1});
    EXPECT_EQ(box->WorldRect(), before);
    const TransformSnapshot snapshot(box);
    TransformExtensions::Reset(box);
    snapshot.Apply();
    EXPECT_EQ(box->WorldRect(), before);
    EXPECT_THROW(EventBroadcaster::BroadcastEvent<Label>(nullptr, [](Label*) {}), ArgumentNullException);
}

TEST(Utils, CollectionsAndAngles)
{
    using namespace CollectionExtensions;
    const QList list{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Shuffle(list, 3), Shuffle(list, 3));
    EXPECT_NE(Shuffle(list, 3), list);
    EXPECT_TRUE(std::ranges::is_permutation(Shuffle(list), list));
    EXPECT_THROW(Random(QList<int>{}), OutOfRangeException);
    // Start 6 plus count 3 reaches 9, past the 8 elements; start 8 with count 0 just fits and
    // gives an empty list.
    EXPECT_THROW(ToArray(list, 6, 3), OutOfRangeException);
    EXPECT_TRUE(ToArray(list, 8, 0).isEmpty());
    // 540 - 360 = 180, which stays 180 and does not become -180; -190 + 360 = 170.
    EXPECT_EQ(MathUtils::NormalizeAngle180(Vector3(540, -190, -30)), Vector3(180, 170, -30));
}

} // namespace
} // namespace Quillby
