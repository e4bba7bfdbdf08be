#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/choice/ChoiceVariables.h"
#include "content/model/activities/ChoiceConfigs.h"

namespace Quillby {

/// Deals one ending and the first letters that make words of it, all before the game begins.
class LetterSelectActivity : public ACTIVITY_OF(LetterSelectActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

    void Initialize(const LetterSelectActivityConfig& config) override;

    WordList shuffledWordList;
};

} // namespace Quillby
