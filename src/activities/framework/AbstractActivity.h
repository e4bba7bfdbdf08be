#pragma once

#include "content/model/activities/ActivityConfig.h"
#include "engine/machine/StateMachine.h"
#include "toolkit/audio/AudioConfig.h"

namespace Quillby {

struct IncorrectWord;
class ReviewConfig;

/// The component at the root of every game template.
///
/// A game only prepares data, which it writes into the variables of its two machines. The graphs of those machines hold
/// the flow, the judging, the animation and the sound, and call back by name as rounds start and end.
///
/// The host calls Initialize, subscribes to the events, and calls SetHelpButton and Begin.
class AbstractActivity : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of all games")
    Q_PROPERTY(Quillby::StateMachine* game MEMBER game)
    Q_PROPERTY(Quillby::StateMachine* loop MEMBER loop)
    Q_PROPERTY(Quillby::AudioConfig* backgroundAudio MEMBER backgroundAudio)
    Q_PROPERTY(float backgroundAudioFadeDuration MEMBER backgroundAudioFadeDuration)

public:
    using Behaviour::Behaviour;

    /// These throw when the template names no such machine.
    StateMachine& Game() const;
    StateMachine& Loop() const;
    AudioConfig* BackgroundAudio() const { return backgroundAudio; }
    float BackgroundAudioFadeDuration() const { return backgroundAudioFadeDuration; }

    /// Throws when the configuration cannot be played.
    virtual void Initialize(std::shared_ptr<ActivityConfig> config) { activityConfig = std::move(config); }
    virtual void Initialize(std::shared_ptr<ReviewConfig> /*config*/) {}
    virtual void SetHelpButton(SceneObject* helpButton) = 0;
    virtual void Begin() = 0;

    Q_INVOKABLE virtual void LoopStart(int /*currentIndex*/) {}
    Q_INVOKABLE virtual void LoopEnd(int currentIndex) { Progress(currentIndex); }
    Q_INVOKABLE void Progress(int currentIndex) { OnProgress.Raise(currentIndex); }
    Q_INVOKABLE virtual void Complete() { OnComplete.Raise(); }
    /// For a graph that finds it has nothing to ask.
    Q_INVOKABLE void Abandon() { OnAbandoned.Raise(); }

    /// The record of a missed word. There is none for a word that the activity does not teach, or when the
    /// configuration's name holds no unit number. An empty word stands for the first that it teaches.
    std::shared_ptr<IncorrectWord> GetIncorrectWord(QString word) const;

    /// Carries the number of stars to show lit.
    Event<int> OnProgress;
    Event<> OnComplete;
    /// The game cannot go on, and must not count as completed.
    Event<> OnAbandoned;

protected:
    /// The taught word that a text of the graphs stands for. A game that shows its words altered maps them back.
    virtual QString TaughtWord(const QString& shown) const { return shown; }

    std::shared_ptr<ActivityConfig> activityConfig;

private:
    QPointer<StateMachine> game;
    QPointer<StateMachine> loop;
    QPointer<AudioConfig> backgroundAudio;
    float backgroundAudioFadeDuration = 0.5F;
};

} // namespace Quillby
