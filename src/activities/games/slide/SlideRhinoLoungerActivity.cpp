#include "activities/games/slide/SlideRhinoLoungerActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {
constexpr int WORDS_IN_PLAY = 4;
}

void SlideRhinoLoungerActivity::Initialize(const DragAndDropWordActivityConfig& config)
{
    shuffledWordList = Shuffle(config.words);
    HasEnough(shuffledWordList, config.wordCount + WORDS_IN_PLAY - 1);
    SetUpGame(shuffledWordList);
    loopVariables.emplace(Loop()).PublishResponses(config);
}

void SlideRhinoLoungerActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsSchema({SchemaType::FullWord}))
        return;
    const auto words = shuffledWordList.begin();
    if (lastCorrectIndex >= 0 && std::ssize(shuffledWordList) > WORDS_IN_PLAY) {
        words[lastCorrectIndex] = words[WORDS_IN_PLAY];
        shuffledWordList.erase(words + WORDS_IN_PLAY);
    }
    loopVariables->Words.Set(shuffledWordList, TextOf);
    loopVariables->WordsAudio.Set(shuffledWordList, AudioOf);

    lastCorrectIndex = RandomSource::Range(0, std::min(WORDS_IN_PLAY, static_cast<int>(shuffledWordList.size())));
    loopVariables->CorrectWord.Set(TextOf(words[lastCorrectIndex]));
    loopVariables->CorrectWordAudio.Set(AudioOf(words[lastCorrectIndex]));
}

} // namespace Quillby
