#pragma once

#include "content/model/activities/ActivityConfig.h"

// Configurations of the games in which the child drags a letter, word or picture into place.

namespace Quillby {

class SlideActivityConfig : public ActivityConfig {};

class DragAndDropActivityConfig : public ActivityConfig {};

class DragAndDropWordActivityConfig : public ResponseActivityConfig {};

/// The same letter is missing from every word.
class DragAndDropSpecifiedActivityConfig : public ActivityConfig, public ICorrectAudio {
public:
    QChar letterToRemove;

    void UpdateValues(const ActivityConfigData& data) override;
    QStringList GetLearningWords() const override { return {QString(letterToRemove)}; }
    void Describe(AssetFields& fields) override;
};

/// Its missed words are recorded in the alphabet course too.
class DragAndDropFailableActivityConfig : public BoardActivityConfig {
public:
    void UpdateValues(const ActivityConfigData& data) override { UpdateValuesAndBoard(data); }
    QStringList GetLearningWords() const override { return LettersOf(words); }
};

/// Pictures are sorted between two first sounds. The first is the one being taught.
class SoundSortingActivityConfig : public ResponseActivityConfig {
public:
    WordList optionTwoWords;
    AudioClip optionOneSound;
    AudioClip optionTwoSound;

    const WordList& OptionOneWords() const { return words; }

    void UpdateValues(const ActivityConfigData& data) override;
    QStringList GetLearningWords() const override { return SoundOf(optionOneSound); }
    bool GetIsAudio() const override { return true; }
    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
