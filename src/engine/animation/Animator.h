#pragma once

// Plays clips, one at a time on each layer, as triggers and parameters direct. See Clip for what starts and ends one.
//
//     ClipAnimator {
//         Clip { name: "Idle"; length: 2; loop: true; Motion { rotation: [0, 3, 0, -3, 0] } }
//         Clip { name: "Tip"; length: 0.5; hold: true; Motion { rotation: [0, 14, 11] } }
//     }
//
// Triggers and parameters take effect in the frame's animation step. While disabled or hidden, the animator stands
// still.

#include "engine/animation/Clip.h"
#include "engine/animation/PoseMixer.h"
#include "engine/async/Event.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <optional>

namespace Quillby {

class Track;

class Animator : public Behaviour {
    Q_OBJECT
    // Qt Quick has a type called Animator.
    QML_NAMED_ELEMENT(ClipAnimator)
    Q_CLASSINFO("DefaultProperty", "clips")
    /// A later clip replaces an earlier one of the same name.
    Q_PROPERTY(QQmlListProperty<Quillby::Clip> clips READ ClipList)
    /// The clip to begin with, if there is one of that name.
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(float speed MEMBER speed)

public:
    using Behaviour::Behaviour;

    /// A trigger stays set until a clip takes it. One that no clip answers is ignored.
    Q_INVOKABLE void SetTrigger(const QString& trigger);
    Q_INVOKABLE void ResetTrigger(const QString& trigger);
    Q_INVOKABLE void SetBool(const QString& name, bool value);
    /// Setting the same value again replays a clip that it chose and that has since been left.
    Q_INVOKABLE void SetInteger(const QString& name, int value);
    Q_INVOKABLE void SetFloat(const QString& name, float value);
    int GetInteger(const QString& name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(const QString& name) const;

    /// Starts the clip now, whatever is playing.
    Q_INVOKABLE void Play(const QString& clipName);
    /// Back to the beginning: no triggers, no parameters, the initial clip.
    Q_INVOKABLE void Rebind();
    /// For a panel whose clips bring it in when the animator is enabled, and take it out on the bool "Hide".
    void ShowPanel(bool shown);

    const QList<Clip*>& Clips() const { return clips; }
    QStringList Triggers() const;
    std::optional<float> ClipLength(const QString& clipName) const;
    /// Empty while the layer is at rest.
    QString CurrentClip(int layer = 0) const;

    Event<Clip*> OnClipEnter;
    /// Once for each entry: when the clip has played through, or is left before that.
    Event<Clip*> OnClipEnd;
    Event<Clip*> OnClipExit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr auto IDLE = "Idle";

    struct Playback {
        Clip* clip = nullptr;
        PoseMixer::Bindings motions;
        std::vector<Track*> tracks;
        float time = 0;
        bool isFresh = true;
        bool hasEnded = false;
        /// A loop that has played out its pass, or begun, while the app is idle, and waits at the seam.
        bool isHeld = false;
    };

    struct Layer {
        Playback playback;
        /// The loop to go back to.
        Clip* home = nullptr;
        /// Counts entries, to notice that a callback has changed the clip.
        int entry = 0;
    };

    QQmlListProperty<Clip> ClipList();
    Clip* Find(const QString& clipName) const;
    Clip* StartingClip(int layer) const;
    Clip* RestingLoop(int layer) const;
    Playback Prepare(Clip& clip);

    void Begin();
    void StartLayers();
    void Step();
    void FollowConditions();
    void TakeTriggers();
    /// A slow loop that rests when idle: breathing, swaying, a bee's flight.
    static bool IsAmbient(const Clip& clip);
    bool CanEnter(const Clip& clip);
    void Enter(int layerIndex, Clip* clip, bool fades = true);
    void Advance(int layerIndex, float deltaTime);
    void Show(float deltaTime);

    QList<Clip*> clips;
    QString initial = IDLE;
    float speed = 1;

    QHash<QString, float> parameters;
    QStringList pendingTriggers;
    QSet<const Clip*> metConditions;
    std::map<int, Layer> layers;
    std::vector<Playback> blends;
    PoseMixer mixer;
    bool hasBegun = false;
    bool isPoseStale = true;
};

} // namespace Quillby
