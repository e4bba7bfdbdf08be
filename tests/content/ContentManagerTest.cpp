/*
 * Checks that the content manager finds courses, units and lessons across several courses and logs
 * what it cannot find, and that a unit counts as downloaded only when its items and the shared
 * game bundles are all present. The courses are sketched in memory, and the second test serves a
 * bundle for each address that the unit needs.
 */
#include "content/ContentManager.h"
#include "content/downloads/DownloadContent.h"
#include "engine/assets/BundleStore.h"
#include "support/BundleServer.h"
#include "support/CourseSketch.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

namespace Quillby {

namespace {

using Driver::Await;

TEST(ContentManager, FindsAcrossCoursesAndSaysWhatIsMissing)
{
    const auto bonus = SketchCourse(BonusDefinition::NAME, {"a"});
    const auto spelling = SketchCourse(ZELDefinition::NAME, {"a", "a vr"});
    ContentManager content;
    content.SetCourseDefinitions({bonus, spelling});
    // Starts recording after the courses are set, so the lists below hold just the messages of the
    // lookups.
    const LogRecorder log;

    EXPECT_EQ(content.GetDefinitionByType<ZELDefinition>(), spelling);
    EXPECT_EQ(content.GetCourseDefinitionFromPreference(CoursePreference::Zel), spelling);
    EXPECT_FALSE(content.GetCourseDefinitionFromPreference(CoursePreference::None));
    EXPECT_EQ(content.GetCourseDefinitionByUnitName("ZEL_2"), spelling);
    // The sketch "a vr" gives the second unit two lessons, so ZEL_2_2_2 is the second item of the
    // last lesson.
    EXPECT_EQ(content.GetLessonAndActivityByIdentifier("ZEL_2_2_2").value().lesson, spelling->lessons.back());
    // Looking up None finds nothing and must do so silently, unlike the two failed lookups below,
    // which log one message each.
    EXPECT_EQ(log.Problems(), QStringList());

    EXPECT_FALSE(content.GetCourseDefinitionFromPreference(CoursePreference::Complete));
    // ZEL_2 names a unit, which is not enough to find a lesson and an activity.
    EXPECT_FALSE(content.GetLessonAndActivityByIdentifier("ZEL_2"));
    EXPECT_EQ(log.Problems(), (QStringList{"Unable to find a course definition corresponding with preference Complete.",
                                           "Unable to find content ZEL_2"}));
}

TEST(ContentManager, AUnitNeedsItsItemsAndGamesAndClearingSparesReviews)
{
    const auto course = SketchCourse(AbcDefinition::NAME, {"vab r"});
    ContentManager content;
    content.SetCourseDefinitions({course});
    const ContentList items = DownloadUnitContent::GetUnitDefinitions(*course->units[0]);
    QStringList addresses;
    for (const auto& item : items)
        addresses << item->identifier;
    // Besides its own items, the unit needs the bundle of its activity's template and the one that
    // reviews run on.
    addresses << course->GetActivityDefinitions().front()->TemplateKey() << "ReviewActivity";
    BundleServer server;
    for (const QString& address : addresses)
        server.Add(address, {{"payload.json", "{}"}});
    server.OpenStore();

    // Asks before each load, so the unit must stay incomplete until the last address has arrived.
    for (const QString& address : addresses) {
        EXPECT_FALSE(Await(DownloadUnitContent::HasDownloadedUnit(*course->units[0]))) << address.toStdString();
        Await(BundleStore::Instance().Load(address).WhenDone());
    }
    EXPECT_TRUE(Await(DownloadUnitContent::HasDownloadedUnit(*course->units[0])));

    Await(content.ClearAllContent());
    // The two sides must agree for each item: a review is still downloaded after clearing, and
    // other kinds are not.
    for (const auto& item : items)
        EXPECT_EQ(Await(item->IsDownloaded()), item->ContentType() == ContentType::Review) << item->level;
}

} // namespace

} // namespace Quillby
