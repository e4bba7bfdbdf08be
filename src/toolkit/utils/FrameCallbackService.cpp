/*
 * Turns the engine's frame notices into events for code that is not a behaviour, and runs
 * coroutines for it. The first call of Instance builds the service, whose constructor puts the
 * relay on a new scene object; each override of the relay then raises the matching event. Every
 * routine gets an owner object of its own, and the handle given to the caller watches that owner.
 */
#include "toolkit/utils/FrameCallbackService.h"

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"

#include <QScopeGuard>

namespace Quillby {
namespace {

// `toRun` is taken by value so that it lives in this coroutine's frame, because a lambda's
// captures must outlast each suspension of the coroutine it returned.
Task<> RunRoutine(QObject& owner, std::function<Task<>(QObject&)> toRun)
{
    const auto done = qScopeGuard([&owner] { Destroy(&owner); });
    co_await toRun(owner);
}

} // namespace

FrameCallbackRelay::FrameCallbackRelay()
{
    // The QPointer clears itself when the relay is destroyed, so only a living relay blocks
    // another.
    if (instance)
        throw Exception("There must only one service at a time");
    instance = this;
}

void FrameCallbackRelay::Start()
{
    FrameCallbackService::Instance().OnLevelLoaded.Raise();
}
void FrameCallbackRelay::Update()
{
    FrameCallbackService::Instance().OnUpdate.Raise();
}
void FrameCallbackRelay::LateUpdate()
{
    FrameCallbackService::Instance().OnLateUpdate.Raise();
}
void FrameCallbackRelay::FixedUpdate()
{
    FrameCallbackService::Instance().OnFixedUpdate.Raise();
}
void FrameCallbackRelay::OnApplicationPause(bool paused)
{
    FrameCallbackService::Instance().ApplicationPause.Raise(paused);
}
void FrameCallbackRelay::OnApplicationFocus(bool focused)
{
    FrameCallbackService::Instance().ApplicationFocus.Raise(focused);
}
void FrameCallbackRelay::OnApplicationQuit()
{
    FrameCallbackService::Instance().ApplicationQuit.Raise();
}

FrameCallbackService::FrameCallbackService()
    : serviceInstance(Scene::CreateObject("FrameCallbackService")->AddComponent<FrameCallbackRelay>())
{
}

FrameCallbackService& FrameCallbackService::Instance()
{
    static auto* service = new FrameCallbackService;
    return *service;
}

FrameCallbackService::Routine FrameCallbackService::StartRoutine(std::function<Task<>(QObject&)> toRun)
{
    auto* owner = new QObject(serviceInstance);
    // Made before the routine runs, since the owner may be gone once RunRoutine returns; the
    // QPointer then reads null.
    const Routine routine(owner);
    RunRoutine(*owner, std::move(toRun));
    return routine;
}

void FrameCallbackService::StopRoutine(const Routine& toStop)
{
    // `wasStarted` tells an empty handle from one whose owner has already gone.
    if (!toStop.wasStarted)
        throw ArgumentException("toStop");
    if (toStop.owner)
        CancelTasksOf(*toStop.owner);
}

} // namespace Quillby
