/*
 * Tests forms, validators and fields on small views loaded from QML text. The fixture's form has
 * an email, a password that is cleared on submit and a check box, and its handler stores submitted
 * fields as name=value, so a test can act by keys, taps or direct calls and then compare the list.
 * The later tests need no form and load just the parts that they judge.
 */
#include "toolkit/forms/Form.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "toolkit/forms/AbstractValidator.h"
#include "toolkit/forms/DateOfBirthDropdownField.h"
#include "toolkit/forms/RadioField.h"
#include "toolkit/forms/TextField.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace Driver;

class SignUpForm : public testing::Test {
protected:
    SignUpForm()
    {
        // The values are submitted in the order of fieldConfigs. The order of the validators
        // matters too: an empty email breaks both of its rules, and the message of the first is
        // the one shown.
        Load(R"(import Quillby.Kit
            GrownUpPage {
                title: "Sign up"
                Form { submitButton: go; fieldConfigs: [FieldConfig { field: email },
                    FieldConfig { field: password; clearOnSubmit: true }, FieldConfig { field: terms }] }
                FormInput { objectName: "Email"; caption: "Email"; contentType: InputField.EmailAddress
                    TextField { id: email; fieldName: "email" }
                    NullOrEmptyValidator { errorMessage: "No email" }
                    RegexValidator { pattern: ".@."; errorMessage: "Bad email" } }
                PasswordInput { caption: "Password"
                    TextField { id: password; fieldName: "password" }
                    TextLengthValidator { min: 6; errorMessage: "Too short" } }
                CheckBox { text: "I agree"; CheckboxField { id: terms; fieldName: "terms" } }
                PillButton { id: go; objectName: "Go"; text: "Go" }
            })");
        Step();
        form = Find<Form>();
        // The values are copied into strings during the submit, so they outlast the clearing of
        // the password.
        form->OnSubmitForm.Subscribe(form, [this](const FormFields& fields) {
            for (const AbstractFormField* field : fields)
                submitted << field->FieldName() + '=' + field->GetStringValue();
        });
    }

    Form* form = nullptr;
    QStringList submitted;
};

TEST_F(SignUpForm, IsFilledInAndSubmittedByTheKeyboardAlone)
{
    Tap(Find("Email"));
    Type("ann @home.org");
    // Return moves on to the password, where the backspace takes off the last character; Tab then
    // reaches the check box and Space ticks it.
    PressKey(Qt::Key_Return);
    Type("secret!");
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Space);
    // Two steps back lead past the password to the email, where typing must add to the end of the
    // text, not replace it.
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    Type(".uk");
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(submitted, (QStringList{"email=ann@home.org.uk", "password=secret", "terms=True"}));
    EXPECT_EQ(form->GetField("password")->GetStringValue(), "");
    EXPECT_EQ(form->GetField("email")->GetStringValue(), "ann@home.org.uk");
}

TEST_F(SignUpForm, ShowsEachFieldsFirstBrokenRuleUntilItIsReset)
{
    FindAll<TextField>().last()->SetText("abc");
    Tap(Find("Go"));
    Screenshot("Form");
    EXPECT_TRUE(FindText("No email") && FindText("Too short") && !FindText("Bad email"));
    EXPECT_TRUE(submitted.isEmpty());
    // A refused attempt clears the password too.
    EXPECT_EQ(form->GetField("password")->GetStringValue(), "");
    form->ResetFields();
    EXPECT_FALSE(FindText("No email") || FindText("Too short"));
}

TEST_F(SignUpForm, EnterRespectsADisabledSubmitButtonAndTheEyeUnmasks)
{
    // Both texts are valid, so it is the disabled button that holds the form back.
    FindAll<TextField>().first()->SetText("a@b");
    Find("Go")->GetComponent<Button>()->SetInteractable(false);
    Tap(Find<InputField>());
    Type("secret");
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(submitted.isEmpty());

    // Enter leads back to what is missing, rather than doing nothing.
    FindAll<TextField>().first()->SetText({});
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(Find("Email")->GetComponent<InputField>()->IsFocused());

    EXPECT_EQ(Find<InputField>()->GetContentType(), InputField::Password);
    Tap(Find("TogglePassword"));
    EXPECT_EQ(Find<InputField>()->GetContentType(), InputField::Standard);
}

TEST_F(SignUpForm, RefusesTwoFieldsOfOneNameWithoutClearingAnything)
{
    FindAll<TextField>().first()->SetText("a@b");
    FindAll<TextField>().last()->SetText("secret");
    // Adding the same field again makes the names clash. The password is marked for clearing, so
    // its surviving text shows that names are checked first.
    form->AddFormField(form->GetField("email"), true);
    EXPECT_THROW(form->SubmitForm(), ArgumentException);
    EXPECT_EQ(form->GetField("password")->GetStringValue(), "secret");

    // One removal takes away one of the two entries: the submit then delivers three values, which
    // also shows that the refused one delivered none.
    form->RemoveFormField(form->GetField("email"));
    form->SubmitForm();
    EXPECT_EQ(submitted.size(), 3);
}

TEST(Validators, JudgeTheirText)
{
    struct Case {
        QString validator;
        QString text;
        bool isValid;
    };
    // Both limits are themselves allowed: 2 and 3 letters pass, while 1 and 4 fail.
    const QString length = "TextLengthValidator { min: 2; max: 3 }";
    const QString blackList = "BlackListValidator { blackListedWords: ['Zoë'] }";
    const QString match = "TextMatchValidator { textFieldToMatch: other }";
    // A blacklisted word must match the whole text, but by default case is ignored, and an e with
    // a combining mark equals the single letter ë. A pattern may match anywhere unless it is
    // anchored.
    for (const Case& rule :
         QList<Case>{{length, "a", false},
                     {length, "ab", true},
                     {length, "abc", true},
                     {length, "abcd", false},
                     {blackList, "ZOË", false},
                     {blackList, "Zoe\u0308", false},
                     {blackList, "Zoë B", true},
                     {"BlackListValidator { blackListedWords: ['Zoë']; ignoreCase: false }", "zoë", true},
                     {"RegexValidator { pattern: '[0-9]' }", "a1b", true},
                     {"RegexValidator { pattern: '^[0-9]' }", "a1b", false},
                     {match, "Same", true},
                     {match, "same", false}}) {
        // Doubled braces come out as single ones, and the two plain pairs take the text and the
        // validator. The inner input is there for the match rule to compare with.
        const SceneObject* input = Load(Format(
            "InputField {{ text: '{}'; TextField {{}} {} InputField {{ text: 'Same'; TextField {{ id: other }} }} }}",
            rule.text, rule.validator));
        EXPECT_EQ(input->GetComponent<TextField>()->Validate(), rule.isValid)
            << (rule.validator + rule.text).toStdString();
    }
}

TEST(Validators, MisplacedPartsAreReportedWhenTheViewIsMade)
{
    const LogRecorder log;
    // Nothing is validated here: loading alone must report that the RegexValidator has no
    // TextField beside it and that the RadioField has no buttons.
    Load("Toggle { CheckboxField {} RegexValidator {} SceneObject { RadioField {} } }");
    EXPECT_TRUE(log.Contains("TextField on its object"));
    EXPECT_TRUE(log.Contains("Radio field needs to have atleast one radio button."));
}

TEST(FormFields, TheDayListFollowsTheMonth)
{
    // With a German default locale the caption must still read "February", so month names do not
    // follow the locale.
    QLocale::setDefault(QLocale("de_DE"));
    Load(R"(import Quillby.Kit
        LayoutGroup {
            DateOfBirthDropdownField { dayDropdown: d; monthDropdown: m; yearDropdown: y; changedColor: "red" }
            DateOfBirthValidator {}
            Select { id: d } Select { id: m } Select { id: y }
        })");
    auto* field = Find<DateOfBirthDropdownField>();
    const QList<Dropdown*> lists = FindAll<Dropdown>();
    auto& day = *lists[0];
    auto& month = *lists[1];
    auto& year = *lists[2];

    // Values are indices from zero: 28 is the 29th and 1 is February. The leap year is set before
    // the month, so the 29th still exists when February is chosen.
    day.SetValue(28);
    year.SetValue(static_cast<int>(year.OptionTexts().indexOf("2020")));
    month.SetValue(1);
    EXPECT_EQ(month.CaptionText()->Text(), "February");
    EXPECT_EQ(field->Date(), (DateOfBirth{2020, 2, 29}));
    EXPECT_TRUE(field->Validate());
    EXPECT_EQ(day.CaptionText()->Color(), QColor(Qt::red));

    // Years run downwards, so the next index is 2019. Its February has 28 days, so the day falls
    // back to the 1st and loses its red mark.
    year.SetValue(year.Value() + 1);
    EXPECT_EQ(field->Date(), (DateOfBirth{2019, 2, 1}));
    EXPECT_EQ(day.Options().size(), 28);
    EXPECT_NE(day.CaptionText()->Color(), QColor(Qt::red));
}

TEST(FormFields, ARadioFieldHoldsOnePickUntilItIsReset)
{
    Load(R"(LayoutGroup { RadioField { radioButtons: [a, b] }
        Toggle { width: 80; height: 80; ToggleRadioButton { id: a; optionId: "home" } }
        Toggle { width: 80; height: 80; ToggleRadioButton { id: b; optionId: "school" } } })");
    Step();
    const QList<Toggle*> options = FindAll<Toggle>();
    // The second tap on the same option must leave it on, where a lone toggle would switch off.
    for (const int picked : {0, 1, 1})
        Tap(options[picked]);
    EXPECT_EQ(Find<RadioField>()->GetStringValue(), "school");
    EXPECT_TRUE(!options[0]->IsOn() && options[1]->IsOn());
    Find<RadioField>()->Reset();
    EXPECT_FALSE(Find<RadioField>()->GetValue().isValid() || options[1]->IsOn());
}

} // namespace
} // namespace Quillby
