/*
 * Prepares all questions up front, then plays one each round. A question holds the onsets in the
 * order they are offered, the rest of the word and the place of the right onset. LoopStart hands
 * the onsets to the conveyor and the question to the on-screen word. A tap comes back through
 * OnButtonClick and is passed on to the graph.
 */
#include "activities/games/conveyor/RhinoCatchActivity.h"

#include "activities/framework/WordDealing.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

PhonicsPair OnsetOf(const WordPtr& word)
{
    return word->GetSchema<SplitSchemaRules>().GetFirstLetters();
}

/// The onsets differ from one another for as long as `others` can supply new ones.
FallingObjectSortAnswersData MakeQuestion(const WordPtr& word, const WordList& others)
{
    std::vector<PhonicsPair> onsets;
    WordList candidates = others;
    PhonicsPair taken = OnsetOf(word);
    for (int i = 0; i < RhinoCatchDefines::DISTRACTOR_COUNT; ++i) {
        // The first pass removes the asked word's onset, and each later pass the one just drawn.
        // For "cat" with "bat", "bit" and "hat", drawing "b" removes both "bat" and "bit" and
        // leaves "hat". When nothing is left, the draw falls back to all the others and an onset
        // may repeat.
        std::erase_if(candidates, [&](const WordPtr& other) { return OnsetOf(other).letters == taken.letters; });
        taken = onsets.emplace_back(OnsetOf(CollectionExtensions::Random(candidates.empty() ? others : candidates)));
    }
    onsets = Shuffle(std::move(onsets));
    const int place = RandomSource::Range(0, RhinoCatchDefines::DISTRACTOR_COUNT + 1);
    // The right onset goes in after the shuffle, so its place is known. Place 0 puts it before all
    // distractors. The answers must not be reordered afterwards, since LoopStart looks the right
    // one up by this index.
    onsets.insert(onsets.begin() + place, OnsetOf(word));
    return {.answers = std::move(onsets),
            .splitAnswer = word->GetSchema<SplitSchemaRules>().GetRemainingLetters(),
            .correctAnswerIndex = place};
}

} // namespace

void RhinoCatchActivity::Initialize(const RhinoCatchActivityConfig& config)
{
    // This throws when there is nothing to play, so it runs before anything is published.
    SetQuestions();
    BindGame<RhinoCatchGameVariables>().Publish(config, config.wordCount);
    loopVariables.emplace(Loop()).PublishResponses(config);
}

void RhinoCatchActivity::SetQuestions()
{
    const WordList words = Shuffle(SplitAs(SchemaType::Split, Config().OptionOneWords(), 2));
    const WordList others = SplitAs(SchemaType::Split, Config().optionTwoWords, 2);
    shuffledWordList = First(words, Config().rounds);
    RequirePlayable(shuffledWordList, Config().wordCount);
    HasEnough(shuffledWordList, Config().rounds);
    // The fallback is the full list of usable words, not just those that are asked.
    const WordList& pool = HasEnough(others, 1) ? others : words;
    // One question is made for each word, in the same order; LoopStart uses one index for both
    // lists.
    for (const WordPtr& word : shuffledWordList)
        answersData.push_back(MakeQuestion(word, pool));
}

void RhinoCatchActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::Split}))
        return;
    // The index wraps round, so rounds beyond the last question start again at the first. The list
    // is not empty, as SetQuestions would have thrown.
    const size_t index = static_cast<size_t>(currentIndex) % answersData.size();
    const FallingObjectSortAnswersData& question = answersData[index];
    QStringList onsets;
    for (const PhonicsPair& onset : question.answers)
        onsets << onset.letters;

    loopVariables->CorrectWord.Set(onsets[question.correctAnswerIndex]);
    // Clears the tap of the round before.
    loopVariables->SelectedAnswer.Set({});
    loopVariables->QuestionAudio.Set(AudioOf(shuffledWordList[index]));
    // The conveyor is filled but stays paused until something else starts it.
    fallingObjects->SetupFallingObjects(onsets, false);
    onScreenWord->Setup(question);
}

void RhinoCatchActivity::OnEnable()
{
    fallingObjects->OnButtonClick.Subscribe(this, &RhinoCatchActivity::HandleTap);
}

void RhinoCatchActivity::OnDisable()
{
    // The pointer becomes null if the conveyor is destroyed first.
    if (fallingObjects)
        fallingObjects->OnButtonClick.Unsubscribe(this);
}

void RhinoCatchActivity::HandleTap(const QString& text)
{
    // Set before the click is announced, so that the new answer is already there.
    loopVariables->SelectedAnswer.Set(text);
    RhinoCatchLoopVariables::InvokeFallingObjectClick();
}

} // namespace Quillby
