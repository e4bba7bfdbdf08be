#pragma once

#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

/// The conveyor game: `words` are asked, `rounds` of them.
class RhinoCatchActivityConfig : public ResponseActivityConfig {
public:
    /// These supply the wrong onsets.
    WordList optionTwoWords;

    const WordList& OptionOneWords() const { return words; }

    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
