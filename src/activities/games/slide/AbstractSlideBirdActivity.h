#pragma once

#include "activities/games/slide/SlideGame.h"

namespace Quillby {

/// The base of the bird games, and of the others that deal as they do: each round is the next shuffled word, in two
/// parts that the child slides together.
class AbstractSlideBirdActivity : public SlideGame<SlideActivityConfig> {
public:
    /// Goes by the game machine's "currentWordIndex", not by the argument.
    void LoopStart(int currentIndex) override;

protected:
    using LoopBinder = std::unique_ptr<AbstractSlideLoopVariables>;

    virtual LoopBinder BindLoop() const = 0;
    /// The most letters that the scene has room for, if there is a limit.
    virtual std::optional<int> MaximumWordSize() const { return {}; }
    /// The schema whose two parts are shown. A configuration of any other is a mismatch.
    virtual SchemaType PlayedSchema() const { return SchemaType::FirstLetter; }
    /// Whether too few words for the configuration's rounds are worth a line in the log.
    virtual bool CountsWords() const { return true; }

private:
    void Initialize(const SlideActivityConfig& config) override;

    WordList shuffledWordList;
    LoopBinder loopVariables;
};

} // namespace Quillby
