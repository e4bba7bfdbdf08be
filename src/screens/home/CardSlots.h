#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillby {

/// The objects of a home card that one platform shows.
class PlatformSlots : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// As QSysInfo::productType() names it: "android", "ios"...
    Q_PROPERTY(QString platform MEMBER platform)
    Q_PROPERTY(QQmlListProperty<Quillby::SceneObject> objects READ ObjectList)

public:
    QString platform;
    QList<SceneObject*> objects;

private:
    QQmlListProperty<SceneObject> ObjectList() { return {this, &objects}; }
};

/// The parts of a home card that differ between platforms. The template leaves them all hidden.
class CardSlots : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSlotSeperated MEMBER isSlotSeperated)
    Q_PROPERTY(QQmlListProperty<Quillby::PlatformSlots> platformSlots READ PlatformSlotList)
    Q_PROPERTY(QQmlListProperty<Quillby::SceneObject> defaultSlots READ DefaultSlotList)

public:
    /// Shows the objects of that platform's first entry, or else the default ones.
    void ShowFor(const QString& platform) const
    {
        if (!isSlotSeperated)
            return;
        const auto entry = std::ranges::find(platformSlots, platform, &PlatformSlots::platform);
        for (SceneObject* object : entry != platformSlots.end() ? (*entry)->objects : defaultSlots)
            object->SetActive(true);
    }

private:
    QQmlListProperty<PlatformSlots> PlatformSlotList() { return {this, &platformSlots}; }
    QQmlListProperty<SceneObject> DefaultSlotList() { return {this, &defaultSlots}; }

    bool isSlotSeperated = false;
    QList<PlatformSlots*> platformSlots;
    QList<SceneObject*> defaultSlots;
};

} // namespace Quillby
