#pragma once

#include "content/model/activities/ActivityType.h"
#include "engine/assets/EnumNames.h"
#include "engine/scene/SceneObject.h"

#include <QQmlComponent>

namespace Quillby {

/// One of the games that a multi-game can play: its template, and the props that are shown while it runs.
class MultiActivityListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* abstractActivity MEMBER abstractActivity)
    /// The name of the ActivityType member.
    Q_PROPERTY(QString activityType MEMBER activityType)
    Q_PROPERTY(QQmlListProperty<Quillby::SceneObject> activityProps READ PropList)

public:
    using QObject::QObject;

    QQmlComponent* AbstractActivity() const { return abstractActivity; }
    Quillby::ActivityType ActivityType() const
    {
        return ParseEnum<Quillby::ActivityType>(activityType).value_or(Quillby::ActivityType::None);
    }
    const QList<SceneObject*>& ActivityProps() const { return activityProps; }

private:
    QQmlListProperty<SceneObject> PropList() { return {this, &activityProps}; }

    QPointer<QQmlComponent> abstractActivity;
    QString activityType;
    QList<SceneObject*> activityProps;
};

} // namespace Quillby
