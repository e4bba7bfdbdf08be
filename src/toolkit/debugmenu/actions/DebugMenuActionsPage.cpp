/*
 * Keeps a tree of actions addressed by slash-separated paths and shows one folder of it as a list
 * of buttons. Adding and removing both check the path through Find and change only the tree; the
 * list on screen is rebuilt by SetupPage, when the page is enabled or a folder is opened.
 */
#include "toolkit/debugmenu/actions/DebugMenuActionsPage.h"

#include "engine/base/Errors.h"

namespace Quillby {
namespace {

QStringList Parts(QString path)
{
    if (path.isEmpty())
        throw ArgumentNullException("path");
    return path.replace('\\', '/').split('/', Qt::SkipEmptyParts);
}

} // namespace

void DebugMenuActionsPage::Init(Callback<> hideDebugMenu)
{
    hideMenu = std::move(hideDebugMenu);
    // Starts from an empty tree, so buttons belong after this call.
    rootNode = std::make_shared<DebugMenuItemNode>();
}

void DebugMenuActionsPage::AddButton(const QString& path, const Action& action, bool hideDebugMenuOnClick)
{
    QStringList folders = Parts(path);
    if (!action)
        throw ArgumentNullException("action");
    // A path of slashes alone has no parts: Find then gives the root, and this throws before
    // takeLast meets an empty list.
    if (Find(path))
        throw InvalidOperationException("Cannot add button at " + path + ". A button/folder already exists!");
    const QString name = folders.takeLast();
    DebugMenuItemNode::Ptr node = rootNode;
    for (const QString& folder : std::as_const(folders))
        node = node->ContainsChild(folder) ? node->GetChild(folder) : node->AddFolder(folder);
    node->AddButton(name, action, hideDebugMenuOnClick);
}

void DebugMenuActionsPage::RemoveButton(const QString& path)
{
    DebugMenuItemNode::Ptr node = Find(path);
    if (!node)
        throw InvalidOperationException("Cannot remove the button " + path + ". It does not exist.");
    // Climbs while nodes are empty: with "a/b/c" as the sole entry, c, b and a go in turn and the
    // root stays. A folder that still has children is left alone.
    for (; node != rootNode && node->ChildCount() == 0; node = node->parent.lock())
        node->parent.lock()->RemoveChild(node->name);
}

DebugMenuItemNode::Ptr DebugMenuActionsPage::Find(const QString& path) const
{
    DebugMenuItemNode::Ptr node = rootNode;
    for (const QString& part : Parts(path))
        node = node ? node->GetChild(part) : nullptr;
    return node;
}

void DebugMenuActionsPage::SetupPage(const DebugMenuItemNode::Ptr& node)
{
    const auto addEntry = [this](const QString& text, const DebugMenuItemNode::Ptr& target) {
        buttonList->AddButton(text, {this, [this, target] { Open(target); }});
    };
    buttonList->Clear();
    // The root has no parent and so gets no Back entry.
    if (const DebugMenuItemNode::Ptr parent = node->parent.lock())
        addEntry(backCharacter + " Back", parent);
    for (const DebugMenuItemNode::Ptr& child : node->children)
        addEntry(child->IsFolder() ? child->name + ' ' + folderArrowCharacter : child->name, child);
}

void DebugMenuActionsPage::Open(const DebugMenuItemNode::Ptr& node)
{
    if (node->IsFolder())
        return SetupPage(node);
    node->action();
    if (node->hideOnClick)
        hideMenu();
}

} // namespace Quillby
