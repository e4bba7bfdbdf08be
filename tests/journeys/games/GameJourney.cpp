#include "journeys/games/GameJourney.h"

#include "activities/host/ActivityCelebrationView.h"
#include "activities/host/ActivityView.h"
#include "content/ContentManager.h"
#include "content/model/activities/ActivityConfig.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/async/FrameLoop.h"
#include "learners/account/IncorrectWord.h"
#include "learners/account/Profile.h"
#include "learners/progress/ProfileExtension.h"

#include <gmock/gmock.h>

namespace Quillby {

namespace {

/// QUILLBY_ITEM names another activity to play.
std::shared_ptr<ActivityDefinition> FindActivity(const QString& templateKey)
{
    const QString chosen = qEnvironmentVariable("QUILLBY_ITEM");
    for (const auto& course : Singleton::Get().Content().CourseDefinitions()) {
        for (const auto& activity : course->GetActivityDefinitions()) {
            if (activity->TemplateKey() == templateKey && (chosen.isEmpty() || activity->identifier == chosen))
                return activity;
        }
    }
    throw std::runtime_error("No activity of the catalogue is a " + templateKey.toStdString());
}

/// The activity's lesson without its other items, so that one game's journey downloads, and depends on, no other.
std::shared_ptr<LessonDefinition> LessonOfItsOwn(const std::shared_ptr<ActivityDefinition>& activity)
{
    const auto found = Singleton::Get().Content().GetLessonAndActivityByIdentifier(activity->identifier).value();
    const auto lesson = std::make_shared<LessonDefinition>(*found.lesson);
    lesson->activities = {activity};
    lesson->videos.clear();
    lesson->books.clear();
    lesson->reviews.clear();
    return lesson;
}

/// The pupil's misses that the activity teaches, and so must have recorded.
QStringList MissesToRecord(const Pupil& pupil, const ActivityConfig& config)
{
    const QStringList taught = config.GetLearningWords();
    QStringList words;
    for (const QString& miss : pupil.Misses()) {
        if (!taught.isEmpty() && (miss.isEmpty() || taught.contains(miss, Qt::CaseInsensitive)))
            words << (miss.isEmpty() ? taught.first() : miss).toLower();
    }
    return words;
}

QStringList RecordedMisses(const Profile& learner)
{
    QStringList words;
    for (const auto& record : learner.incorrectWords)
        words << record->word.toLower();
    return words;
}

/// Keeps pictures of a game, when screenshots are wanted: its first question at each shape of screen, its first payoff
/// at three moments, and its last question.
class Photographer {
public:
    explicit Photographer(QString name) : name(std::move(name)) {}

    void Turn()
    {
        if (!isWanted)
            return;
        if (std::exchange(hasSeenQuestion, true))
            return Driver::Screenshot(name + "-6-last");
        for (const auto& [suffix, width] : {std::pair{"-1-narrow", 1024}, {"-1-wide", 1707}, {"-2-question", 1365}}) {
            Driver::Resize({width, 768});
            Driver::Step(2);
            Driver::Screenshot(name + suffix);
        }
    }

    /// Call as the pupil waits.
    void Glance(int litStars)
    {
        if (litStars > 0 && !wonAt)
            wonAt = Time::Now();
        if (wonAt && payoffShots < 3 && Time::Now() - *wonAt > 0.35 + 0.6 * payoffShots)
            Driver::Screenshot(Format("{0}-{1}-payoff", name, 3 + payoffShots++));
    }

private:
    QString name;
    std::optional<double> wonAt;
    int payoffShots = 0;
    bool hasSeenQuestion = false;
    bool isWanted = qEnvironmentVariableIsSet("QUILLBY_SCREENSHOTS");
};

} // namespace

std::vector<GameRow>& AllGames()
{
    static std::vector<GameRow> games;
    return games;
}

std::vector<GameRow> ListGames(const std::vector<GameRow>& rows)
{
    AllGames().insert(AllGames().end(), rows.begin(), rows.end());
    return rows;
}

void GameJourney::Play(Pupil::Manner manner)
{
    GivenSignedInFamily({{.name = "Mia", .course = CoursePreference::Mbm, .lessonsUnlocked = true}});
    Launch();
    const auto definition = FindActivity(GetParam().templateKey);

    Pupil pupil{manner};
    Singleton::Get().Router().GoToWorldViewAndLaunchActivity({LessonOfItsOwn(definition), definition}, 0);
    const QPointer<ActivityView> bar = WaitFor<ActivityView>();
    const auto config = Driver::Await(definition->LoadAsync());

    std::optional<Photographer> photographer;
    if (manner == Pupil::Manner::Perfect)
        photographer.emplace(GetParam().templateKey);
    const auto isOver = [&] {
        if (!bar)
            pupil.GiveUp("The game was left");
        if (photographer)
            photographer->Glance(bar->LitStarCount());
        return !bar->BackButton()->ActiveSelf();
    };
    pupil.Play(GetParam().way(), isOver, [&] {
        if (photographer)
            photographer->Turn();
    });

    WaitFor<ActivityCelebrationView>();
    EXPECT_EQ(bar->StarCount(), config->wordCount);
    EXPECT_EQ(bar->LitStarCount(), bar->StarCount());
    const auto isRecorded = [&] {
        return ProfileExtension::IsContentComplete(*ActiveLearner(), definition->identifier);
    };
    EXPECT_FALSE(isRecorded());
    EXPECT_TRUE(Driver::StepUntil(isRecorded));
    EXPECT_EQ(backend.Requests("/activities.json").size(), 1);

    const QStringList misses = MissesToRecord(pupil, *config);
    const QStringList recorded = RecordedMisses(*ActiveLearner());
    EXPECT_THAT(recorded, testing::Each(testing::AnyOfArray(misses)));
    EXPECT_THAT(misses, testing::Each(testing::AnyOfArray(recorded)));
    EXPECT_EQ(backend.Requests("incorrect_words").size(), misses.size());
}

TEST_P(GameJourney, Perfectly)
{
    Play(Pupil::Manner::Perfect);
}

TEST_P(GameJourney, WithMistakes)
{
    Play(Pupil::Manner::Clumsy);
}

} // namespace Quillby
