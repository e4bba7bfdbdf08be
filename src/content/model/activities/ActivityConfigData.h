#pragma once

#include "content/model/activities/DragAndDropLetterActivityConfig.h"

namespace Quillby {

class DragAndDropFailableActivityConfig;
class DragAndDropSpecifiedActivityConfig;
class MultiSelectActivityConfig;
class SoundSortingActivityConfig;

/// A detached copy of an activity's configuration. A review narrows it to one word and writes it into a reusable
/// configuration with `ActivityConfig::UpdateValues`, leaving the source untouched.
class ActivityConfigData : public NamedPayload<ContentType::Activity> {
public:
    explicit ActivityConfigData(const ActivityConfig& source);
    explicit ActivityConfigData(const SoundSortingActivityConfig& source);
    explicit ActivityConfigData(const MultiSelectActivityConfig& source);
    explicit ActivityConfigData(const DragAndDropSpecifiedActivityConfig& source);
    explicit ActivityConfigData(const DragAndDropFailableActivityConfig& source);
    explicit ActivityConfigData(const DragAndDropLetterActivityConfig& source);

    /// Picks the constructor by the run-time class of the source.
    static ActivityConfigData From(const ActivityConfig& source);

    /// Sets the word count and, if `word` spells one of the words, keeps only that one.
    void OverrideWordRules(const QString& word, int count);

    const WordList& OptionOneWords() const { return words; }
    int WordsLength() const { return static_cast<int>(words.size()); }

    // Filled from every source.
    ActivityType activityType = ActivityType::None;
    ActivitySubType activitySubType = ActivitySubType::None;
    SchemaType schemaType = SchemaType::FirstLetter;
    WordList words;
    AudioClip introductionAudio;
    AudioClip completeAudio;
    int wordCount = 0;
    bool isAudio = false;
    QStringList learningWords;

    // Filled from the sources that have them.
    WordList optionTwoWords;
    AudioClip optionOneSound;
    AudioClip optionTwoSound;
    AudioClip correctAudio;
    AudioClip incorrectAudio;
    WordList incorrectWords;
    AudioClip answerPhoneme;
    int wordsInRound = 0;
    QChar letterToRemove;

    // Filled from an unscramble game only.
    std::vector<WordDistractorsPair> wordDistractorsPairsFirstRound;
    std::vector<WordDistractorsPair> wordDistractorsPairsSecondRound;
    WordList wordsSecondRound;
    AudioClip roundCompleteAudio;
    AudioClip recapOneAudio;
    AudioClip recapMoreAudio;
    int rounds = 0;
    bool isFirstSceneVersion = false;

private:
    void SetDefault(const ActivityConfig& source);
    void SetResponses(const ResponseActivityConfig& source);
    void SetBoard(const BoardActivityConfig& source);
};

} // namespace Quillby
