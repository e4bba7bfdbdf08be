/*
 * Asks the activity for the record of a missed word and, if there is one, hands it over to be
 * logged.
 */
#include "activities/actions/SaveIncorrectWord.h"

#include "core/tasks/ProgressTasks.h"

namespace Quillby::StateMachineExtentions {

void SaveIncorrectWord::OnEnter()
{
    if (auto record = sceneObject ? sceneObject->GetIncorrectWord(wordVariable) : nullptr)
        LogIncorrectWordTask::Execute(std::move(record));
}

} // namespace Quillby::StateMachineExtentions
