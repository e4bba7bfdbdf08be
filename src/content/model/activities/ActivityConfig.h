#pragma once

#include "content/model/activities/ActivityType.h"
#include "content/model/catalogue/ContentInterfaces.h"
#include "content/model/words/PhonicsWordConfig.h"

namespace Quillby {

class ActivityConfigData;

/// The payload of an activity: which game to play, with which words, for how long. Each game family adds its own
/// fields in a subclass. Nothing is validated here; a game reports what it cannot use.
class ActivityConfig : public NamedPayload<ContentType::Activity> {
public:
    WordList words;
    /// How many words are played, and so how many stars there are to light.
    int wordCount = 0;
    int rounds = 0;
    SchemaType schemaType = SchemaType::FirstLetter;
    ActivityType activityType = ActivityType::None;
    ActivitySubType activitySubType = ActivitySubType::None;
    AudioClip introductionAudio;
    AudioClip completeAudio;
    AudioClip roundCompleteAudio;

    /// An empty configuration of the class that the game of that type takes.
    static std::shared_ptr<ActivityConfig> Create(ActivityType type);
    static std::shared_ptr<ActivityConfig> CreateFor(AssetFields& fields);

    int WordsLength() const { return static_cast<int>(words.size()); }

    /// Overwrites this configuration from a record, name included, so that missed words are put down to the source.
    virtual void UpdateValues(const ActivityConfigData& data);
    /// The texts a missed word must match to be recorded. By default the words, but none in the alphabet course.
    virtual QStringList GetLearningWords() const;
    /// Whether the game is one of listening rather than reading.
    virtual bool GetIsAudio() const { return false; }

    virtual void Describe(AssetFields& fields);

protected:
    /// The sound that a clip named like "sound_s" teaches; none for an unset clip.
    static QStringList SoundOf(const AudioClip& clip);
};

struct ICorrectAudio {
    AudioClip correctAudio;
};

struct IIncorrectAudio {
    AudioClip incorrectAudio;
};

/// For games that respond aloud to right and wrong answers.
class ResponseActivityConfig : public ActivityConfig, public ICorrectAudio, public IIncorrectAudio {
public:
    void Describe(AssetFields& fields) override;

protected:
    /// The base copy, then the two responses.
    void UpdateValuesAndResponses(const ActivityConfigData& data);
};

/// For games that also have words which only ever appear as wrong answers.
class DistractorActivityConfig : public ResponseActivityConfig {
public:
    WordList incorrectWords;

    void Describe(AssetFields& fields) override;
};

/// For games that also say how many words take part in a round.
class BoardActivityConfig : public DistractorActivityConfig {
public:
    int wordsInRound = 0;

    void Describe(AssetFields& fields) override;

protected:
    /// The base copy, then the responses, the wrong words and the round size.
    void UpdateValuesAndBoard(const ActivityConfigData& data);
};

} // namespace Quillby
