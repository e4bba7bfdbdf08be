/*
 * Checks how the localiser picks a culture, looks up texts and pushes changes to components in a
 * view. The fixture writes three table files into the data folder and registers that folder with
 * the resources, so Initialise loads them just as it would load real ones. Two tables claim the
 * same locale and one has no texts, which gives the fallback and error cases something to work on.
 * Problems are read back from the log recorder.
 */
#include "toolkit/localisation/Localiser.h"

#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "engine/device/DataFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"
#include "toolkit/localisation/LocalisationKey.h"
#include "toolkit/localisation/LocalisationTable.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

// The number is worked out from the name at compile time; AddTable derives its keys through the
// same function, so the two match.
constexpr qint32 GREETING = LocalisationKey::FromName("Test.Greeting");

class LocaliserTest : public testing::Test {
protected:
    LocaliserTest()
    {
        Resources::AddFolder(DataFolder::Path());
        AddTable("a", {"en-US", "en-GB"}, {{"Test.Greeting", "Hello {0}"}, {"Test.Picture", "Core/spinner"}});
        // en-GB is already served by table a. The repeat is logged and the first table keeps it,
        // so en-GB still gives "Hello {0}".
        AddTable("b", {"fr-FR", "en-GB"}, {{"Test.Greeting", "Salut {1}"}, {"Test.Picture", "Core/none"}});
        AddTable("c", {"de-DE"}, {});
    }

    static void AddTable(const QString& name, const QJsonArray& locales, const QMap<QString, QString>& texts)
    {
        auto table = LocalisationTable::FromJson({{"locales", locales}});
        for (const auto [key, text] : texts.asKeyValueRange())
            table.SetData(LocalisationKey::FromName(key.toStdString()), text, false);
        DataFolder::Write(DataFolder::File("Tables/" + name + ".json"), QJsonDocument(table.ToJson()).toJson());
    }

    LogRecorder log;
};

TEST_F(LocaliserTest, FallsBackToTheDefaultCultureAndSwitchesOnlyToServedOnes)
{
    EXPECT_THROW(Localiser::GetLocalisedString(GREETING), InvalidOperationException);
    EXPECT_THROW(Localiser::Initialise("Nowhere/", "en-US"), ArgumentException);

    // No table serves es-ES, so the start still succeeds but falls back to en-US. A later
    // SwitchCulture to es-ES returns false and changes nothing.
    EXPECT_TRUE(Localiser::Initialise("Tables/", "es-ES"));
    EXPECT_EQ(log.Problems(), (QStringList{"Localisation table contains locale 'en-GB' which has already been added!",
                                           "Error: unsupported locale: es-ES, switching to en-US"}));
    EXPECT_FALSE(Localiser::SwitchCulture("es-ES"));
    EXPECT_EQ(Localiser::CurrentLocale(), "en-US");
    EXPECT_TRUE(Localiser::SwitchCulture("en-GB"));
    EXPECT_EQ(Localiser::GetLocalisedString(GREETING), "Hello {0}");
    EXPECT_EQ(Localiser::GetLocalisedString(123), std::nullopt);

    // Locale names must match exactly, including upper and lower case.
    EXPECT_FALSE(Localiser::OverrideDefaultCulture("fr-fr"));
    EXPECT_FALSE(Localiser::OverrideDefaultCulture("no such"));
    EXPECT_TRUE(Localiser::OverrideDefaultCulture("fr-FR"));
    // Overriding sets the default, and reverting then switches to it, which is why the French text
    // appears from here on.
    EXPECT_TRUE(Localiser::RevertToDefaultCulture());
    EXPECT_EQ(Localiser::GetLocalisedString(GREETING), "Salut {1}");

    // The table of the earlier start does not count as one for a culture that no table serves.
    EXPECT_TRUE(Localiser::Initialise("Tables/", "es-ES"));
    // The overridden default outlives the second Initialise, so the fallback is now fr-FR and no
    // longer en-US.
    EXPECT_TRUE(log.Contains("Error: unsupported locale: es-ES, switching to fr-FR"));
    EXPECT_EQ(Localiser::CurrentLocale(), "fr-FR");
}

TEST_F(LocaliserTest, ComponentsFollowTheCulture)
{
    Localiser::Initialise("Tables/", "en-US");
    const SceneObject* view = Driver::Load(R"(SceneObject {
        Label { objectName: "Greeting"; LocalisedText { key: "Test.Greeting"; formatParameters: ["Mia"] } }
        Picture { LocalisedImage { key: "Test.Picture" } }
    })");
    const auto* label = view->GetComponentInChildren<Label>();
    const auto* picture = view->GetComponentInChildren<Picture>();
    EXPECT_EQ(label->Text(), "Hello Mia");

    Localiser::SwitchCulture("fr-FR");
    // {1} asks for a second parameter, but the component has only "Mia". The raw text is shown and
    // the failure is logged under the object's name.
    EXPECT_EQ(label->Text(), "Salut {1}");
    EXPECT_TRUE(log.Contains("FormatException thrown by Greeting: "));
    // The French table names a picture that cannot be found, so the one from before stays.
    EXPECT_EQ(picture->GetSprite().fileName(), "spinner.svg");

    Localiser::SwitchCulture("de-DE");
    // The German table has no entry at all: the label shows the key's number in red and the
    // picture is cleared.
    EXPECT_EQ(label->Text(), Format("<color=red>{}</color>", GREETING));
    EXPECT_TRUE(picture->GetSprite().isEmpty());
}

TEST(LocalisationTable, IgnoresSurplusEntriesAndKeepsTheFirstOfARepeatedKey)
{
    // Keys and values are paired by position. Key 2 has no value to go with it and is dropped, so
    // looking it up throws.
    const auto table = LocalisationTable::FromJson({{"keys", QJsonArray{-1, 2}}, {"values", QJsonArray{"one"}}});
    EXPECT_EQ(table.GetString(-1), "one");
    EXPECT_THROW(table.GetString(2), OutOfRangeException);

    const LogRecorder log;
    const auto repeated =
        LocalisationTable::FromJson({{"keys", QJsonArray{1, 2, 1}}, {"values", QJsonArray{"a", "b", "c"}}});
    // The repeated key's "c" is skipped without shifting the other pairs, so 2 still gives "b".
    EXPECT_EQ(repeated.GetString(1), "a");
    EXPECT_EQ(repeated.GetString(2), "b");
    EXPECT_EQ(log.Problems(), QStringList{"Localisation table repeats the key 1; its first value is kept."});
}

} // namespace
} // namespace Quillby
