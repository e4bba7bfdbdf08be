/*
 * Keeps one list of awakened behaviours and drives them from the frame loop's phases. Awaken adds
 * a behaviour, Refresh switches it between running and not, and End retires it; the per-frame
 * steps reach only those that are running and have started.
 */
#include "engine/scene/BehaviourSchedule.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

std::vector<QPointer<Behaviour>>& BehaviourSchedule::Awake()
{
    static std::vector<QPointer<Behaviour>> behaviours;
    return behaviours;
}

template <class Notice>
void BehaviourSchedule::ForEach(Notice notice)
{
    // By index, because a step may wake more behaviours.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < Awake().size(); ++i) {
        // Looked up anew at each index, since an earlier step may have deleted this behaviour or
        // stopped it.
        if (Behaviour* behaviour = Awake()[i]; behaviour && behaviour->isRunning)
            Guarded([&] { notice(*behaviour); });
    }
}

void BehaviourSchedule::Install()
{
    using FrameLoop::Phase;
    const Owner owner = Owner::App();
    FrameLoop::On(Phase::FixedUpdate).Subscribe(owner, [] { RunStep(&Behaviour::FixedUpdate); });
    FrameLoop::On(Phase::Start).Subscribe(owner, StartNewcomers);
    FrameLoop::On(Phase::Update).Subscribe(owner, [] { RunStep(&Behaviour::Update); });
    FrameLoop::On(Phase::LateUpdate).Subscribe(owner, [] {
        // Behaviours awakened during Update get their Start here, before their first LateUpdate.
        StartNewcomers();
        RunStep(&Behaviour::LateUpdate);
    });
    FrameLoop::OnPause().Subscribe(
        owner, [](bool paused) { ForEach([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); }); });
    FrameLoop::OnFocus().Subscribe(owner, [](bool focused) {
        ForEach([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
    });
    FrameLoop::OnQuit().Subscribe(owner, [] { ForEach([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); }); });
}

void BehaviourSchedule::Awaken(Behaviour& behaviour)
{
    // A behaviour can be reported twice, by its template and by its own componentComplete; only
    // the first call counts.
    if (behaviour.hasEnded || std::exchange(behaviour.isAwake, true))
        return;
    Awake().emplace_back(&behaviour);
    if (const SceneObject* object = behaviour.Object())
        QObject::connect(object, &QQuickItem::visibleChanged, &behaviour, [&behaviour] { Refresh(behaviour); });
    Guarded([&] { behaviour.Awake(); });
    Refresh(behaviour);
}

void BehaviourSchedule::Refresh(Behaviour& behaviour)
{
    const SceneObject* object = behaviour.Object();
    const bool shouldRun =
        behaviour.isAwake && !behaviour.hasEnded && behaviour.enabled && object && object->ActiveInHierarchy();
    // The flag changes before the callback, so a Refresh from within OnEnable or OnDisable does
    // not repeat it.
    if (std::exchange(behaviour.isRunning, shouldRun) != shouldRun)
        Guarded([&] { shouldRun ? behaviour.OnEnable() : behaviour.OnDisable(); });
}

void BehaviourSchedule::End(Behaviour& behaviour)
{
    if (std::exchange(behaviour.hasEnded, true))
        return;
    CancelTasksOf(behaviour);
    // With hasEnded set, this stops a running behaviour, so OnDisable comes before OnDestroy.
    Refresh(behaviour);
    if (behaviour.isAwake)
        Guarded([&] { behaviour.OnDestroy(); });
}

void BehaviourSchedule::StartNewcomers()
{
    // Deleted behaviours are dropped before the loop starts, because erasing shifts the indices it
    // goes by.
    std::erase(Awake(), nullptr);
    ForEach([](Behaviour& behaviour) {
        // Set before the call, so a Start that throws is not tried again.
        if (!std::exchange(behaviour.hasStarted, true))
            behaviour.Start();
    });
}

void BehaviourSchedule::RunStep(void (Behaviour::*step)())
{
    ForEach([step](Behaviour& behaviour) {
        if (behaviour.hasStarted)
            (behaviour.*step)();
    });
}

} // namespace Quillby
