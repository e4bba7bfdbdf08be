#pragma once

// The two lists of the information page.

#include "engine/ui/Label.h"
#include "toolkit/debugmenu/info/InfoManifests.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// A row of a title and a value.
class InfoElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Quillby::Label* value MEMBER value REQUIRED)

public:
    Label* Title() const { return title; }
    Label* Value() const { return value; }

private:
    Label* title = nullptr;
    Label* value = nullptr;
};

/// Builds its rows when it is first shown.
class AbstractInfoSubPage : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quillby::SceneObject* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* elementTemplate MEMBER elementTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* seperator MEMBER seperator)

public:
    /// Gathers the facts. It happens by itself when they are first needed.
    virtual void Initialize() = 0;
    /// An empty value leaves the template's own text.
    void AddElement(const QString& title, const QString& value);

protected:
    virtual QList<InfoFact> Facts() = 0;
    void Start() override;

private:
    SceneObject* container = nullptr;
    Template* elementTemplate = nullptr;
    Template* seperator = nullptr;
};

class CloudBuildInfoPage : public AbstractInfoSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override;
    const CloudBuildManifest& BuildManifest();

protected:
    QList<InfoFact> Facts() override { return BuildManifest().Facts(); }

private:
    std::optional<CloudBuildManifest> manifest;
};

class DeviceInfoPage : public AbstractInfoSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override;
    const DeviceInfoManifest& Manifest();

protected:
    QList<InfoFact> Facts() override { return Manifest().Facts(); }

private:
    std::optional<DeviceInfoManifest> manifest;
};

} // namespace Quillby
