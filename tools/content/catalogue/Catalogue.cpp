/*
 * Reads the courses into one database and turns the result into file trees. The constructor loads
 * the shared tables and runs a CourseReader for each course, which plans media and fills in the
 * payload writers and the templates used. BuiltInFiles writes out the database, the identifier
 * lists, the review's resources and the built-in films. ItemBundles calls the payload writers,
 * some of which read finished clips, so the workshop has to run in between.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/Bundles.h"
#include "catalogue/CourseReader.h"
#include "content/model/activities/ActivityConfig.h"
#include "content/model/activities/ReviewWordCountConfig.h"
#include "content/model/catalogue/IdentifierList.h"
#include "engine/assets/AssetJson.h"

namespace Quillby {

// Members are initialised in the order the header declares them. The storyboards and the bindery
// are given the stage and the language, so those must stay declared ahead of them.
Catalogue::Catalogue(Studio& studio)
    : studio(studio), shelf(studio), language(studio), stage(studio), storyboards(studio, stage, language),
      bindery(studio, shelf, stage, language), games(GameRules::LoadAll(studio))
{
    // A fault in the shared tables would be reported again by every lesson that leans on it.
    if (studio.problems.Any())
        return;
    builtInFilms = storyboards.PlanBuiltIn();

    // The app finds the alphabet and reading courses by their places in this order.
    const CourseReader::Source sources[] = {{"alphabet", AbcDefinition::NAME, "ABC"},
                                            {"spelling", ZELDefinition::NAME, "ZEL"},
                                            {"bonus", BonusDefinition::NAME, "BONUS"},
                                            {"reading", MoonbeamDefinition::NAME, "MBM"}};
    // A course that throws adds no definition, and the courses after it are still read, so one run
    // can report faults from several.
    for (const CourseReader::Source& source : sources)
        studio.problems.Collect([&] { database.definitions.push_back(CourseReader(*this, source).Read()); });
}

FileTree Catalogue::BuiltInFiles() const
{
    FileTree tree;
    const auto write = [&](const QString& path, const auto& record) {
        Put(tree, path, studio.workshop.Store(AssetJson::Write(record), "json"));
    };
    // Takes the getter as a member pointer, so one loop serves all four lists. Identifiers come
    // out course by course, in the order of the database.
    const auto writeList = [&](const QString& name, auto itemsOf) {
        IdentifierList list;
        for (const auto& course : database.definitions) {
            for (const auto& item : std::invoke(itemsOf, *course))
                list.identifiers << item->identifier;
        }
        write("Content/" + name, list);
    };

    // The database brings along the files it refers to, and all of them move under "Content/"
    // together.
    const FileTree catalogue = shelf.Pack("ContentDatabase.json", AssetJson::Write(database));
    for (const auto& [name, artifact] : catalogue.asKeyValueRange())
        tree["Content/" + name] = artifact;
    writeList("ActivityList", &CourseDefinition::GetActivityDefinitions);
    writeList("VideoList", &CourseDefinition::GetVideoDefinitions);
    writeList("BookList", &CourseDefinition::GetBookDefinitions);
    writeList("RewardsList", &CourseDefinition::GetRewardDefinitions);

    write(ReviewResourceDefines::WORD_COUNT_CONFIG, ReviewWordCountConfig());
    using enum ActivityType;
    for (const ActivityType type :
         {SlideMultiSelectActivity, SlideSnailJigsawActivity, SlideLadybirdSeesawActivity, SlideSoundSortingActivity}) {
        const std::shared_ptr<ActivityConfig> config = ActivityConfig::Create(type);
        // Set here so that the type is in the record whatever Create() leaves in that field.
        config->activityType = type;
        write(ReviewResourceDefines::REUSABLE_ACTIVITIES + EnumName(type), *config);
    }

    for (const auto& [name, film] : builtInFilms.asKeyValueRange())
        Put(tree, "Videos/" + name, film);
    return tree;
}

QMap<QString, FileTree> Catalogue::ItemBundles() const
{
    QMap<QString, FileTree> bundles;
    // The writers run here and not in the constructor: a book's writer loads the word marks of its
    // clips. The payload is packed under the same name that AddItem gives as the bundle's entry.
    for (const auto& [identifier, write] : payloads.asKeyValueRange())
        bundles[identifier] = shelf.Pack(Bundles::PAYLOAD_ENTRY, write());
    return bundles;
}

} // namespace Quillby
