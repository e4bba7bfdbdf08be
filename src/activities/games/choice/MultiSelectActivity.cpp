/*
 * Offers pictures with and without a given sound. Initialize keeps the two lists and publishes the
 * sound, which stays the same throughout, and LoopStart draws new pictures from them. The round's
 * index plays no part, so pictures may come back in later rounds.
 */
#include "activities/games/choice/MultiSelectActivity.h"

#include "activities/framework/WordDealing.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

constexpr int CORRECT_PICTURES = 2;

} // namespace

void MultiSelectActivity::Initialize(const MultiSelectActivityConfig& config)
{
    correctImageList = config.words;
    incorrectImageList = config.incorrectWords;
    RequirePlayable(correctImageList, config.wordCount);
    // Both lists must hold something, because each round draws one picture from this one.
    RequirePlayable(incorrectImageList, config.wordCount);
    HasEnough(correctImageList, CORRECT_PICTURES);

    BindGame<MultiSelectGameVariables>().Publish(config, config.wordCount);
    loopVariables.emplace(Loop()).PublishResponses(config);
    loopVariables->AnswerPhonemeAudio.Set(config.answerPhoneme);
}

void MultiSelectActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsSchema({SchemaType::FullWord}))
        return;
    const WordList pictures =
        Joined({CollectionExtensions::Random(incorrectImageList)}, First(Shuffle(correctImageList), CORRECT_PICTURES));
    // Icons and sounds come from the same list, so their entries match.
    loopVariables->Icons.Set(pictures, &PhonicsWordConfig::icon);
    loopVariables->IconsAudio.Set(pictures, AudioOf);
}

} // namespace Quillby
