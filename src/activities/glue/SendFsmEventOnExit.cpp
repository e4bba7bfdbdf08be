/*
 * Climbs from the animator's object to the topmost parent and does not stop at a match, so several
 * machines may get the event.
 */
#include "activities/glue/SendFsmEventOnExit.h"

#include "engine/animation/Animator.h"
#include "engine/machine/StateMachine.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

void SendFsmEventOnExit::OnStateExit(Animator& animator, const Clip& /*clip*/)
{
    for (const SceneObject* object = animator.Object(); object; object = object->Parent()) {
        for (StateMachine* machine : object->GetComponents<StateMachine>()) {
            // A disabled machine is passed over even if its name fits.
            if (machine->MachineName() == fsmTarget && machine->IsActiveAndEnabled())
                machine->SendEvent(eventString);
        }
    }
}

} // namespace Quillby
