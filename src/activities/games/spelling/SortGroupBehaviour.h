#pragma once

#include "activities/games/spelling/SortWordBehaviour.h"
#include "activities/glue/IdleWiggler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"

#include <QQmlComponent>

namespace Quillby {

struct SortGroup;

/// A bin of the group-sorting game: a title, perhaps a short value beside it, and the words that it has been given.
class SortGroupBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)
    /// Stretched between horizontal anchors.
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Quillby::Label* value MEMBER value REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* valueBackground MEMBER valueBackground REQUIRED)
    Q_PROPERTY(Quillby::Picture* titleImage MEMBER titleImage REQUIRED)
    Q_PROPERTY(QUrl defaultSprite MEMBER defaultSprite REQUIRED)
    Q_PROPERTY(QUrl correctSprite MEMBER correctSprite REQUIRED)
    Q_PROPERTY(QUrl incorrectSprite MEMBER incorrectSprite REQUIRED)
    /// Carries a SortWordBehaviour. The chips are made in `wordParent`.
    Q_PROPERTY(QQmlComponent* wordTemplate MEMBER wordTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* wordParent MEMBER wordParent REQUIRED)
    Q_PROPERTY(Quillby::IdleWiggler* idleWiggler MEMBER idleWiggler REQUIRED)

public:
    const QString& Group() const { return group; }
    IdleWiggler* GetIdleWiggler() const { return idleWiggler; }

    /// Empties the bin, labels it and shows it.
    void SetSortGroup(const SortGroup& sortGroup);
    /// A word that is there already is not added again.
    void AddWord(const QString& word);

    void SetDefaultSprite() { titleImage->SetSprite(defaultSprite); }
    void SetCorrectSprite() { titleImage->SetSprite(correctSprite); }
    void SetIncorrectSprite() { titleImage->SetSprite(incorrectSprite); }

    Event<SortGroupBehaviour*> OnGroupClicked;

protected:
    void Awake() override;

private:
    void SetupVisualLayout(const QString& valueText);

    QString group;
    Button* button = nullptr;
    Label* title = nullptr;
    Label* value = nullptr;
    SceneObject* valueBackground = nullptr;
    Picture* titleImage = nullptr;
    Sprite defaultSprite;
    Sprite correctSprite;
    Sprite incorrectSprite;
    QQmlComponent* wordTemplate = nullptr;
    QQuickItem* wordParent = nullptr;
    IdleWiggler* idleWiggler = nullptr;
    QList<QPointer<SortWordBehaviour>> sortedWords;
};

} // namespace Quillby
