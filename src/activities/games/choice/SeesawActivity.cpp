/*
 * Deals one word a round, split into parts, with a choice of first parts to complete it.
 * Initialize shuffles the right and wrong words, and LoopStart takes the next right word, draws
 * distractors and lays out one slot for each part. The graph gets the parts, the options and the
 * audio through the loop binder.
 */
#include "activities/games/choice/SeesawActivity.h"

#include "activities/framework/WordDealing.h"
#include "engine/base/Log.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

constexpr int DISTRACTOR_COUNT = 2;

QString RemoveBrackets(QString text)
{
    return text.remove(u'(').remove(u')');
}

/// The word's parts, the first without the brackets that mark it as the one to drag.
std::vector<PhonicsPair> PartsOf(const WordPtr& word)
{
    // This is a copy, so removing the brackets leaves the word's own schema untouched. SplitAs has
    // made sure that there is a first part.
    std::vector<PhonicsPair> parts = word->FindSchema(SchemaType::Seesaw)->combination;
    parts.front().letters = RemoveBrackets(parts.front().letters);
    return parts;
}

} // namespace

void SeesawActivity::Initialize(const DragAndDropFailableActivityConfig& config)
{
    correctWordList = Shuffle(SplitAs(SchemaType::Seesaw, config.words));
    incorrectWordList = Shuffle(SplitAs(SchemaType::Seesaw, config.incorrectWords));
    // Only the right words are required. With no wrong ones, DrawDistractors turns to the other
    // right words.
    RequirePlayable(correctWordList, config.wordCount);
    BindGame<SpokenGameVariables>().Publish(config, config.wordCount);
    loopVariables.emplace(Loop()).PublishResponses(config);
}

void SeesawActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsSchema({SchemaType::Seesaw}))
        return;
    // The game's own counter picks the word, not the index it is passed, and Cyclic starts the
    // list again when it runs out.
    const WordPtr& word = Cyclic(correctWordList, wordIndex++);
    const std::vector<PhonicsPair> parts = PartsOf(word);
    std::vector<PhonicsPair> options{parts.front()};
    for (const WordPtr& distractor : DrawDistractors(word))
        options.push_back(PartsOf(distractor).front());

    loopVariables->CorrectWord.Set(parts, &PhonicsPair::letters);
    loopVariables->CorrectWordAudio.Set(AudioOf(word));
    loopVariables->SetPieces(options);
    SetupStaticLetters(static_cast<int>(parts.size()));
}

WordList SeesawActivity::DrawDistractors(const WordPtr& word) const
{
    // The asked word is taken out first, so that it cannot be its own distractor.
    const WordList pool = Shuffle(Without(incorrectWordList, word));
    // The fallback may yield fewer than two, or none when the asked word is the only right one.
    if (!HasEnough(pool, 1))
        return First(Shuffle(Without(correctWordList, word)), DISTRACTOR_COUNT);
    // Two different letters whenever the pool holds two; a lone distractor is offered twice.
    if (std::ssize(pool) < DISTRACTOR_COUNT)
        return {pool.front(), pool.front()};
    return First(pool, DISTRACTOR_COUNT);
}

void SeesawActivity::SetupStaticLetters(int wordLength)
{
    // A word that is too long changes nothing: the slots keep their previous layout.
    if (wordLength > staticLetters.size()) {
        Log::Error("Word with length({0}) is too long for seesaw", wordLength);
        return;
    }
    for (int i = 0; i < staticLetters.size(); ++i) {
        SceneObject& slot = *staticLetters[i];
        slot.SetActive(i < wordLength);
        if (i >= wordLength)
            continue;
        // Counts slots from the middle of the word. Four slots get -1.5, -0.5, 0.5 and 1.5; with
        // an item size of 2 and a spacing of 1 they lie at -4.5, -1.5, 1.5 and 4.5.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(wordLength - 1) / 2;
        slot.SetLocalPosition({fromMiddle * (seesawItemSize + seesawSpacing), slot.LocalPosition().y(), 0});
    }
    // This comes after the loop, when the first slot has reached its new place.
    if (dropZone && !staticLetters.isEmpty())
        dropZone->SetPosition(staticLetters.front()->Position());
}

} // namespace Quillby
