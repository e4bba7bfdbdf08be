/*
 * Checks the texts shown to users and the text placed in support mail. One test scans the QML
 * templates for keys and looks each one up, and others cover a missing text and the wording for
 * school users. The mail tests compare escaped strings exactly. Tests that look up texts
 * initialise the localisation first.
 */
#include "core/config/ApplicationURLDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/startup/Singleton.h"
#include "engine/assets/Resources.h"
#include "engine/device/DataFolder.h"
#include "learners/account/AccountManager.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"
#include "toolkit/localisation/LocalisedValue.h"
#include "toolkit/localisation/Localiser.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

// A template names its texts by string, which no compiler checks.
TEST(Texts, EveryKeyThatATemplateNamesHasAText)
{
    LocalisationDefines::Initialise();
    // Captures the quoted key after Texts.get( or key:, but only in the form of two names joined
    // by a dot, the first with a capital, such as Months.January.
    const QRegularExpression use(R"re((?:Texts\.get\(|\bkey: )"([A-Z]\w+\.\w+)")re");
    const QString assets = QFileInfo(Resources::ShareFolder() + "/resources").canonicalPath();
    int uses = 0;
    for (QDirIterator files(assets, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QString source = DataFolder::Read(path).value();
        for (const QRegularExpressionMatch& match : use.globalMatch(source)) {
            ++uses;
            EXPECT_TRUE(Localiser::GetLocalisedString(LocalisedValue{match.captured(1)}.LocalisationKey()))
                << match.captured(1).toStdString() << " in " << path.toStdString();
        }
    }
    // Without this the test would pass with nothing checked if the folder were not found or the
    // pattern stopped matching.
    EXPECT_GT(uses, 0);
}

TEST(Texts, AMissingTextIsLoggedAndEmpty)
{
    LocalisationDefines::Initialise();
    const LogRecorder log;
    EXPECT_EQ(LocalisationDefines::Get(Keys::Months{7}), "");
    EXPECT_EQ(log.Problems(), QStringList{"Localisation value not found: 7"});
}

TEST(Texts, ASchoolUserGetsTheFirstSchoolWording)
{
    LocalisationDefines::Initialise();
    for (const auto& [isSchool, expected] : {std::pair{false, "January"}, std::pair{true, "March"}}) {
        Singleton::Get().Account().SetSchoolFlag(isSchool);
        // The February option names no type and is passed over for both users. Of the two school
        // options the first in the list wins, so a school user gets March and not April.
        const SceneObject* label = Driver::Load(R"(Label { LocalisedOptionsRichText {
            key: "Months.January"
            overrideOptions: [LocalisedOption { key: "Months.February" },
                              LocalisedOption { type: LocalisedOption.SCHOOL; key: "Months.March" },
                              LocalisedOption { type: LocalisedOption.SCHOOL; key: "Months.April" }]
        } })");
        EXPECT_EQ(label->property("text").toString(), expected);
    }
}

TEST(SupportMail, NoDeviceFactCanEndOrAddAField)
{
    EXPECT_EQ(ApplicationURLDefines::SanitiseURLString("Tab 7\nx&bcc=a@b#?%\r\té"),
              "Tab%207%0D%0Ax%26bcc=a@b%23%3F%25%0D%09é");

    const QString report = ApplicationURLDefines::DeviceReport("a&b");
    EXPECT_TRUE(report.startsWith("Please%20write%20your%20message%20below:%0D%0A%0D%0A%0D%0A%0D%0AHere%20is"));
    EXPECT_TRUE(report.endsWith("%20%0D%0AUser%20Code:%20a%26b"));
}

} // namespace
} // namespace Quillby
