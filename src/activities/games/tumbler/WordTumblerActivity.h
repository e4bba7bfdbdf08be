#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/tumbler/WordTumblerVariables.h"
#include "content/model/activities/WordTumblerActivityConfig.h"

namespace Quillby {

/// Fills three reels, or four in the `Sequel`, with the parts of the words, and asks for each word in turn.
class WordTumblerActivity : public ACTIVITY_OF(WordTumblerActivityConfig) {
    Q_OBJECT
    QML_ELEMENT
    /// On a screen narrower than the default ratio, the double tumbler shrinks by the quotient of these.
    Q_PROPERTY(float defaultScreenRatio MEMBER defaultScreenRatio)
    Q_PROPERTY(float tabletScreenRatio MEMBER tabletScreenRatio)
    Q_PROPERTY(Quillby::SceneObject* content MEMBER content)

public:
    void LoopStart(int currentIndex) override;
    /// Fits the double tumbler to the screen, and puts each of an array of buttons over the card at the same index.
    Q_INVOKABLE void SetupButtonPositions(const QVariant& buttons, const QVariant& cards);

private:
    using Reels = QList<QStringList>;

    void Initialize(const WordTumblerActivityConfig& config) override;
    int ReelCount() const { return isDoubleTumbler ? 4 : 3; }
    Reels BuildReels(const WordList& words) const;

    std::optional<WordTumblerLoopVariables> loopVariables;
    WordList shuffledWordList;
    float defaultScreenRatio = 1.75F;
    float tabletScreenRatio = 1;
    QPointer<SceneObject> content;
    bool isDoubleTumbler = false;
};

} // namespace Quillby
