#pragma once

// The action through which a wrong answer reaches the learner's profile and the server.

#include "activities/framework/AbstractActivity.h"

namespace Quillby::StateMachineExtentions {

/// Does nothing for a word that the activity does not teach, and does not wait for the upload.
class SaveIncorrectWord : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::AbstractActivity* sceneObject MEMBER sceneObject)
    Q_PROPERTY(QString wordVariable MEMBER wordVariable)

    void OnEnter() override;

    QPointer<AbstractActivity> sceneObject;
    QString wordVariable;
};

} // namespace Quillby::StateMachineExtentions
