/*
 * Plays clips on an object, one at a time in each layer, and mixes their poses with blend clips
 * that follow a parameter. Setters only record parameters and triggers; Step, run in the Animate
 * phase, turns them into clip changes, advances each layer, fires the events it passed and redraws
 * the pose if it is stale. Clip changes go through Enter, which also raises the notices. Begin
 * must have run before a clip is entered, as it drops overridden clips and creates the layers. A
 * layer's home is the loop that it returns to after a one-shot clip.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipBehaviour.h"
#include "engine/animation/ClipEvent.h"
#include "engine/animation/Track.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

QQmlListProperty<Clip> Animator::ClipList()
{
    using List = QQmlListProperty<Clip>;
    // It cannot be cleared, so a template that builds on another adds to its clips.
    return {this,
            &clips,
            [](List* list, Clip* clip) { static_cast<QList<Clip*>*>(list->data)->append(clip); },
            [](List* list) { return static_cast<QList<Clip*>*>(list->data)->size(); },
            [](List* list, qsizetype index) { return static_cast<QList<Clip*>*>(list->data)->at(index); },
            nullptr};
}

// Keeps a trigger pending until a clip can take it or it is reset. One that no clip answers is
// dropped here, and one already waiting is not queued twice.
void Animator::SetTrigger(const QString& trigger)
{
    const bool isAnswered = std::ranges::any_of(clips, [&](const Clip* clip) { return clip->Answers(trigger); });
    if (isAnswered && !trigger.isEmpty() && !pendingTriggers.contains(trigger))
        pendingTriggers.append(trigger);
}

void Animator::ResetTrigger(const QString& trigger)
{
    pendingTriggers.removeOne(trigger);
}

void Animator::SetBool(const QString& name, bool value)
{
    SetFloat(name, value ? 1 : 0);
}

void Animator::SetInteger(const QString& name, int value)
{
    SetFloat(name, static_cast<float>(value));
    // Forgets that the condition was met for clips that are no longer playing, so setting the same
    // value again plays them again.
    metConditions.removeIf([&](const Clip* clip) {
        return clip->when == name && clip->equals == value && CurrentClip(clip->layer) != clip->name;
    });
}

void Animator::SetFloat(const QString& name, float value)
{
    // A parameter that was never set reads as 0. Only a real change asks for a redraw, which blend
    // clips need.
    isPoseStale |= GetFloat(name) != value;
    parameters[name] = value;
}

float Animator::GetFloat(const QString& name) const
{
    return parameters.value(name);
}

// Enters the clip at once, without the checks of CanEnter. An unknown name changes nothing.
void Animator::Play(const QString& clipName)
{
    Begin();
    if (Clip* clip = Find(clipName))
        Enter(clip->layer, clip);
}

void Animator::ShowPanel(bool shown)
{
    if (shown) {
        // Clears the "Hide" parameter of an earlier closing before the animator is enabled again.
        Rebind();
        SetEnabled(true);
    } else {
        SetBool("Hide", true);
    }
}

void Animator::Rebind()
{
    parameters.clear();
    pendingTriggers.clear();
    metConditions.clear();
    // Before the first Begin there are no layers to restart; Begin will start them itself.
    if (hasBegun)
        StartLayers();
}

QStringList Animator::Triggers() const
{
    QStringList triggers;
    for (const Clip* clip : clips)
        triggers << clip->name << clip->triggers;
    triggers.removeAll({});
    triggers.removeDuplicates();
    return triggers;
}

std::optional<float> Animator::ClipLength(const QString& clipName) const
{
    const Clip* clip = Find(clipName);
    return clip ? std::optional{clip->length} : std::nullopt;
}

QString Animator::CurrentClip(int layer) const
{
    const auto found = layers.find(layer);
    return found != layers.end() && found->second.playback.clip ? found->second.playback.clip->name : QString{};
}

void Animator::OnEnable()
{
    FrameLoop::On(FrameLoop::Phase::Animate).Subscribe(this, &Animator::Step);
    Begin();
}

void Animator::OnDisable()
{
    FrameLoop::On(FrameLoop::Phase::Animate).Unsubscribe(this);
}

// Searches from the back, so the clip declared last wins and a derived template can replace an
// inherited clip by reusing its name.
Clip* Animator::Find(const QString& clipName) const
{
    const auto found = std::ranges::find(clips.rbegin(), clips.rend(), clipName, &Clip::name);
    return clipName.isEmpty() || found == clips.rend() ? nullptr : *found;
}

// The first autoplay clip of the layer wins over the one named by `initial`, which counts only if
// it lies on this layer.
Clip* Animator::StartingClip(int layer) const
{
    for (Clip* clip : clips) {
        if (clip->autoplay && clip->layer == layer)
            return clip;
    }
    Clip* clip = Find(initial);
    return clip && clip->layer == layer ? clip : nullptr;
}

// Only a loop can be a home, since a layer has to be able to stay there.
Clip* Animator::RestingLoop(int layer) const
{
    for (Clip* clip : {StartingClip(layer), Find(IDLE)}) {
        if (clip && clip->loop && clip->layer == layer)
            return clip;
    }
    return nullptr;
}

Animator::Playback Animator::Prepare(Clip& clip)
{
    Playback playback{.clip = &clip, .motions = mixer.Bind(clip, *Object()), .tracks = clip.Parts<Track>()};
    for (Track* track : playback.tracks)
        track->Begin(*Object());
    // A random starting point keeps several copies of the same clip from moving in step.
    if (clip.scatter)
        playback.time = RandomSource::Range(0.F, clip.length);
    return playback;
}

void Animator::Begin()
{
    if (std::exchange(hasBegun, true))
        return;
    // Walks a copy, because overridden clips are removed from the list on the way. Blend clips get
    // no layer; they are bound once and stay in the pose.
    const QList<Clip*> declared = clips;
    for (Clip* clip : declared) {
        if (!clip->name.isEmpty() && Find(clip->name) != clip)
            clips.removeOne(clip);
        else if (clip->blend.isEmpty())
            layers.try_emplace(clip->layer);
        else
            blends.push_back(Prepare(*clip));
    }
    StartLayers();
}

void Animator::StartLayers()
{
    for (auto& [index, layer] : layers) {
        layer.home = RestingLoop(index);
        Enter(index, StartingClip(index), false);
    }
    // Applies the starting pose now, without waiting for the next frame.
    Show(0);
}

void Animator::Step()
{
    if (!IsActiveAndEnabled())
        return;
    // `speed` scales the clips' time but not the fades, which get the plain frame time in Show.
    const float deltaTime = Time::DeltaTime() * speed;
    FollowConditions();
    TakeTriggers();
    for (auto& [index, layer] : layers)
        Advance(index, deltaTime);
    // A fade from one clip to another changes the pose in every frame.
    if (mixer.IsFading())
        Time::AskFullRate();
    if (isPoseStale || mixer.IsFading())
        Show(Time::DeltaTime());
}

// Acts on a condition when it becomes met, not for as long as it holds. A clip that cannot enter
// yet is left out of metConditions and so is tried again in the next frame.
void Animator::FollowConditions()
{
    const auto isMet = [&](const Clip* clip) {
        return clip->playing || (!clip->when.isEmpty() && GetInteger(clip->when) == clip->equals);
    };
    for (Clip* clip : std::as_const(clips)) {
        if (isMet(clip) && !metConditions.contains(clip) && CanEnter(*clip)) {
            metConditions.insert(clip);
            Enter(clip->layer, clip);
        }
    }
    // Runs after the entering pass: when a value goes from 1 to 2, the clip for 2 may already have
    // replaced the clip for 1, and the layer is then not sent home.
    for (Clip* clip : std::as_const(clips)) {
        if (isMet(clip) || !metConditions.remove(clip))
            continue;
        // The clip may have handed over to a loop, which ends with it.
        Layer& layer = layers[clip->layer];
        const auto belongs = [&](const Clip* other) { return other && (other == clip || other == Find(clip->next)); };
        if (belongs(layer.home))
            layer.home = RestingLoop(clip->layer);
        if (belongs(layer.playback.clip))
            Enter(clip->layer, layer.home);
    }
}

void Animator::TakeTriggers()
{
    // A layer changes clip once a frame, so that each of several triggers gets its notices.
    QSet<int> changedLayers;
    // Works on a copy, as handlers called from Enter may set or reset triggers. New ones wait for
    // the next frame.
    const QStringList triggers = pendingTriggers;
    for (const QString& trigger : triggers) {
        bool isTaken = false;
        for (Clip* clip : std::as_const(clips)) {
            if (!clip->Answers(trigger) || changedLayers.contains(clip->layer) || !CanEnter(*clip))
                continue;
            // Removed before Enter, so that a handler can set the same trigger again. One trigger
            // can still start a clip on each of several layers.
            if (!std::exchange(isTaken, true))
                pendingTriggers.removeOne(trigger);
            changedLayers.insert(clip->layer);
            Enter(clip->layer, clip);
        }
    }
}

// Only a loop slow enough for the idle frame rate may rest; a frame rate of 0 does not qualify.
bool Animator::IsAmbient(const Clip& clip)
{
    return clip.loop && clip.restsWhenIdle && clip.frameRate > 0 && clip.frameRate <= Time::SLOW_RATE;
}

bool Animator::CanEnter(const Clip& clip)
{
    const Playback& current = layers[clip.layer].playback;
    if (!clip.from.isEmpty() && !clip.from.contains(CurrentClip(clip.layer)))
        return false;
    // exitTime is a fraction of the playing clip: with a length of 2 and an exitTime of 0.75,
    // others may enter from 1.5 seconds on.
    return !current.clip || current.hasEnded || current.time >= current.clip->exitTime * current.clip->length;
}

// Installs the new playback and raises the entry count before any notice goes out, so handlers see
// the new clip and Advance can tell that the layer has changed.
void Animator::Enter(int layerIndex, Clip* clip, bool fades)
{
    Layer& layer = layers[layerIndex];
    const Playback left = std::exchange(layer.playback, {});
    for (Track* track : left.tracks)
        track->End();
    if (clip)
        layer.playback = Prepare(*clip);
    if (clip && clip->loop) {
        layer.home = clip;
        layer.playback.isHeld = IsAmbient(*clip) && Time::IsIdle();
    }
    // When the layer is left empty, the departing clip's own fade sets the pace.
    const Clip* pacer = clip ? clip : left.clip;
    const float fade = fades && pacer ? pacer->fade : 0;
    PoseMixer::Fade(left.motions, fade);
    PoseMixer::Fade(layer.playback.motions, fade);
    ++layer.entry;
    isPoseStale = true;

    if (left.clip) {
        // A clip that is cut short still reports its end before its exit; one that ran out has
        // already done so in Advance.
        if (!left.hasEnded)
            OnClipEnd.Raise(left.clip);
        for (ClipBehaviour* behaviour : left.clip->Parts<ClipBehaviour>())
            behaviour->OnStateExit(*this, *left.clip);
        Q_EMIT left.clip->exited();
        OnClipExit.Raise(left.clip);
    }
    if (clip) {
        OnClipEnter.Raise(clip);
        for (ClipBehaviour* behaviour : clip->Parts<ClipBehaviour>())
            behaviour->OnStateEnter(*this, *clip);
        Q_EMIT clip->entered();
    }
}

void Animator::Advance(int layerIndex, float deltaTime)
{
    Layer& layer = layers[layerIndex];
    Playback& playback = layer.playback;
    Clip* clip = playback.clip;
    if (!clip || (playback.hasEnded && !clip->loop))
        return;

    // While the app is idle an ambient loop plays out its pass and waits at the seam, whose pose is that of its start,
    // so that it goes on without a jump.
    const bool holds = IsAmbient(*clip) && Time::IsIdle();
    if (playback.isHeld && holds)
        return;
    // Going on from the seam begins a new pass, whose first events are still to come.
    if (std::exchange(playback.isHeld, false) && playback.time >= clip->length) {
        playback.time = 0;
        playback.isFresh = true;
    }

    const float pace = parameters.value(clip->speed, 1);
    const float before = playback.time;
    // A negative pace runs a loop backwards, but a one-shot takes its absolute value so that it
    // still reaches its end.
    float after = before + deltaTime * (clip->loop ? pace : std::abs(pace));
    const bool isFresh = std::exchange(playback.isFresh, false);
    bool wraps = clip->loop && clip->length > 0 && (after >= clip->length || after < 0);
    if (wraps && holds) {
        after = after < 0 ? 0 : clip->length;
        wraps = false;
        playback.isHeld = true;
    }
    const bool ends = wraps || (!clip->loop && after >= clip->length);
    // With a length of 2, going from 1.9 by 0.3 reaches 2.2 and wraps to 0.2; running backwards to
    // -0.3 wraps to 1.7.
    playback.time = wraps ? after - std::floor(after / clip->length) * clip->length : std::min(after, clip->length);
    // Redraws a moving clip only when a frame of its own rate is due, while its time and events
    // advance in each frame.
    isPoseStale |= (ends && !wraps) || playback.isHeld || (after != before && Time::IsFrameDue(clip->frameRate));

    auto events = clip->Parts<ClipEvent>();
    std::ranges::sort(events, {}, &ClipEvent::Moment);
    const int entry = layer.entry;
    // A frame that crosses a loop's seam plays the end of one pass and then the beginning of the next.
    for (const float passStart : {0.F, clip->length}) {
        for (ClipEvent* event : events) {
            const float moment = passStart + std::min(event->Moment(), clip->length);
            // Takes moments after `before` up to and including `after`, so none fires twice. An
            // event at 0 needs the fresh flag on the first pass; at a seam from 1.9 to 2.2 it
            // counts as 2 and fires.
            if ((moment > before || (isFresh && moment == before)) && moment <= after)
                event->Fire(*Object());
            // An event may have switched the clip, and `playback` then refers to the new one, so
            // the rest of this step no longer applies.
            if (layer.entry != entry)
                return;
        }
        if (!wraps)
            break;
    }

    // A loop reports its end after its first pass only. hasEnded then stays set, which lets other
    // clips enter regardless of exitTime.
    if (!ends || std::exchange(playback.hasEnded, true))
        return;
    OnClipEnd.Raise(clip);
    if (layer.entry != entry || clip->loop || clip->hold)
        return;
    Enter(layerIndex, clip->next.isEmpty() ? layer.home : Find(clip->next));
}

void Animator::Show(float deltaTime)
{
    const auto add = [](const Playback& playback, float phase) {
        phase = std::clamp(phase, 0.F, 1.F);
        PoseMixer::Add(playback.motions, phase, playback.clip->loop);
        for (Track* track : playback.tracks)
            track->Apply(phase, playback.clip->loop);
    };
    isPoseStale = false;
    mixer.Begin();
    for (const auto& [index, layer] : layers) {
        // A clip without length shows its final pose, which also avoids dividing by zero.
        if (const Clip* clip = layer.playback.clip)
            add(layer.playback, clip->length > 0 ? layer.playback.time / clip->length : 1);
    }
    for (const Playback& playback : blends) {
        const Clip& clip = *playback.clip;
        // Maps the parameter to a phase: 15 between 10 and 20 gives 0.5, and values outside are
        // clamped to the nearer end.
        add(playback, (GetFloat(clip.blend) - clip.blendFrom) / (clip.blendTo - clip.blendFrom));
    }
    mixer.Commit(deltaTime);
}

} // namespace Quillby
