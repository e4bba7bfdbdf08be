// The part of CourseReader that makes the five kinds of playable item.

#include "catalogue/CourseReader.h"
#include "content/model/activities/ActivityConfigs.h"
#include "content/model/activities/ReviewConfig.h"
#include "content/model/media/VideoConfig.h"
#include "engine/assets/AssetJson.h"
#include "games/Dealer.h"

#include <QFileInfo>

namespace Quillby {

namespace {

/// "bee-maze" gives "BeeMaze".
QString PascalCase(const QString& text)
{
    static const QRegularExpression SEPARATORS("[^A-Za-z0-9]+");
    QString joined;
    // Skipping empty parts is what makes front() valid. Only the first letter of a word changes,
    // so capitals further on survive.
    for (const QString& word : text.split(SEPARATORS, Qt::SkipEmptyParts))
        joined += word.front().toUpper() + word.mid(1);
    return joined;
}

// The writer keeps its own copy, since it is called long after the caller's record is gone. It
// suits records that are complete at planning time; a book needs a writer that adds its timings
// first.
template <class Record>
Catalogue::PayloadWriter WriterOf(Record record)
{
    return [record] { return AssetJson::Write(record); };
}

/// Adds a one-round copy of the game to the list, if it is of the list's class.
template <class Config>
bool AddIfOfClass(std::vector<std::shared_ptr<Config>>& list, const ActivityConfig& game)
{
    const auto* typed = dynamic_cast<const Config*>(&game);
    // The copy matters: the lesson's own game is shared with its payload writer and has to keep
    // its full word count.
    if (typed)
        list.emplace_back(std::make_shared<Config>(*typed))->wordCount = 1;
    return typed != nullptr;
}

} // namespace

QString CourseReader::ItemIdentifier(const QStringList& nameParts) const
{
    // Progress is stored under this, so it is made of names and survives items being reordered.
    QString identifier = CurrentUnit().identifier;
    // The parts "Sam and Pip" and "bee-maze" add "_SamAndPip_BeeMaze" to the unit's identifier.
    // Parts that differ only in punctuation come out alike, which Register rejects as a duplicate.
    for (const QString& part : nameParts)
        identifier += '_' + PascalCase(part);
    return identifier;
}

Scene CourseReader::SceneOf(const YamlNode& node) const
{
    return catalogue.stage.ReadScene(node.Text(), node.Where());
}

// The last step shared by all kinds of item. Callers add the item to its lesson or course
// afterwards, so one that is refused here never gets into the database.
void CourseReader::Register(ContentDefinition& item, const QString& identifier, const Artifact& thumbnail,
                            const YamlNode& node, Catalogue::PayloadWriter payload)
{
    // Tested before the assignment below, which would otherwise replace the earlier item's
    // payload.
    if (catalogue.payloads.contains(identifier))
        node.Reject(QString("duplicate identifier \"%1\"").arg(identifier));
    catalogue.payloads[identifier] = std::move(payload);
    item.identifier = identifier;
    // Named after the cache file and not the item, so items with the same thumbnail share one name
    // on the shelf.
    item.thumbnailIcon = catalogue.shelf.Add("thumbnails/" + QFileInfo(thumbnail.path).baseName(), thumbnail);
}

std::shared_ptr<ContentDefinition> CourseReader::AddGame(const QString& name, const YamlNode& options, int level)
{
    if (!catalogue.games.contains(name))
        options.Reject(QString("unknown game \"%1\"").arg(name));
    // A copy, because the scene's subtype may be put into it and the table serves other units too.
    GameRules rules = catalogue.games[name];
    if (rules.followsScene)
        rules.subType = unitScene;
    const QString identifier = ItemIdentifier({CurrentLesson().label, name});
    const std::shared_ptr<ActivityConfig> config =
        Dealer({catalogue.shelf, catalogue.language, lesson, level}, rules, options).Deal(identifier);
    // One list per lesson, in step with the unit's lessons: AddReview uses the same index for
    // both. The current lesson's list must exist by now.
    unitGames.back().push_back(config);

    auto activity = std::make_shared<ActivityDefinition>();
    activity->activityType = rules.type;
    activity->activitySubType = rules.subType;
    // A later use of the same template replaces the place noted earlier; one place is enough to
    // report a missing template.
    catalogue.templatesUsed[activity->TemplateKey()] = options.Where();
    Register(*activity, identifier, catalogue.stage.Thumbnail(SceneOf(rules.thumbnail)), options,
             [config] { return AssetJson::Write(*config); });
    return CurrentLesson().activities.emplace_back(activity);
}

std::shared_ptr<ContentDefinition> CourseReader::AddVideo(const YamlNode& node)
{
    const Storyboards::Video video = catalogue.storyboards.Plan(node, lesson);
    VideoConfig config;
    // The kind is split so that its underscores survive PascalCase: "Video_Intro_Course" in a
    // lesson "Hello" with the first word "welcome" adds "_Video_Intro_Course_Hello_Welcome".
    config.name = ItemIdentifier(video.kind.split('_') + QStringList{CurrentLesson().label, node.Words().front()});
    config.videoClip = catalogue.shelf.Add("videos/" + config.name, video.file);

    auto definition = std::make_shared<VideoDefinition>();
    definition->displayText = video.title;
    Register(*definition, config.name, video.thumbnail, node, WriterOf(config));
    if (video.kind == "Video_Intro_Course")
        course->introVideoID = config.name;
    return CurrentLesson().videos.emplace_back(definition);
}

std::shared_ptr<ContentDefinition> CourseReader::AddBook(const YamlNode& node)
{
    Bindery::Book book = catalogue.bindery.Plan(node, lesson);
    book.config.identifier = ItemIdentifier({"Book", node.Text()});

    auto definition = std::make_shared<BookDefinition>();
    definition->displayText = book.config.title;
    definition->coverColor = book.config.color;
    // The config is copied into the writer, which is mutable because it fills in the timings
    // there. The shelf is held by reference: it belongs to the same catalogue as the payloads, and
    // its clips must have been made before the writer is called.
    Register(*definition, book.config.identifier, book.thumbnail, node,
             [config = book.config, &shelf = catalogue.shelf]() mutable {
                 Bindery::AddTimings(config, shelf);
                 return AssetJson::Write(config);
             });
    return CurrentLesson().books.emplace_back(definition);
}

std::shared_ptr<ContentDefinition> CourseReader::AddReview(const YamlNode& node)
{
    if (course->name != AbcDefinition::NAME || !CurrentLesson().label.contains("review", Qt::CaseInsensitive))
        node.Reject("a review belongs in an alphabet lesson with \"review\" in its label");

    // The review plays one listening round and one reading round for each letter, and has a star for each.
    ReviewConfig config;
    config.name = ItemIdentifier({"Review"});
    // Leaves out the last list, which is that of the review's own lesson. Adding one to the index,
    // instead of taking one from the size, also holds for an empty list.
    for (size_t index = 0; index + 1 < unitGames.size(); ++index) {
        bool listens = false;
        bool reads = false;
        for (const std::shared_ptr<ActivityConfig>& game : unitGames[index]) {
            // Once a round is found, the short circuit stops further copies. A lesson with a sound
            // sorting, a multi-select and a missing letter game gives one sorting round and one
            // missing letter round; the multi-select is passed over.
            listens = listens || AddIfOfClass(config.soundSortingConfigs, *game) ||
                      AddIfOfClass(config.multiSelectConfigs, *game);
            // For letter matching the class alone is not enough: the game must also be of the
            // ladybird type.
            reads = reads || AddIfOfClass(config.missingLetterConfigs, *game) ||
                    (game->activityType == ActivityType::SlideLadybirdSeesawActivity &&
                     AddIfOfClass(config.letterMatchingConfigs, *game));
        }
        if (!listens || !reads) {
            node.Reject(QString("to be reviewed, the lesson \"%1\" needs a game of first sounds and one of missing or "
                                "matching letters")
                            .arg(CurrentUnit().lessons[index]->label));
        }
    }

    auto definition = std::make_shared<ReviewDefinition>();
    catalogue.templatesUsed[TemplateKey(ActivityType::ReviewActivity)] = node.Where();
    // Comes after the loop, because the writer copies the config as it is now, with its rounds
    // gathered.
    Register(*definition, config.name, catalogue.stage.Thumbnail(SceneOf(file["reviewThumbnail"])), node,
             WriterOf(config));
    return CurrentLesson().reviews.emplace_back(definition);
}

void CourseReader::ReadReward(const YamlNode& node)
{
    node.AllowKeys({"game", "after", "present", "picture"});
    const std::optional<RewardType> type = ParseEnum<RewardType>(node["game"].Text());
    // None is a value of the enum and so parses, but it names no game.
    if (!type || *type == RewardType::None)
        node.Reject(QString("unknown reward game \"%1\"").arg(node["game"].Text()));
    // Needs the course's units to have been read already, since their count is the upper limit,
    // and the rewards to come in rising order.
    const int earlier = course->rewards.empty() ? 0 : course->rewards.back()->unlockRequirement;
    const int units = int(node["after"].Number());
    if (units <= earlier || units > std::ssize(course->units))
        node.Reject("each reward comes after more units than the one before, and within the course");

    RewardConfig config;
    // The unit count rises with each reward, so these names cannot clash within a course.
    config.name = QString("%1_Unit_%2_Reward_%3").arg(lesson.course).arg(units).arg(node["game"].Text());
    config.rewardType = *type;
    auto reward = std::make_shared<RewardDefinition>();
    reward->activityType = *type;
    reward->unlockRequirement = units;
    // Counted from the reward before: rewards after 3 and 8 units have progress counts of 3 and 5.
    reward->progressCount = units - earlier;
    const QString present = "rewards/gift_" + node["present"].Text();
    reward->presentIcon = catalogue.shelf.Picture(present, present, node.Where());
    catalogue.templatesUsed[EnumName(*type)] = node.Where();
    Register(*reward, config.name, catalogue.stage.Poster(SceneOf(node["picture"])), node, WriterOf(config));
    // Added last, so that the next reward finds this one's requirement at the back of the list.
    course->rewards.push_back(reward);
}

} // namespace Quillby
