#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/conveyor/RhinoCatchObjects.h"
#include "activities/games/conveyor/RhinoCatchOnScreenWord.h"
#include "activities/games/conveyor/RhinoCatchVariables.h"
#include "content/model/activities/RhinoCatchActivityConfig.h"

namespace Quillby {

/// Shows a word's rime and sends three onsets along the conveyor. It passes the one that is tapped on to the graph.
class RhinoCatchActivity : public ACTIVITY_OF(RhinoCatchActivityConfig) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::RhinoCatchObjects* fallingObjects MEMBER fallingObjects REQUIRED)
    /// To a template, a name that begins with "on" is a signal handler.
    Q_PROPERTY(Quillby::RhinoCatchOnScreenWord* screenWord MEMBER onScreenWord REQUIRED)

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const RhinoCatchActivityConfig& config) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetQuestions();
    void HandleTap(const QString& text);

    QPointer<RhinoCatchObjects> fallingObjects;
    QPointer<RhinoCatchOnScreenWord> onScreenWord;
    /// The words that are asked, and the question for each.
    WordList shuffledWordList;
    std::vector<FallingObjectSortAnswersData> answersData;
    std::optional<RhinoCatchLoopVariables> loopVariables;
};

} // namespace Quillby
