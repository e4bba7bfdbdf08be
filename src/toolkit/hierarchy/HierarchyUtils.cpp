/*
 * Backs the child-building templates with the parts that need no template parameter: short type
 * names, and the checks that throw for a missing template, a missing component or a child of
 * another parent.
 */
#include "toolkit/hierarchy/HierarchyUtils.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace Quillby::Utils {

QString SimpleName(const QMetaObject& type)
{
    // Takes the part after the last "::", so "Quillby::TextField" gives "TextField"; a name
    // without "::" comes back whole.
    return QString::fromLatin1(type.className()).section("::", -1);
}

void RejectInstance(SceneObject& instance, const Template& source, const QMetaObject& type)
{
    // Destruction waits for the end of the frame, so the instance is switched off first to keep it
    // from acting until then.
    instance.SetActive(false);
    Destroy(&instance);
    throw Exception(Format("The root of {} has no {}", source.url(), SimpleName(type)));
}

Template* RequireTemplate(const QString& path, const QMetaObject& type)
{
    if (Template* source = Resources::LoadTemplate(path))
        return source;
    throw Exception(Format("Could not find resource ({}) in {}", SimpleName(type), path));
}

void DestroyChild(QQuickItem* parent, const QObject* child)
{
    SceneObject* object = ObjectOf(child);
    if (!object)
        throw ArgumentNullException("child");
    // Without a parent, a child is made on the stage.
    const SceneObject* owner = ObjectOf(parent ? parent : Scene::Stage());
    if (object->Parent() != owner)
        throw ArgumentException(object->Name() + " is not a child transform of " + owner->Name());
    Destroy(object);
}

} // namespace Quillby::Utils
