/*
 * Decides which rows describe an object, in two stages: a config picked through ConfigSelector
 * lists draw instructions, and each instruction later clones its template under a given parent.
 * Because they run later, member instructions hold their own copy of the descriptor and a guarded
 * pointer to the target. Init must register the built-in configs before an object is looked up.
 */
#include "toolkit/debugmenu/inspector/InspectorConfig.h"

#include "toolkit/hierarchy/HierarchyUtils.h"

namespace Quillby {

void DataMemberBehaviour::Init(const MemberDescriptor& member, const QObject& targetObject)
{
    memberNameText->SetText(member.name);
    // A getter that throws has its message shown as the value, so one failing member does not stop
    // the other rows.
    try {
        memberValueText->SetText(member.Read(targetObject));
    } catch (const std::exception& failure) {
        memberValueText->SetText(failure.what());
    }
}

IDrawInstruction MemberDrawInstruction(Template* row, const MemberDescriptor& member, const QObject& targetObject)
{
    return [row, member, target = QPointer(&targetObject)](SceneObject* parent) {
        // The object may have been destroyed since the instruction was made; then no row is drawn.
        if (target)
            Utils::CloneComponent<DataMemberBehaviour>(row, parent)->Init(member, *target);
    };
}

IDrawInstruction SimpleDrawInstruction(Template* row)
{
    return [row](SceneObject* parent) { Utils::CloneSceneObject(row, parent); };
}

IDrawInstruction LabelDrawInstruction(Template* row, const QString& text)
{
    return [row, text](SceneObject* parent) {
        Utils::CloneSceneObject(row, parent)->GetComponentInChildren<Label>(true)->SetText(text);
    };
}

Selector<QObject, std::shared_ptr<InspectorConfig>>& InspectorConfig::ConfigSelector()
{
    static Selector<QObject, std::shared_ptr<InspectorConfig>> selector;
    return selector;
}

void InspectorConfig::Init(const InspectorTemplates& templates)
{
    const auto forAnything = std::make_shared<InspectorConfig>();
    forAnything->templateSelector.AddMatcher([](const MemberDescriptor&) { return true; }, templates.simpleDataMember);
    ConfigSelector().AddMatcher([](const QObject&) { return true; }, forAnything);

    // Must be registered second: a scene object matches both tests and the newer match wins, so
    // the reverse order would list its plain members instead of its components.
    const auto forSceneObjects = std::make_shared<SceneObjectInspectorConfig>();
    forSceneObjects->dividerTemplate = templates.dividerTemplate;
    forSceneObjects->labelTemplate = templates.labelTemplate;
    forSceneObjects->templateSelector = forAnything->templateSelector;
    ConfigSelector().AddMatcher(
        [](const QObject& object) { return qobject_cast<const SceneObject*>(&object) != nullptr; }, forSceneObjects);
}

QList<IDrawInstruction> InspectorConfig::GetDrawInstructions(const QObject& targetObject) const
{
    const QList<MemberDescriptor> members = MemberDescriptor::Of(targetObject);
    QList<IDrawInstruction> instructions;
    // One pass for each kind groups the rows, and keeps the order of the descriptors within a
    // kind.
    const auto draw = [&](MemberDescriptor::Kind kind) {
        for (const MemberDescriptor& member : members) {
            if (member.kind == kind && !member.isDeprecated)
                instructions << MemberDrawInstruction(templateSelector.Select(member), member, targetObject);
        }
    };
    if (includeProperties)
        draw(MemberDescriptor::Kind::Property);
    if (includeFields)
        draw(MemberDescriptor::Kind::Field);
    return instructions;
}

QList<IDrawInstruction> SceneObjectInspectorConfig::GetDrawInstructions(const QObject& targetObject) const
{
    QList<IDrawInstruction> instructions;
    for (const QObject* component : ObjectOf(&targetObject)->Components()) {
        // The qualified call runs the base version for the component's own members; a virtual call
        // would come back into this override.
        instructions << SimpleDrawInstruction(dividerTemplate)
                     << LabelDrawInstruction(labelTemplate, TypeNameOf(*component))
                     << InspectorConfig::GetDrawInstructions(*component);
    }
    return instructions;
}

} // namespace Quillby
