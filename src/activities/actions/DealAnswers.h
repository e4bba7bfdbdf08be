#pragma once

// The action that lays a round's options out on a scene's answers.

#include "engine/machine/MachineAction.h"

namespace Quillby::StateMachineExtentions {

/// Gives each answer the `text`, `clip`, `sprite` and `index` of one option, and its `place`. Answers that are left
/// over are hidden. Options that are left over are dropped, but never the one whose text is `wanted`. It stores the
/// answers in use, and raises `empty` when there are none.
class DealAnswers : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant answers MEMBER answers)
    Q_PROPERTY(QVariant texts MEMBER texts)
    Q_PROPERTY(QVariant clips MEMBER clips)
    Q_PROPERTY(QVariant sprites MEMBER sprites)
    Q_PROPERTY(QString wanted MEMBER wanted)
    Q_PROPERTY(bool shuffle MEMBER shuffle)
    Q_PROPERTY(QString storeResult MEMBER storeResult)
    Q_PROPERTY(QString empty MEMBER empty)

    void OnEnter() override;
    QList<int> ChooseOptions(qsizetype room) const;

    QVariant answers;
    QVariant texts;
    QVariant clips;
    QVariant sprites;
    QString wanted;
    bool shuffle = false;
    QString storeResult;
    QString empty;
};

} // namespace Quillby::StateMachineExtentions
