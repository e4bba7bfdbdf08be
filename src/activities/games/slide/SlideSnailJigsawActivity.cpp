#include "activities/games/slide/SlideSnailJigsawActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

/// The first piece that is the letter, failing that the first that holds it, or -1.
int PieceWith(QChar letter, const PhonicsWordConfig& word)
{
    const std::vector<PhonicsPair> pieces = word.GetSchema<LettersSchemaRules>().GetLetters();
    auto found = std::ranges::find(pieces, QString{letter}, &PhonicsPair::letters);
    if (found == pieces.end())
        found = std::ranges::find_if(pieces, [&](const PhonicsPair& piece) { return piece.letters.contains(letter); });
    return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

} // namespace

void SlideSnailJigsawActivity::Initialize(const DragAndDropSpecifiedActivityConfig& config)
{
    dragLetter = config.letterToRemove;
    WordList words = SplitAs(SchemaType::Letters, Shuffle(config.words));
    std::erase_if(words, [this](const WordPtr& word) { return PieceWith(dragLetter, *word) < 0; });
    HasEnough(words, config.wordCount);
    shuffledWordList = First(words, config.wordCount);
    SetUpGame(shuffledWordList);
    loopVariables.emplace(Loop()).CorrectResponseAudio.Set(config.correctAudio);
}

void SlideSnailJigsawActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::Letters}))
        return;
    const WordPtr& word = Cyclic(shuffledWordList, currentIndex);
    const auto rules = word->GetSchema<LettersSchemaRules>();
    loopVariables->CorrectWordIcon.Set(word->icon);
    loopVariables->CorrectWordAudio.Set(AudioOf(word));
    loopVariables->DragTargetIndex.Set(PieceWith(dragLetter, *word));
    loopVariables->LettersAudio.Set(rules.GetLetters(), &PhonicsPair::audioClip);
    loopVariables->Letters.Set(rules.GetLetters(), &PhonicsPair::letters);
}

} // namespace Quillby
