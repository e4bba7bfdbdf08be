/*
 * Runs a conveyor of riders that carry texts and can be tapped. A rider waits in activeObjects,
 * moves to movingObjects when it is spawned, and returns to the end of the waiting list when it
 * passes the despawn mark. A tapped rider is held in interactedWaitingObject until it reaches the
 * interaction line, where the conveyor stops and its text is reported. Pausing stops spawning and
 * movement as well as taps.
 */
#include "activities/games/conveyor/RhinoCatchObjects.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

namespace {

bool HasReached(const RhinoCatchObjectData& rider, const SceneObject& mark)
{
    return rider.container->Position().x() >= mark.Position().x();
}

} // namespace

void RhinoCatchObjects::Awake()
{
    // Riders stay hidden until Spawn places and shows them.
    for (const Rider* rider : fallingObjects)
        rider->container->SetActive(false);
}

void RhinoCatchObjects::OnEnable()
{
    for (Rider* rider : fallingObjects)
        rider->button->OnClick.Subscribe(this, [this, rider] { FallingObjectClick(rider); });
}

void RhinoCatchObjects::OnDisable()
{
    for (const Rider* rider : fallingObjects)
        rider->button->OnClick.Unsubscribe(this);
}

void RhinoCatchObjects::SetupFallingObjects(const QStringList& texts, bool play)
{
    if (texts.size() > fallingObjects.size())
        Log::Error("There are no available objects to spawn");
    // With three texts and two riders, the error is logged and the first two texts are still used.
    for (int i = 0; i < std::min(texts.size(), fallingObjects.size()); ++i) {
        fallingObjects[i]->text->SetText(texts[i]);
        // Riders are added to those already waiting, which is why ResetFallingObjectsAndContinue
        // empties the lists first.
        activeObjects << fallingObjects[i];
    }
    previousTextData = texts;
    Pause(!play);
}

void RhinoCatchObjects::Pause(bool pause)
{
    if (pause)
        lastPauseTime = Time::Now();
    else
        lastSpawnTime += Time::Now() - lastPauseTime;
    SetPaused(pause);
    SetInteractable(!pause);
}

void RhinoCatchObjects::ResetFallingObjects()
{
    Pause(true);
    // Riders still waiting are hidden already, so only the moving ones need hiding.
    for (const Rider* rider : std::exchange(movingObjects, {}))
        rider->container->SetActive(false);
    activeObjects.clear();
    interactedWaitingObject = nullptr;
}

void RhinoCatchObjects::ResetFallingObjectsAndContinue()
{
    ResetFallingObjects();
    SetupFallingObjects(previousTextData, true);
}

void RhinoCatchObjects::ShowOnlyElementWithValue(const QString& text)
{
    // The reset also pauses the conveyor, so the rider shown below stays where it is put. Spawn
    // lists it as moving, so the next reset hides it again.
    ResetFallingObjects();
    const auto found = std::ranges::find(fallingObjects, text, [](const Rider* rider) { return rider->text->Text(); });
    if (found != fallingObjects.end())
        Spawn(*found, showCorrectElementTransform->Position());
}

void RhinoCatchObjects::SetActive(bool activeBeforeLine, bool activeAfterLine)
{
    // Only visibility changes: a hidden rider is still listed as moving and travels on.
    for (const Rider* rider : movingObjects)
        rider->container->SetActive(HasReached(*rider, *minPositionTransformToInteract) ? activeAfterLine
                                                                                        : activeBeforeLine);
}

void RhinoCatchObjects::Update()
{
    if (isPaused)
        return;
    SpawnWhenDue();
    // While a tapped rider is on its way to the line, it alone moves. The others stand still and
    // none is despawned, though new ones may still appear at the start.
    if (interactedWaitingObject) {
        Move(*interactedWaitingObject);
        ReportTapAtLine();
        return;
    }
    // Loops over a copy, because Despawn removes riders from movingObjects.
    for (Rider* rider : QList{movingObjects}) {
        Move(*rider);
        if (HasReached(*rider, *despawnTransform))
            Despawn(rider);
    }
}

void RhinoCatchObjects::SetPaused(bool value)
{
    if (std::exchange(isPaused, value) != value)
        Q_EMIT pausedChanged();
}

void RhinoCatchObjects::SetInteractable(bool interactable)
{
    for (const Rider* rider : fallingObjects)
        rider->button->SetInteractable(interactable);
}

void RhinoCatchObjects::FallingObjectClick(Rider* rider)
{
    interactedWaitingObject = rider;
    // No second tap can then replace the rider before it is reported.
    SetInteractable(false);
    // A rider that is already past the line is reported at once, without waiting for the next
    // Update.
    ReportTapAtLine();
}

/// The conveyor stops first, so that a handler may start it again. The stop is a pause like any other: while it lasts,
/// the wait for the next object does not run down.
void RhinoCatchObjects::ReportTapAtLine()
{
    if (!HasReached(*interactedWaitingObject, *minPositionTransformToInteract))
        return;
    lastPauseTime = Time::Now();
    SetPaused(true);
    // The pointer is cleared before the handlers run, so one that restarts the conveyor does not
    // find the old tap still pending.
    OnButtonClick.Raise(std::exchange(interactedWaitingObject, nullptr)->text->Text());
}

void RhinoCatchObjects::SpawnWhenDue()
{
    // With nobody waiting, the time of the last spawn is left alone, so a rider that returns after
    // the delay has passed can start again at once.
    if (Time::Now() - lastSpawnTime <= spawnDelayBetweenElements || activeObjects.isEmpty())
        return;
    lastSpawnTime = Time::Now();
    // Shuffling all who wait makes the next one random; without it they leave in the order in
    // which they joined.
    if (useRandomize)
        activeObjects = CollectionExtensions::Shuffle(std::move(activeObjects));
    const float offset = RandomSource::Range(-maxSpawnPositionYOffset, maxSpawnPositionYOffset);
    Spawn(activeObjects.takeFirst(), spawnTransform->Position() + Vector3{0, offset, 0});
}

void RhinoCatchObjects::Spawn(Rider* rider, Vector3 position)
{
    rider->container->SetPosition(position);
    rider->container->SetActive(true);
    movingObjects << rider;
}

void RhinoCatchObjects::Despawn(Rider* rider)
{
    // A rider that is no longer moving is ignored, which keeps it from joining the waiting list
    // twice.
    if (!movingObjects.removeOne(rider))
        return;
    rider->container->SetActive(false);
    activeObjects << rider;
}

void RhinoCatchObjects::Move(const Rider& rider) const
{
    // Scaled by the frame's duration, so that the speed does not depend on the frame rate.
    const Vector3 step{movementSpeed * Time::DeltaTime(), 0, 0};
    rider.container->SetLocalPosition(rider.container->LocalPosition() + step);
}

} // namespace Quillby
