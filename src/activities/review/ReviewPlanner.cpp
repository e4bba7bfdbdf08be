/*
 * Plans a review in two stages. The constructor gathers the unit's distinct words, the types of
 * game its lessons use and the learner's missed words from this unit. Steps then goes through the
 * words, adding the standard games of each and the extra games for its misses, and shuffles the
 * whole list. Both kinds of step draw on Teaching, which filters the review's own games, so a word
 * that none of them teaches gets no step.
 */
#include "activities/review/ReviewPlanner.h"

#include "content/model/activities/ReviewConfig.h"
#include "content/model/catalogue/UnitDefinition.h"
#include "engine/base/Log.h"
#include "learners/account/IncorrectWord.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using CollectionExtensions::Random;

namespace {

constexpr int NAME_PREFIX_LENGTH = 12;

/// A long vowel is practised by the games of its plain letter.
QString WordOf(const QString& label)
{
    // The position in the first list picks the letter in the second: "ī" is at 2 and gives "i".
    // The two lists must therefore keep the same order. Longer labels and other letters give -1
    // and are returned unchanged.
    const qsizetype vowel = label.size() == 1 ? QStringView{u"āēīōū"}.indexOf(label.front()) : -1;
    return vowel < 0 ? label : QStringView{u"aeiou"}[vowel];
}

ActivityConfigData StepOf(const ActivityConfig& source, const QString& word, int wordCount)
{
    ActivityConfigData step = ActivityConfigData::From(source);
    step.OverrideWordRules(word, wordCount);
    return step;
}

} // namespace

ReviewPlanner::ReviewPlanner(const ReviewConfig& config, const UnitDefinition& unit,
                             const IncorrectWords& incorrectWords)
    : allActivityConfigs(config.Configs())
{
    for (const auto& lesson : unit.lessons) {
        // A lesson labelled as a review, in whatever case, adds neither a word nor its types of
        // game.
        if (lesson->label.contains("review", Qt::CaseInsensitive))
            continue;
        uniqueWordsInUnit << WordOf(lesson->label);
        for (const auto& game : lesson->activities) {
            if (!uniqueActivityTypes.contains(game->activityType))
                uniqueActivityTypes << game->activityType;
        }
    }
    // Lessons labelled "a" and "ā" both give "a", whose games would otherwise be planned twice.
    uniqueWordsInUnit.removeDuplicates();

    std::ranges::copy_if(incorrectWords, std::back_inserter(incorrectWordList), [&](const auto& missed) {
        return missed->world == IncorrectWord::ALPHABET_WORLD && missed->unit == UnitNumberOf(config);
    });
}

int ReviewPlanner::UnitNumberOf(const ReviewConfig& config)
{
    // The cut leaves "ABC_Unit_3_R" of "ABC_Unit_3_Review", and the part after the second
    // underscore is "3".
    return config.name.left(NAME_PREFIX_LENGTH).section('_', 2, 2).toInt();
}

std::vector<ActivityConfigData> ReviewPlanner::Steps() const
{
    std::vector<ActivityConfigData> steps;
    for (const QString& word : uniqueWordsInUnit) {
        AddStandardSteps(steps, word);
        for (const ActivityType type : uniqueActivityTypes)
            AddExtraSteps(steps, word, type);
    }
    return CollectionExtensions::Shuffle(std::move(steps));
}

void ReviewPlanner::AddStandardSteps(std::vector<ActivityConfigData>& steps, const QString& word) const
{
    std::vector<Configs> kinds{Teaching(word, true), Teaching(word, false)};
    // Random needs a list with something in it, so a kind without games is dropped first. With
    // both kinds left, each game is asked for 1 word; with one, it is asked for 2; with none, no
    // step is added.
    std::erase(kinds, Configs{});
    // A word is met twice, even when there is only one kind of game for it.
    for (const Configs& games : kinds)
        steps.push_back(StepOf(*Random(games), word, kinds.size() == 1 ? 2 : 1));
    Log::Info("standard games for [{0}] : {1}", word, kinds.size());
}

void ReviewPlanner::AddExtraSteps(std::vector<ActivityConfigData>& steps, const QString& word, ActivityType type) const
{
    const Configs listening = Teaching(word, true);
    const Configs reading = Teaching(word, false);
    const auto sameGame = std::ranges::find(listening, type, &ActivityConfig::activityType);
    const size_t stepsBefore = steps.size();

    for (const auto& missed : incorrectWordList) {
        // Steps calls this for one type at a time, so a record is used once at most, and not at
        // all when no lesson of the unit has its type of game.
        if (missed->gameType != static_cast<int>(type) || missed->word != word)
            continue;
        Log::Info("incorrect Word: {0}", missed->word);
        const int wordCount = std::max(1, missed->GetEvaluatedCount());
        // The type of game in which the word was missed comes back if the review has a listening
        // game of that type for it. Otherwise any reading game for the word stands in, and with
        // neither the record adds no step.
        if (sameGame != listening.end())
            steps.push_back(StepOf(**sameGame, {}, wordCount));
        else if (!reading.empty())
            steps.push_back(StepOf(*Random(reading), word, wordCount));
    }
    Log::Info("additional games for [{0}] : {1}", word, steps.size() - stepsBefore);
}

ReviewPlanner::Configs ReviewPlanner::Teaching(const QString& word, bool isAudio) const
{
    Configs games;
    std::ranges::copy_if(allActivityConfigs, std::back_inserter(games), [&](const auto& game) {
        return game->GetIsAudio() == isAudio && game->GetLearningWords().contains(word);
    });
    return games;
}

} // namespace Quillby
