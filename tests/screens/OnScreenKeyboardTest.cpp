/*
 * Types on the on-screen keyboard by tapping its key labels and checks the text that arrives in
 * two input fields. The keyboard starts out on the first field; focus then decides where a key
 * goes, and with no focus it goes nowhere. Hiding and theming are checked through the same labels.
 */
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "widgets/MyCustomKeyboard.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace Driver;

class OnScreenKeys : public testing::Test {
protected:
    OnScreenKeys()
    {
        Load(R"(import Quillby.Kit
            SceneObject { anchors.fill: parent
                FormInput { id: upper; x: 100; y: 40 }
                FormInput { x: 100; y: 140 }
                Keyboard { input: upper }
            })");
        Advance(0.5F);
        keyboard = Find<OnScreenKeyboard>();
        inputs = FindAll<InputField>();
    }

    LogRecorder log;
    OnScreenKeyboard* keyboard = nullptr;
    QList<InputField*> inputs;
};

TEST_F(OnScreenKeys, TypeAcrossCasesPanelsAndFields)
{
    // Deleting in an empty field must do no harm, and the recorder would show a problem at the
    // end.
    keyboard->WriteSpecialKey(OnScreenKeyboard::Backspace);
    keyboard->SwitchCaps();
    Tap(FindText("Z"));
    keyboard->SwitchCaps();
    keyboard->SetKeyboardType(7);
    // The longer labels change the panel and type nothing. After the "Z" these taps add "o", "ë"
    // and "x", and the backspace removes the "x", leaving "Zoë".
    for (const char* key : {"o", "123", "àéñ", "ë", "abc", "x"})
        Tap(FindText(key));
    keyboard->WriteSpecialKey(OnScreenKeyboard::Backspace);
    EXPECT_EQ(inputs[0]->Text(), "Zoë");

    keyboard->FocusNext();
    EXPECT_TRUE(inputs[1]->IsFocused());
    Find<MyCustomKeyboard>()->SwitchNumpad();
    Step();
    Tap(FindText("5"));
    EXPECT_EQ(inputs[1]->Text(), "5");
    Screenshot("Keyboard");
    keyboard->FocusPrevious();
    EXPECT_EQ(keyboard->Focus(), inputs[0]);

    // The key is still there to be tapped, but without a focused field the earlier text has to
    // stay as it was.
    keyboard->SetFocus(nullptr);
    Tap(FindText("x"));
    EXPECT_EQ(inputs[0]->Text(), "Zoë");
    EXPECT_EQ(log.Problems(), QStringList{});
}

TEST_F(OnScreenKeys, SlideAwayComeBackAndTakeATheme)
{
    keyboard->WriteSpecialKey(OnScreenKeyboard::Hide);
    // Gives the keyboard time to slide out; afterwards its keys are no longer found. Focusing a
    // field brings them back in the same way.
    Advance(1);
    EXPECT_EQ(FindText("q"), nullptr);
    keyboard->SetActiveFocus(inputs[1]);
    Advance(1);
    ASSERT_NE(FindText("q"), nullptr);

    // Taken before the theme changes, because the key's text is expected to take over this very
    // colour.
    const QColor lightBackground = keyboard->Object()->GetComponent<Graphic>()->Color();
    Find<MyCustomKeyboard>()->SetColor4();
    EXPECT_EQ(FindText("q")->GetComponent<Graphic>()->Color(), lightBackground);
}

} // namespace
} // namespace Quillby
