#pragma once

#include "engine/base/Types.h"

#include <memory>
#include <vector>

namespace Quillby {

enum class NodeType { Button = 0, Folder = 1 };

/// A folder or a button of the debug menu's actions. Shared, because a button on screen may outlive its place in the
/// tree.
struct DebugMenuItemNode : std::enable_shared_from_this<DebugMenuItemNode> {
    using Ptr = std::shared_ptr<DebugMenuItemNode>;

    bool IsFolder() const { return type == NodeType::Folder; }
    bool IsButton() const { return type == NodeType::Button; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    bool ContainsChild(const QString& childName) const { return GetChild(childName) != nullptr; }
    /// Null when there is none.
    Ptr GetChild(const QString& childName) const;

    // These throw when the name is taken, or unknown.
    Ptr AddFolder(const QString& childName);
    Ptr AddButton(const QString& childName, const Action& onClick, bool hideDebugMenuOnClick);
    void RemoveChild(const QString& childName);

    NodeType type = NodeType::Folder;
    QString name;
    std::weak_ptr<DebugMenuItemNode> parent;
    Action action;
    bool hideOnClick = false;
    /// In order of addition.
    std::vector<Ptr> children;
};

} // namespace Quillby
