/*
 * Deals words with blanked parts and the tiles that fill them, then replays the missed ones in a
 * recap. StartRound shuffles the round's words, and LoopStart publishes the word at a position.
 * Misses are collected as indices into the round's words, and StartRecap makes later positions
 * refer to that list instead. The game machine learns the number of words to ask through
 * WordsSize, so this is updated whenever the round, the recap or its length changes.
 */
#include "activities/games/spelling/UnscrambleActivity.h"

#include "activities/framework/AudioTimingDefines.h"
#include "activities/games/spelling/IntroductionCues.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using CollectionExtensions::Shuffle;

namespace {

/// Each tile blanks the first part that is written exactly as it is.
QStringList Blanked(QStringList parts, const QStringList& tiles)
{
    // Parts {"p", "o", "p"} with tiles {"p", "x"} become {"_", "o", "p"}. A second "p" tile would
    // blank the last part, since the first is already "_".
    for (const QString& tile : tiles) {
        if (const qsizetype index = parts.indexOf(tile); index >= 0)
            parts[index] = "_";
    }
    return parts;
}

QString WithoutMarks(QString tile)
{
    return tile.remove('.');
}

} // namespace

void UnscrambleActivity::Initialize(const DragAndDropLetterActivityConfig& config)
{
    using namespace AudioTimingDefines::UnscrambleActivityTimings;

    // Fills the list early so that a configuration without words fails here. The later modulo also
    // depends on the list never being empty.
    ShuffleRound(config.wordDistractorsPairsFirstRound);
    if (roundShuffledCorrectWords.empty())
        throw InvalidOperationException("The activity has no words to deal.");

    const auto cues = IntroductionCues::Before(config.introductionAudio, DONE, SAY_IT);
    const auto& variables = BindGame<DragAndDropLetterVariables>();
    variables.Publish(config, config.wordCount);
    variables.RoundCompleted.Set(config.roundCompleteAudio);
    variables.RecapOne.Set(config.recapOneAudio);
    variables.RecapMore.Set(config.recapMoreAudio);
    variables.TotalRounds.Set(config.rounds);
    variables.DoneAudioTime.Set(cues.first);
    variables.SayItAudioTime.Set(cues.second);
    loopVariables.emplace(Loop()).PublishResponses(config);
}

/// A round without words plays those of the round before.
void UnscrambleActivity::ShuffleRound(std::vector<WordDistractorsPair> pairs)
{
    // Pairs without a word are removed because later code dereferences the word unchecked.
    std::erase_if(pairs, [](const WordDistractorsPair& pair) { return !pair.word; });
    if (pairs.empty())
        Log::Error("Not enough words in list provided for this game type.");
    else
        roundShuffledCorrectWords = Shuffle(std::move(pairs));
}

void UnscrambleActivity::StartRound(int currentRound)
{
    // Cleared together with the flag, as the indices refer to the former order of words.
    recapWordIndeces.clear();
    isInRecap = false;
    if (currentRound == 1) {
        ShuffleRound(Config().wordDistractorsPairsFirstRound);
    } else if (currentRound == 2) {
        ShuffleRound(Config().wordDistractorsPairsSecondRound);
        Progress(0);
    }
    loopVariables->WordsAudio.Set(roundShuffledCorrectWords,
                                  [](const WordDistractorsPair& pair) { return pair.word->word.audioClip; });
    gameVariables->WordsSize.Set(static_cast<int>(roundShuffledCorrectWords.size()));
}

void UnscrambleActivity::LoopStart(int index)
{
    if (SupportsSchema({SchemaType::Letters}))
        GetSchemaLetterVariables(index);
}

void UnscrambleActivity::GetSchemaLetterVariables(int index)
{
    currentIndex = index;
    // A position with no recap entry gives -1 and falls back to the first word. Positions past the
    // end wrap: with 4 words, position 5 gives word 1.
    const auto wordIndex = static_cast<size_t>(std::max(WordIndexAt(index), 0));
    const WordDistractorsPair& pair = roundShuffledCorrectWords[wordIndex % roundShuffledCorrectWords.size()];
    const QStringList tiles = Shuffle(pair.distractors);

    loopVariables->Words.Set(tiles, WithoutMarks);
    // Blanking compares the tiles with their dots still in place; only the published tiles lose
    // them.
    loopVariables->CorrectWordArray.Set(Blanked(pair.wordBreakdown, tiles));
    loopVariables->CorrectWord.Set(pair.word->word.letters);
    loopVariables->CorrectWordPopupArray.Set(pair.wordBreakdown);
    loopVariables->CorrectWordAudio.Set(pair.word->word.audioClip);
}

void UnscrambleActivity::LoopEnd(int index)
{
    if (!isInRecap)
        AbstractActivity::LoopEnd(index);
}

void UnscrambleActivity::AddRecapWordIndex(int wordIndex)
{
    // In a recap of {2, 0}, position 1 stands for word 0, and that index is what gets stored.
    const int missed = WordIndexAt(wordIndex);
    if (missed < 0 || recapWordIndeces.endsWith(missed))
        return;
    // A word still waiting later in the recap is not added twice. In {2, 0, 3}, missing word 2 at
    // position 0 finds no later copy, so the list becomes {2, 0, 3, 2}.
    if (isInRecap && recapWordIndeces.indexOf(missed, currentIndex + 1) >= 0)
        return;
    recapWordIndeces.append(missed);
    // Outside a recap the size must stay that of the round; StartRecap publishes the recap's size.
    if (isInRecap)
        gameVariables->WordsSize.Set(static_cast<int>(recapWordIndeces.size()));
}

void UnscrambleActivity::StartRecap()
{
    isInRecap = true;
    gameVariables->WordsSize.Set(static_cast<int>(recapWordIndeces.size()));
}

} // namespace Quillby
