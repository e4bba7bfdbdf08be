/*
 * Builds and searches the tree one level at a time. Parents own their children and children point
 * back weakly, so no cycle keeps a removed branch alive.
 */
#include "toolkit/debugmenu/actions/DebugMenuItemNode.h"

#include "engine/base/Errors.h"

namespace Quillby {

DebugMenuItemNode::Ptr DebugMenuItemNode::GetChild(const QString& childName) const
{
    const auto child = std::ranges::find(children, childName, &DebugMenuItemNode::name);
    return child == children.end() ? nullptr : *child;
}

DebugMenuItemNode::Ptr DebugMenuItemNode::AddFolder(const QString& childName)
{
    if (ContainsChild(childName))
        throw InvalidOperationException("Cannot add with the name \"" + childName + "\", it already exists");
    const Ptr child = children.emplace_back(std::make_shared<DebugMenuItemNode>());
    child->name = childName;
    // Needs this node to be owned by a shared pointer already; otherwise the link would be empty.
    child->parent = weak_from_this();
    return child;
}

DebugMenuItemNode::Ptr DebugMenuItemNode::AddButton(const QString& childName, const Action& onClick,
                                                    bool hideDebugMenuOnClick)
{
    // Starts as a folder to share the duplicate check and the parent link, then becomes a button.
    const Ptr child = AddFolder(childName);
    child->type = NodeType::Button;
    child->action = onClick;
    child->hideOnClick = hideDebugMenuOnClick;
    return child;
}

void DebugMenuItemNode::RemoveChild(const QString& childName)
{
    // An unknown name gives null here, which matches no child, so nothing is erased and this
    // throws.
    if (std::erase(children, GetChild(childName)) == 0)
        throw InvalidOperationException("Cannot remove child " + childName + ", it does not exist");
}

} // namespace Quillby
