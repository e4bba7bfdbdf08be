/*
 * Loads a control from a short piece of QML, works it with simulated keys, taps and drags, and
 * compares what it shows and reports with worked-out values. LoadControl builds the scene and lets
 * a frame pass before a test touches anything. The driver's calls then act on whatever has the
 * focus or lies under the pointer, so selecting or tapping comes before typing. Notifications are
 * gathered in local lists, where their order and number count as much as their values.
 */
#include "engine/device/Clipboard.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace Driver;

template <class Control>
Control* LoadControl(const QString& qml)
{
    auto* control = Load("import Quillby.Kit\n" + qml)->GetComponentInChildren<Control>();
    Step();
    return control;
}

TEST(InputFields, ValidateWhatIsTypedOrPastedAtTheCaretUpToTheLimit)
{
    auto* input = LoadControl<InputField>("InputField { width: 300; height: 60; text: 'CT'; characterLimit: 6 }");
    // A null QChar drops the character, so digits, the hyphen and the line break vanish, while
    // letters turn lower case. The starting C and T keep their case.
    input->SetValidateInput(
        input, [](const QString&, int, QChar added) { return added.isLetter() ? added.toLower() : QChar{}; });
    QStringList changes;
    input->OnValueChanged.Subscribe(input, [&](const QString& text) { changes << text; });
    input->Select();
    input->SetCaretPosition(1);
    Type("A1");
    Clipboard::SetText("B-R\nOWN");
    // The field holds CaT, 3 of its 6 characters, with the caret at 2. Of b, r, o, w and n three
    // still fit, which gives CabroT in a single change and leaves the caret at 5.
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input->CaretPosition(), 5);
    Type("z");
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Type("X");
    EXPECT_EQ(changes, (QStringList{"CaT", "CabroT", "x"}));
}

TEST(InputFields, KeepAPasswordOffTheClipboardAndCanTakeTheFocusBack)
{
    auto* input = LoadControl<InputField>("LayoutGroup { InputField { width: 300; height: 60; text: 'secret'; "
                                          "contentType: InputField.Password } PillButton {} }");
    // The field selects itself again as soon as it loses the focus, so the Tab below must not send
    // the typing to the button.
    input->OnDeselect.Subscribe(input, &InputField::Select);
    Tap(input);
    Clipboard::SetText("before");
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::Text(), "before");
    PressKey(Qt::Key_Tab);
    Type("new");
    EXPECT_TRUE(input->Text().endsWith("new"));
    Destroy(input);
    Step();
}

TEST(Sliders, FollowThePointerAndTheKeysWithinTheirRange)
{
    auto* slider = LoadControl<Slider>("Slider { anchors.centerIn: parent; width: 440; height: 60; inset: 20; value: "
                                       "7; maxValue: 10; wholeNumbers: true }");
    EXPECT_EQ(slider->Value(), 7);
    QList<float> values;
    slider->OnValueChanged.Subscribe(slider, [&](float value) { values << value; });
    // The inset leaves a track of 400 for values 0 to 10. A press at -118 is 82 along it, or 2.05,
    // which rounds to 2; the far end is clamped to 10.
    Drag({-118, 0}, {400, 90}, 1);
    slider->Select();
    PressKey(Qt::Key_Left);
    slider->SetValueWithoutNotify(-5);
    EXPECT_EQ(values, (QList<float>{2, 10, 9}));
    EXPECT_EQ(slider->Value(), 0);
}

TEST(Dropdowns, OpenClearOfAMaskAndCloseOnAChoiceATapOutsideOrTheirEnd)
{
    auto* dropdown = LoadControl<Dropdown>("SceneObject { y: 690; width: 300; height: 70; clip: true; Select { value: "
                                           "1; options: ['ant', 'bee', 'cat'] } }");
    EXPECT_EQ(VisibleTexts(), QStringList{"bee"});
    Tap(dropdown);
    Screenshot("Dropdown");
    Tap(FindText("cat"));
    EXPECT_EQ(VisibleTexts(), QStringList{"cat"});

    PressKey(Qt::Key_Space);
    PressKey(Qt::Key_Up);
    EXPECT_TRUE(dropdown->IsExpanded());
    Tap(Vector2(300, 0));
    EXPECT_EQ(VisibleTexts(), QStringList{"bee"});

    Tap(dropdown);
    // The list is still open here, and its cover must go along with the dropdown that opened it.
    Destroy(dropdown);
    Step();
    EXPECT_EQ(Find("DropdownCover"), nullptr);
}

// Twenty rows of 100 in a view of 400 let the content's y run from 0 at the top to -1600 at the
// bottom.
constexpr auto LIST = R"(ScrollPane { anchors.centerIn: parent; width: 400; height: 400; padding: 0; spacing: 0
    Repeater { model: 20; Button { height: 100 } } })";

TEST(ScrollViews, ADragOverButtonsScrollsCoastsAndSpringsBackWithoutClicking)
{
    auto* view = LoadControl<ScrollView>(LIST);
    for (Button* row : FindAll<Button>())
        row->OnClick.Subscribe(row, [] { ADD_FAILURE() << "A drag clicked a row"; });

    Drag({0, -150}, {0, 150});
    EXPECT_GT(view->Velocity().y(), 500);
    Advance(4);
    EXPECT_LT(view->Content()->y(), -500);
    EXPECT_EQ(view->Velocity(), Vector2());

    view->SetVerticalNormalizedPosition(0);
    Drag({0, -150}, {0, 150});
    EXPECT_LT(view->Content()->y(), -1600);
    Advance(1);
    EXPECT_EQ(view->Content()->y(), -1600);
}

TEST(ScrollViews, FollowTheKeyboard)
{
    const auto* view = LoadControl<ScrollView>(LIST);
    FindAll<Button>().last()->Select();
    EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
    // A page is 320, four fifths of the view's height, so the content goes from -1600 to -1280.
    PressKey(Qt::Key_PageUp);
    EXPECT_NEAR(view->Content()->y(), -1280, 0.01);
}

TEST(LayoutGroups, LineUpTheActiveChildrenThatCodeAddsAndRemoves)
{
    auto* group =
        LoadControl<LayoutGroup>("LayoutGroup { width: 250; flow: LayoutGroup.Wrap; spacing: 10; padding: 5 }");
    QQmlComponent cell{qmlEngine(group)};
    cell.setData("import Quillby; SceneObject { width: 100; height: 50 }", {});
    QList<SceneObject*> cells;
    for (int i = 0; i < 4; ++i)
        cells << Scene::Instantiate(&cell, group);
    cells[1]->SetActive(false);
    Step();
    // The hidden cell takes no room. Two cells and a gap make 210, centred in 250 from x 20, so
    // the second starts at 130. A third would not fit in the 240 between the paddings and sits
    // alone at (250 - 100) / 2 = 75.
    EXPECT_EQ(cells[2]->position(), QPointF(130, 5));
    EXPECT_EQ(cells[3]->position(), QPointF(75, 65));
    EXPECT_EQ(group->height(), 120);

    Destroy(cells[0]);
    Step(2);
    EXPECT_EQ(cells[3]->position(), QPointF(130, 5));
    EXPECT_EQ(group->height(), 60);
}

} // namespace
} // namespace Quillby
