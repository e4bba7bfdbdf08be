#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/framework/WordDealing.h"
#include "activities/games/slide/SlideVariables.h"
#include "content/model/activities/SlideConfigs.h"

namespace Quillby {

/// What the slide games share: the child drags a letter, a word or a picture to its place.
template <class T>
class SlideGame : public AbstractActivityOf<T> {
protected:
    /// Fills the game machine for a game that asks about `playable`, and throws when that comes to nothing.
    template <class Variables = SlideGameVariables>
    Variables& SetUpGame(const WordList& playable)
    {
        const T& config = this->Config();
        WordDealing::RequirePlayable(playable, config.wordCount);
        auto& variables = this->template BindGame<Variables>();
        variables.Publish(config, config.wordCount);
        return variables;
    }
};

} // namespace Quillby
