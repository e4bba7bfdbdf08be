/*
 * Keeps named, guarded pointers: a destroyed object leaves its entry in place with a null pointer.
 */
#include "toolkit/debugmenu/inspector/InspectorShelf.h"

#include "engine/base/Errors.h"
#include "toolkit/debugmenu/inspector/MemberDescriptor.h"

namespace Quillby {

void InspectorShelf::Add(QObject* obj, const QString& name)
{
    if (!obj)
        throw ArgumentNullException("obj");
    shelvedItems.append({name.isEmpty() ? (TypeNameOf(*obj) + ' ' + obj->objectName()).trimmed() : name, obj});
}

void InspectorShelf::Remove(const QObject* obj)
{
    // Drops each entry for the object, however often it was added; null drops those of destroyed
    // objects.
    shelvedItems.removeIf([obj](const InspectorShelfItem& item) { return item.object == obj; });
}

} // namespace Quillby
