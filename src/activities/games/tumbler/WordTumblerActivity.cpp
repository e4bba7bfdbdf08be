/*
 * Builds the tumbler's reels from the parts of the words and then asks for the words one by one.
 * Initialize picks the words that fit, collects their parts by place, adds parts of the incorrect
 * words as fillers, and publishes the reels once for the whole game. LoopStart changes only the
 * word asked for. Reels and the word asked for are both in lower case, so that they can be
 * compared.
 */
#include "activities/games/tumbler/WordTumblerActivity.h"

#include "activities/framework/WordDealing.h"
#include "engine/scene/Camera.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

// A reel holds each part once, so words that share a part in the same place share its entry.
void TryAddWordSegment(QStringList& reel, const QString& segment, int mostSegments)
{
    if (reel.size() < mostSegments && !reel.contains(segment))
        reel << segment;
}

/// Shuffles each reel, until together they start on anything but `word`.
void Spin(QList<QStringList>& reels, const QString& word)
{
    // The number of draws is limited because some reels can spell nothing but `word`, for instance
    // when each has a single distinct part. The last draw then stays.
    for (int draw = 0; draw < MAX_REDRAWS; ++draw) {
        QString start;
        for (QStringList& reel : reels) {
            reel = Shuffle(std::move(reel));
            start += reel.first();
        }
        if (start != word)
            return;
    }
}

} // namespace

void WordTumblerActivity::Initialize(const WordTumblerActivityConfig& config)
{
    isDoubleTumbler = config.activitySubType == ActivitySubType::Sequel;
    // This is the most parts a reel may take, and BuildReels reads it, so it has to be set first.
    // With 5 words and 3 rounds it is 5.
    Config().numberOfWordsInTumbler = std::max(config.WordsLength(), config.rounds);
    shuffledWordList = Shuffle(SplitAs(SchemaType::Tumbler, config.words, ReelCount()));
    // A word with a part too many could never be spelled.
    std::erase_if(shuffledWordList, [this](const WordPtr& word) {
        return std::ssize(word->FindSchema(SchemaType::Tumbler)->combination) > ReelCount();
    });
    RequirePlayable(shuffledWordList, config.wordCount);
    HasEnough(shuffledWordList, config.wordCount);

    const WordList fillers = Shuffle(SplitAs(SchemaType::Tumbler, config.incorrectWords, ReelCount() - 1));
    // The words go before the fillers, which get only the room that is left under the limit.
    Reels reels = BuildReels(Joined(shuffledWordList, fillers));
    // The front word is the one LoopStart asks for first, so the reels should not already show it.
    Spin(reels, TextOf(shuffledWordList.front()).toLower());

    BindGame<WordTumblerGameVariables>().Publish(config, config.wordCount);
    const WordTumblerLoopVariables& variables = loopVariables.emplace(Loop());
    variables.Words.Set(shuffledWordList, TextOf);
    variables.WordsAudio.Set(shuffledWordList, AudioOf);
    variables.LeftWords.Set(reels.first());
    variables.MiddleLeftWords.Set(reels[1]);
    // With three reels, index 2 is the right-hand reel and is published as such below, so this one
    // stays empty.
    variables.MiddleRightWords.Set(isDoubleTumbler ? reels[2] : QStringList{});
    variables.RightWords.Set(reels.last());
    variables.CorrectResponseAudio.Set(config.correctAudio);
}

WordTumblerActivity::Reels WordTumblerActivity::BuildReels(const WordList& words) const
{
    Reels reels(ReelCount());
    for (const WordPtr& word : words) {
        const auto parts = word->GetSchema<TumblerSchemaRules>();
        for (int i = 0; i < reels.size(); ++i) {
            // The last reel takes a word's last part rather than the part at its index. With three
            // reels, indexes 0 and 1 go by place and 2 takes the end.
            const PhonicsPair& part = i + 1 < reels.size() ? *parts.GetLetters(i) : parts.GetLastLetters();
            TryAddWordSegment(reels[i], part.letters.toLower(), Config().numberOfWordsInTumbler);
        }
    }
    for (QStringList& reel : reels) {
        // A lone part is doubled, ["s"] to ["s", "s"], so that the reel has two entries. It is
        // appended directly, since TryAddWordSegment would refuse the repeat.
        if (reel.size() == 1)
            reel << reel.first();
    }
    return reels;
}

void WordTumblerActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::Tumbler}))
        return;
    const WordPtr& word = Cyclic(shuffledWordList, currentIndex);
    loopVariables->CorrectWord.Set(TextOf(word).toLower());
    loopVariables->CorrectWordAudio.Set(AudioOf(word));
}

void WordTumblerActivity::SetupButtonPositions(const QVariant& buttons, const QVariant& cards)
{
    const QList<SceneObject*> moved = MachineValue::Objects<SceneObject>(buttons);
    const QList<SceneObject*> places = MachineValue::Objects<SceneObject>(cards);
    if (!isDoubleTumbler || moved.size() != places.size())
        return;

    // With the default ratios, an aspect of 1.33 is below 1.75, so the scale is 1 / 1.75, about
    // 0.57. Wider screens keep 1.
    const bool isNarrow = defaultScreenRatio > Camera::Aspect();
    const Vector3 scale = Vector3{1, 1, 1} * (isNarrow ? tabletScreenRatio / defaultScreenRatio : 1);
    // This comes before the loop reads the cards' positions, so cards placed under `content` are
    // met where the scaling has put them.
    if (content && isNarrow)
        content->SetLocalScale(scale);
    for (int i = 0; i < moved.size(); ++i) {
        if (!moved[i] || !places[i])
            continue;
        moved[i]->SetPosition(places[i]->Position());
        moved[i]->SetLocalScale(scale);
    }
}

} // namespace Quillby
