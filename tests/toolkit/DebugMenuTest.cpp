/*
 * Tests the debug menu through its own screen: the fixture makes the menu and summons it by key,
 * and Choose then walks it by tapping visible texts. The tests cover the tree of actions, the
 * touch gesture, the log with its mail report, and the inspector. The order of taps matters, as
 * each starts from the page that the one before it left.
 */
#include "toolkit/debugmenu/DebugMenu.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "toolkit/debugmenu/inspector/InspectorPage.h"
#include "toolkit/debugmenu/log/LogEntryElement.h"

#include <QUrlQuery>
#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;

class DebugMenuTest : public testing::Test {
protected:
    // The menu is a member and so exists before SetUp runs; the first step gives it a frame before
    // the key is pressed.
    void SetUp() override
    {
        Step();
        PressKey(DefaultDebugMenuSummoner::ACTIVATE_KEY);
        Step();
    }

    static void Choose(const QStringList& texts)
    {
        for (const QString& text : texts) {
            // The text is looked up just before its tap, since the tap before it may have changed
            // the page.
            Tap(FindText(text));
            Step(2);
        }
    }

    static QString Outline(const DebugMenuItemNode& node)
    {
        QStringList children;
        for (const auto& child : node.children)
            children << Outline(*child);
        // A leaf is its bare name and a branch adds its children in brackets: a nameless root over
        // A, which holds B and D, gives "(A(B D))".
        return children.isEmpty() ? node.name : node.name + '(' + children.join(' ') + ')';
    }

    DebugMenu* menu = SceneObjectExtensions::CreateChild<DebugMenu>(nullptr, DebugMenu::TEMPLATE);
};

TEST_F(DebugMenuTest, TheActionTreeGrowsAndPrunesByPath)
{
    const auto* actions = Find<DebugMenuActionsPage>();
    // + adds and - removes; a change that throws leaves the tree as it was.
    const std::vector<std::tuple<QString, bool, QString>> steps{{"+A//B\\C", false, "(A(B(C)))"},
                                                                {"+A/D", false, "(A(B(C) D))"},
                                                                {"+A/B", true, "(A(B(C) D))"},
                                                                {"+//", true, "(A(B(C) D))"},
                                                                {"-A", false, "(A(B(C) D))"},
                                                                {"-A/X", true, "(A(B(C) D))"},
                                                                {"-A/B/C", false, "(A(D))"},
                                                                {"-A/D", false, ""},
                                                                {"+", true, ""}};
    // The steps share one tree, so their order matters. Mixed and doubled separators still make
    // the path A, B, C; removing C also prunes the emptied B, and removing D then empties the
    // tree.
    for (const auto& [step, throws, expected] : steps) {
        const auto change = [&] {
            step[0] == '+' ? menu->AddButton(step.mid(1), [] {}) : menu->RemoveButton(step.mid(1));
        };
        if (throws)
            EXPECT_THROW(change(), Exception) << step.toStdString();
        else
            change();
        EXPECT_EQ(Outline(actions->RootNode()), expected) << step.toStdString();
    }
}

TEST_F(DebugMenuTest, TheGestureSummonsItAndAnActionHidesIt)
{
    int runs = 0;
    menu->AddButton("Tools/Run", [&] { ++runs; });
    // SetUp left the menu open, so it is closed first to give the gesture something to summon.
    Choose({"Close"});
    Touch(QList<Vector2>(DefaultDebugMenuSummoner::TOUCH_AMOUNT, Vector2(0, -300)));
    Touch({});
    Choose({"Tools ▶", "← Back", "Tools ▶", "Run"});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(VisibleTexts(), QStringList{});
}

TEST_F(DebugMenuTest, TheLogIsFilteredAndMailedWhole)
{
    const RecordingUrlOpener opener;
    // Unescaped, the & would start another query item and the # would cut the query short, which
    // the checks on the mail below would notice.
    const QString awkward = "a&cc=someone#b 100%";
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error(awkward);
    Log::Write(LogLevel::Exception, "thrown");
    Choose({"Log"});
    Screenshot("debug-log");
    // Each tap flips one filter and the flips add up: hiding errors leaves two rows, hiding
    // messages one, hiding warnings none. Showing errors again also brings back the exception,
    // which shares their filter.
    const std::vector<std::pair<QString, QStringList>> switches{
        {"Errors", {"plain", "careful"}}, {"Messages", {"careful"}}, {"Warnings", {}}, {"Errors", {awkward, "thrown"}}};
    for (const auto& [filter, expected] : switches) {
        Choose({filter});
        QStringList rows;
        for (const LogEntryElement* row : FindAll<LogEntryElement>())
            rows << row->TextComponent()->Text();
        EXPECT_EQ(rows, expected);
    }

    Choose({awkward, "Report by email"});
    Screenshot("debug-email");
    Choose({"Send", "Back"});
    ASSERT_EQ(opener.urls.size(), 1);
    const QUrlQuery query(QUrl(opener.urls[0]));
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_THAT(query.queryItemValue("body", QUrl::FullyDecoded).toStdString(),
                testing::AllOf(testing::HasSubstr("Build Number: "), testing::HasSubstr(awkward.toStdString()),
                               testing::HasSubstr("Supports Audio: ")));
    EXPECT_TRUE(FindText("Back to the list"));
}

TEST_F(DebugMenuTest, TheInspectorHidesSecretsAndOutlivesWhatItLists)
{
    const LogRecorder log;
    // The echo property repeats the field's content under a plain name, and header carries a token
    // in its value, so masking by property name alone would not pass.
    SceneObject* field = Load(R"(InputField { objectName: "Field"; text: "hunter2"; property string echo: text
        property string sessionToken: "abc123"; property string header: "Bearer abc123"; property string note: "harmless"
        property var nothing })");
    menu->GetPage<InspectorPage>()->Shelf().Add(field, "Shelved");
    Choose({"Information", "Device"});
    Screenshot("debug-information");
    Choose({"Inspector", "Shelf", "Shelved"});
    Screenshot("debug-inspector");
    QStringList drawn;
    for (const Label* label : Find<InspectorView>()->Object()->GetComponentsInChildren<Label>())
        drawn << label->Text();
    EXPECT_TRUE(drawn.contains("harmless"));
    // A value is drawn in the label after its name, and an undefined one is expected to be blank.
    EXPECT_EQ(drawn.value(drawn.indexOf("nothing") + 1), "");
    EXPECT_EQ(drawn.filter("hunter2") + drawn.filter("abc123"), QStringList{});

    Choose({"Home", "Scene"});
    // The object dies while the scene list and the shelf still name it; choosing both entries
    // afterwards must log no problem.
    Destroy(field);
    Step();
    Choose({"Field", "Inspect", "Home", "Shelf", "Shelved"});
    EXPECT_EQ(log.Problems(), QStringList{});
}

} // namespace
} // namespace Quillby
