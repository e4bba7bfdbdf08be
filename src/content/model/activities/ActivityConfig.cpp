/*
 * Maps each activity type to the configuration class that its game takes, and gives those classes
 * two ways to receive values: named fields through `Describe`, and a detached record through
 * `UpdateValues`. Subclasses extend either way by running the inherited step first and then adding
 * their own fields. When loading, `CreateFor` reads the type before anything else, because the
 * type decides the class and so which fields there are to fill.
 */
#include "content/model/activities/ActivityConfig.h"

#include "content/model/activities/ActivityConfigData.h"
#include "content/model/activities/ActivityConfigs.h"
#include "engine/assets/AssetJson.h"

namespace Quillby {

namespace {

std::shared_ptr<ActivityConfig> MakeConfig(ActivityType type)
{
    using enum ActivityType;
    // Every enumerator is listed and there is no default label, so a compiler can warn when a new
    // type is left out.
    switch (type) {
    case SlideCrocodileFruitActivity:
    case SlideGiraffeRingActivity:
    case SlideBirdFruitActivity:
    case SlideRhinoBulldozerActivity:
    case SlideBirdNestActivity: return std::make_shared<SlideActivityConfig>();
    case WordSelectRhinoFruitActivity:
    case WordSelectTortoiseFruitActivity:
    case WordSelectMeerkatShoppingActivity:
    case WordSelectMeerkatCrossingActivity:
    case WordSelectGiraffeBallsActivity:
    case WordSelectGiraffeBarActivity:
    case WordSelectFloatingFruitActivity: return std::make_shared<WordSelectActivityConfig>();
    case WordSelectTortoiseBalloonActivity:
    case WordSelectRhinoHatActivity:
    case WordSelectBeeMazeActivity:
    case WordSelectAntBranchActivity: return std::make_shared<WordSelectFailableActivityConfig>();
    case SlideLadybirdSeesawActivity:
    case SeesawTortoiseTiltActivity: return std::make_shared<DragAndDropFailableActivityConfig>();
    case SeeAndSpellActivity:
    case HearAndSpellActivity: return std::make_shared<TypeWordActivityConfig>();
    case LetterSelectTortoiseFruitActivity: return std::make_shared<LetterSelectActivityConfig>();
    case SlideMeerkatDrivingActivity: return std::make_shared<DragAndDropActivityConfig>();
    case SlideRhinoLoungerActivity: return std::make_shared<DragAndDropWordActivityConfig>();
    case WordTumblerCrocPotActivity: return std::make_shared<WordTumblerActivityConfig>();
    case WordSearchActivity: return std::make_shared<WordSearchActivityConfig>();
    case PuzzleMeerkatMatchingActivity: return std::make_shared<PuzzleActivityConfig>();
    case KnockoutBirdEggsActivity: return std::make_shared<KnockoutActivityConfig>();
    case SlideMultiSelectActivity: return std::make_shared<MultiSelectActivityConfig>();
    case SlideSnailJigsawActivity: return std::make_shared<DragAndDropSpecifiedActivityConfig>();
    case SlideSoundSortingActivity: return std::make_shared<SoundSortingActivityConfig>();
    case ListenUpActivity: return std::make_shared<GroupSortingActivityConfig>();
    case UnscrambleActivity: return std::make_shared<DragAndDropLetterActivityConfig>();
    case WhackItActivity: return std::make_shared<WordTimingActivityConfig>();
    case BoardBurstActivity: return std::make_shared<BoardBurstActivityConfig>();
    case SplitUnscrambleGiraffeNeckActivity: return std::make_shared<SplitUnscrambleActivityConfig>();
    case RhinoCatchActivity: return std::make_shared<RhinoCatchActivityConfig>();
    case None:
    case ReviewActivity: break;
    }
    // Reached for `None`, for `ReviewActivity` and for a number outside the enumeration, such as
    // 37. The result is the plain base class, never null.
    return std::make_shared<ActivityConfig>();
}

} // namespace

std::shared_ptr<ActivityConfig> ActivityConfig::Create(ActivityType type)
{
    std::shared_ptr<ActivityConfig> config = MakeConfig(type);
    // Several types share a class, so the object must carry its type to tell, for example, the two
    // spelling games apart.
    config->activityType = type;
    return config;
}

// Reads the type alone. The result is otherwise empty, and its own `Describe` has to run
// afterwards to fill it.
std::shared_ptr<ActivityConfig> ActivityConfig::CreateFor(AssetFields& fields)
{
    ActivityType type = ActivityType::None;
    fields("activityType", type);
    return Create(type);
}

void ActivityConfig::UpdateValues(const ActivityConfigData& data)
{
    name = data.name;
    words = data.words;
    wordCount = data.wordCount;
    rounds = data.rounds;
    schemaType = data.schemaType;
    // The type is overwritten, but the object's class stays what it was at creation. The record
    // should therefore come from a game that takes the same class, or the two no longer agree.
    activityType = data.activityType;
    activitySubType = data.activitySubType;
    introductionAudio = data.introductionAudio;
    completeAudio = data.completeAudio;
    roundCompleteAudio = data.roundCompleteAudio;
}

QStringList ActivityConfig::GetLearningWords() const
{
    // The alphabet course is recognised by the name alone: "ABC" in capitals, at any position. As
    // `UpdateValues` copies the name, a reused configuration follows the course of its source.
    return name.contains(u"ABC") ? QStringList() : LettersOf(words);
}

QStringList ActivityConfig::SoundOf(const AudioClip& clip)
{
    // Takes the second part between underscores: "sound_s" gives "s", and so does "sound_s_2". A
    // name without an underscore has no second part, and `mid` then returns an empty list.
    return clip.Name().split(u'_').mid(1, 1);
}

void ActivityConfig::Describe(AssetFields& fields)
{
    fields("name", name);
    fields("words", words);
    fields("wordCount", wordCount);
    fields("rounds", rounds);
    fields("schemaType", schemaType);
    // This key must stay the same as the one in `CreateFor`, which uses it to choose the class.
    fields("activityType", activityType);
    fields("activitySubType", activitySubType);
    fields("introductionAudio", introductionAudio);
    fields("completeAudio", completeAudio);
    fields("roundCompleteAudio", roundCompleteAudio);
}

// Runs only when a subclass calls it from its own `UpdateValues`; without such an override just
// the base fields are copied.
void ResponseActivityConfig::UpdateValuesAndResponses(const ActivityConfigData& data)
{
    // The qualified name bypasses virtual dispatch. An unqualified call would reach the subclass's
    // override, which calls this helper again, and the recursion would not end.
    ActivityConfig::UpdateValues(data);
    correctAudio = data.correctAudio;
    incorrectAudio = data.incorrectAudio;
}

void ResponseActivityConfig::Describe(AssetFields& fields)
{
    ActivityConfig::Describe(fields);
    fields("correctAudio", correctAudio);
    fields("incorrectAudio", incorrectAudio);
}

void DistractorActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("incorrectWords", incorrectWords);
}

void BoardActivityConfig::UpdateValuesAndBoard(const ActivityConfigData& data)
{
    // Brings in the base fields and the responses. The wrong words are copied here because
    // `DistractorActivityConfig` has no copy step of its own.
    UpdateValuesAndResponses(data);
    incorrectWords = data.incorrectWords;
    wordsInRound = data.wordsInRound;
}

void BoardActivityConfig::Describe(AssetFields& fields)
{
    // Each level calls its direct parent, so the whole chain runs and no field is described twice.
    DistractorActivityConfig::Describe(fields);
    fields("wordsInRound", wordsInRound);
}

} // namespace Quillby
