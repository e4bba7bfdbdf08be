#pragma once

// What the inspector draws for an object, and with which row templates.

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "toolkit/debugmenu/inspector/MemberDescriptor.h"
#include "toolkit/debugmenu/inspector/Selector.h"

namespace Quillby {

/// A row of a member's name and value. The value is read once.
class DataMemberBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* memberNameText MEMBER memberNameText REQUIRED)
    Q_PROPERTY(Quillby::Label* memberValueText MEMBER memberValueText REQUIRED)

public:
    void Init(const MemberDescriptor& member, const QObject& targetObject);

private:
    Label* memberNameText = nullptr;
    Label* memberValueText = nullptr;
};

class InspectorTemplates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* simpleDataMember MEMBER simpleDataMember REQUIRED)
    Q_PROPERTY(QQmlComponent* dividerTemplate MEMBER dividerTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* labelTemplate MEMBER labelTemplate REQUIRED)

public:
    Template* simpleDataMember = nullptr;
    Template* dividerTemplate = nullptr;
    Template* labelTemplate = nullptr;
};

/// Creates rows under the parent that it is given.
using IDrawInstruction = std::function<void(SceneObject* parent)>;

IDrawInstruction MemberDrawInstruction(Template* row, const MemberDescriptor& member, const QObject& targetObject);
IDrawInstruction SimpleDrawInstruction(Template* row);
IDrawInstruction LabelDrawInstruction(Template* row, const QString& text);

class InspectorConfig {
public:
    virtual ~InspectorConfig() = default;

    /// Picks the configuration for an object. The newest registration wins.
    static Selector<QObject, std::shared_ptr<InspectorConfig>>& ConfigSelector();
    /// Registers the built-in configurations; once for the process.
    static void Init(const InspectorTemplates& templates);

    /// Its properties, then its fields, less the deprecated ones.
    virtual QList<IDrawInstruction> GetDrawInstructions(const QObject& targetObject) const;

    bool includeFields = true;
    bool includeProperties = true;
    Selector<MemberDescriptor, Template*> templateSelector;
};

/// Draws each component of a scene object under its type's name.
class SceneObjectInspectorConfig : public InspectorConfig {
public:
    QList<IDrawInstruction> GetDrawInstructions(const QObject& targetObject) const override;

    Template* labelTemplate = nullptr;
    Template* dividerTemplate = nullptr;
};

} // namespace Quillby
