#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/choice/ChoiceVariables.h"
#include "content/model/activities/SlideConfigs.h"

namespace Quillby {

/// Lays a word out on a seesaw, and offers its first part and those of two other words. The right one is dealt first.
class SeesawActivity : public ACTIVITY_OF(DragAndDropFailableActivityConfig) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float seesawItemSize MEMBER seesawItemSize)
    Q_PROPERTY(float seesawSpacing MEMBER seesawSpacing)
    Q_PROPERTY(Quillby::SceneObject* dropZone MEMBER dropZone)
    Q_PROPERTY(QQmlListProperty<Quillby::SceneObject> staticLetters READ StaticLetterList)

public:
    void LoopStart(int currentIndex) override;
    /// Centres so many of the slots on the seesaw, hides the rest, and puts the drop zone over the first.
    Q_INVOKABLE void SetupStaticLetters(int wordLength);

private:
    void Initialize(const DragAndDropFailableActivityConfig& config) override;
    WordList DrawDistractors(const WordPtr& word) const;
    QQmlListProperty<SceneObject> StaticLetterList() { return {this, &staticLetters}; }

    std::optional<SeesawLoopVariables> loopVariables;
    WordList correctWordList;
    WordList incorrectWordList;
    int wordIndex = 0;

    float seesawItemSize = 0;
    float seesawSpacing = 0;
    QPointer<SceneObject> dropZone;
    QList<SceneObject*> staticLetters;
};

} // namespace Quillby
