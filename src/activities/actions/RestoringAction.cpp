/*
 * Sets a widget's property on entry, and on updates while held, after keeping the value found
 * there so that leaving the state can put it back.
 */
#include "activities/actions/RestoringAction.h"

namespace Quillby::StateMachineExtentions {

void RestoringAction::OnEnter()
{
    widget = Widget();
    if (!widget)
        return;
    // This must be read before the first write, or the action's own value would be restored.
    original = widget->property(PropertyName());
    OnUpdate(0);
    if (everyFrame)
        Hold();
}

void RestoringAction::OnUpdate(float /*deltaTime*/)
{
    if (widget)
        widget->setProperty(PropertyName(), Value());
}

void RestoringAction::OnExit()
{
    if (widget && resetOnExit)
        widget->setProperty(PropertyName(), original);
}

} // namespace Quillby::StateMachineExtentions
