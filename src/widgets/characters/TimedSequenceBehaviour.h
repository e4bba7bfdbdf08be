#pragma once

// Fires a list of animator triggers in turn. Each entry gives the wait that follows it; the first also gives the wait
// before the sequence begins.
//
//     TimedSequenceBehaviour { animator: bee.animator; SequenceTrigger { trigger: "Wave"; timeMin: 4; timeMax: 9 } }

#include "engine/animation/Animator.h"
#include "toolkit/utils/Timer.h"

namespace Quillby {

class SequenceTrigger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trigger MEMBER trigger)
    Q_PROPERTY(float timeMin MEMBER timeMin)
    Q_PROPERTY(float timeMax MEMBER timeMax)

public:
    QString trigger;
    float timeMin = 0;
    float timeMax = 0;
};

class TimedSequenceBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "sequence")
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(bool loop MEMBER loop)
    /// A fidget rests while the app is idle (Time::IsIdle); not so a sequence that is what a toy or game does.
    Q_PROPERTY(bool restsWhenIdle MEMBER restsWhenIdle)
    Q_PROPERTY(QQmlListProperty<Quillby::SequenceTrigger> sequence READ SequenceList)

protected:
    void Start() override;
    void OnDestroy() override { sequenceTimer.Stop(); }

private:
    QQmlListProperty<SequenceTrigger> SequenceList() { return {this, &sequence}; }
    void Wait(const SequenceTrigger& entry);
    void FireNext();

    Animator* animator = nullptr;
    bool loop = true;
    bool restsWhenIdle = true;
    QList<SequenceTrigger*> sequence;
    Timer sequenceTimer;
    int sequenceIndex = 0;
};

} // namespace Quillby
