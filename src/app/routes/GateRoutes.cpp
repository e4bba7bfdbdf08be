/*
 * Creates the parents' gate under the given parent and returns it with its two outcomes,
 * acceptance before denial.
 */
#include "app/routes/Routing.h"
#include "screens/gate/ParentsGateController.h"

namespace Quillby {

Router::Interlude Router::CreateParentsGate(SceneObject* parent)
{
    auto* gate = SceneObjectExtensions::CreateChild<ParentsGateController>(parent);
    return {gate, &gate->OnAccepted, &gate->OnDenied};
}

} // namespace Quillby
