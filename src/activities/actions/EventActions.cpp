/*
 * Sends events to the machines on scene objects, enables or disables such machines, and raises or
 * stores what a lookup finds. Most of the work happens on entry. EnableFsmArray also keeps the
 * machine it switched last, which its OnExit relies on, and the store lookup depends on OnSetUp
 * having run before OnEnter.
 */
#include "activities/actions/EventActions.h"

namespace Quillby::StateMachineExtentions {

using MachineValue::Elements;
using MachineValue::Objects;

void SendEventToArray::OnEnter()
{
    for (const SceneObject* object : Objects<SceneObject>(sceneObjects)) {
        for (StateMachine* receiver : object ? object->GetComponents<StateMachine>() : QList<StateMachine*>{})
            receiver->SendEvent(sendEvent);
    }
}

void SendEventBasedOnIntMap::OnEnter()
{
    const QList<SceneObject*> targets = Objects<SceneObject>(eventTargets);
    const QVariantList taken = Elements(intReference);
    for (int i = 0; i < targets.size(); ++i) {
        // With three targets, an `intReference` of {0, 2} and a `skipInt` of 2, the targets 1 and
        // 2 get the event and 0 does not.
        if (!targets[i] || (i != skipInt && taken.contains(QVariant{i})))
            continue;
        if (auto* receiver = targets[i]->GetComponentInChildren<StateMachine>())
            receiver->SendEvent(sendEvent);
    }
}

void CheckObjectActiveAtIndex::OnEnter()
{
    // An index out of range gives null, which raises `inactive` just as a missing object does.
    const SceneObject* child = sceneObject ? sceneObject->Children().value(index) : nullptr;
    Raise(child && child->ActiveSelf() ? active : inactive);
}

void EnableFsmArray::OnEnter()
{
    for (const SceneObject* object : Objects<SceneObject>(sceneObjectArray)) {
        if (!object)
            continue;
        // With an empty name the result is taken even when it is null, so an object without a
        // machine does not reuse the one before.
        if (StateMachine* found = StateMachine::Find(object, fsmName); found || fsmName.isEmpty())
            fsmComponent = found;
        if (fsmComponent)
            fsmComponent->SetEnabled(enable);
        else
            LogError("Missing FsmComponent!");
    }
}

void EnableFsmArray::OnExit()
{
    // This sets the opposite of `enable`, not a remembered state, so a machine that already had
    // the wanted state is changed too.
    if (fsmComponent && resetOnExit)
        fsmComponent->SetEnabled(!enable);
}

void GetFSMSceneObjectFromStore::OnSetUp()
{
    fsmStore = fsmStoreSceneObject ? fsmStoreSceneObject->GetComponent<FSMStore>() : nullptr;
}

void GetFSMSceneObjectFromStore::OnEnter()
{
    Variable(storeSceneObject).Set(ObjectOf(fsmStore ? fsmStore->GetFSM(fsmName) : nullptr));
}

} // namespace Quillby::StateMachineExtentions
