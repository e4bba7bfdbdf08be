/*
 * Keeps the list of animations to be updated in each frame. Add and Remove may be called from
 * inside an update, so a removal during Run only marks the entry as dead, and Run erases the
 * marked entries once its pass is over.
 */
#include "toolkit/tween/AnimationDrivers.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "toolkit/tween/TimedAnimation.h"

namespace Quillby {

void UpdateList::Add(const UpdateFunction& function)
{
    // An entry removed earlier in the same run is still listed as dead; adding it again revives it
    // instead of throwing.
    const auto entry = std::ranges::find(updateFunctions, function, &Entry::function);
    if (entry == updateFunctions.end())
        updateFunctions.push_back({function});
    else if (!std::exchange(entry->isDead, false))
        throw Exception("Cannot add the given function. It is already in the list");
}

void UpdateList::Remove(const UpdateFunction& function)
{
    const auto entry = std::ranges::find(updateFunctions, function, &Entry::function);
    if (entry == updateFunctions.end())
        throw Exception("Cannot remove the given function. It was not found in the list");
    if (isUpdating)
        entry->isDead = true;
    else
        updateFunctions.erase(entry);
}

bool UpdateList::Contains(const UpdateFunction& function) const
{
    const auto entry = std::ranges::find(updateFunctions, function, &Entry::function);
    return entry != updateFunctions.end() && !entry->isDead;
}

void UpdateList::Run(float deltaTime)
{
    isUpdating = true;
    // Counting down from the starting size never reaches entries appended meanwhile, and an index
    // stays good when the vector reallocates.
    for (size_t i = updateFunctions.size(); i-- > 0;) {
        if (!updateFunctions[i].isDead)
            Guarded([&] { updateFunctions[i].function->Update(deltaTime); });
    }
    isUpdating = false;
    std::erase_if(updateFunctions, [](const Entry& entry) { return entry.isDead; });
}

} // namespace Quillby
