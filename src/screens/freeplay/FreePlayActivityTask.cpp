/*
 * Picks the activities of one type that suit the learner, makes sure they are on the device, and
 * returns one configuration to play. Execute takes its candidates from ChooseDefinitions and drops
 * those it cannot fetch while offline. With several left and a type listed as generated, Generate
 * pools their words and DrawWords deals a new set; otherwise one activity is loaded at random,
 * unchanged.
 */
#include "screens/freeplay/FreePlayActivityTask.h"

#include "content/model/activities/ActivityConfig.h"
#include "content/model/activities/WordTumblerActivityConfig.h"
#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby::FreePlayActivityTask {
namespace {

using Definitions = CourseDefinition::List<ActivityDefinition>;

// Filters the course by type first, then by what the learner has completed, keeping the course's
// order in both steps.
Definitions ChooseDefinitions(ActivityType type, const CourseDefinition& course, const Profile& learner)
{
    Definitions candidates;
    std::ranges::copy_if(course.GetActivityDefinitions(), std::back_inserter(candidates),
                         [type](const auto& activity) { return activity->activityType == type; });
    Definitions completed;
    std::ranges::copy_if(candidates, std::back_inserter(completed),
                         [&](const auto& activity) { return ProfileExtension::IsContentComplete(learner, *activity); });
    // With nothing completed, the result is the first candidate alone. With no candidates, it is
    // empty.
    return completed.empty() && !candidates.empty() ? Definitions{candidates.front()} : completed;
}

/// Each lesson's words are safe to join among themselves, but not with those of any other lesson.
WordList DrawWords(const ActivityConfig& config, const WordList& pool)
{
    // Whether a configuration also implements IUnfitWords tells if its game joins words. Those
    // that do not can take words straight from the front of the shuffled pool.
    const auto* joining = dynamic_cast<const IUnfitWords*>(&config);
    if (!joining)
        return CollectionExtensions::ToArray(pool, 0, config.WordsLength());
    // Only a tumbler has incorrect words to pass on; other joining games pass an empty list.
    const auto* tumbler = dynamic_cast<const WordTumblerActivityConfig*>(&config);
    return WordJoins::DrawInPlaceOf(config.words, pool, tumbler ? tumbler->incorrectWords : WordList{},
                                    config.schemaType, joining->unfitWords);
}

// Takes the list by value, so the coroutine keeps its own copy across each co_await.
Task<std::shared_ptr<ActivityConfig>> Generate(Definitions ready)
{
    const auto sources = std::make_shared<std::vector<std::shared_ptr<ActivityConfig>>>();
    WordList words;
    for (const auto& definition : ready) {
        if (const auto config = co_await definition->LoadAsync()) {
            sources->push_back(config);
            std::ranges::copy(config->words, std::back_inserter(words));
        }
        // Runs whether or not the load gave a configuration. Those that loaded are still held by
        // sources.
        definition->Release();
    }
    if (sources->empty())
        co_return nullptr;

    // Every load reads a payload anew, so the first is ours to change.
    ActivityConfig& generated = *sources->front();
    // The first loaded configuration serves as the frame: its name and words are replaced, and its
    // other settings carry over to the new game.
    generated.name = "free_play_generated";
    // The pool already holds copies of every lesson's words, including this one's, so overwriting
    // them here loses nothing.
    generated.words = DrawWords(generated, CollectionExtensions::Shuffle(words));
    // The words' sounds and pictures stay mounted only while their payloads live, so the result keeps them all.
    co_return std::shared_ptr<ActivityConfig>{sources, &generated};
}

} // namespace

// A type absent from the list, including any added later, is replayed as a whole activity.
FreePlayType FreePlayTypeOf(ActivityType activityType)
{
    using enum ActivityType;
    constexpr std::array GENERATED{
        WordSelectRhinoFruitActivity,   WordSelectTortoiseFruitActivity, WordSelectMeerkatShoppingActivity,
        WordSelectGiraffeBallsActivity, WordSelectGiraffeBarActivity,    WordSelectTortoiseBalloonActivity,
        WordSelectRhinoHatActivity,     WordTumblerCrocPotActivity,      PuzzleMeerkatMatchingActivity};
    return std::ranges::count(GENERATED, activityType) > 0 ? FreePlayType::Generated : FreePlayType::Activity;
}

Task<std::shared_ptr<ActivityConfig>> Execute(ActivityType activityType, std::shared_ptr<CourseDefinition> course)
{
    Log::Info("Request freeplay game");
    const auto learner = Singleton::Get().Account().ProfileStore().ActiveProfile();

    Definitions ready;
    for (const auto& definition : ChooseDefinitions(activityType, *course, *learner)) {
        if (!co_await definition->IsDownloaded()) {
            // Being offline drops only this activity; those already downloaded can still make a
            // game.
            if (co_await Singleton::Get().Network().IsOffline())
                continue;
            co_await definition->DownloadAsync();
        }
        ready.push_back(definition);
    }

    if (ready.empty())
        co_return nullptr;
    // A single activity has no other words to mix with, so it falls through and is loaded as it
    // is. Two or more are pooled only for the generated types.
    if (ready.size() > 1 && FreePlayTypeOf(activityType) == FreePlayType::Generated)
        co_return co_await Generate(ready);
    co_return co_await CollectionExtensions::Random(ready)->LoadAsync();
}

} // namespace Quillby::FreePlayActivityTask
