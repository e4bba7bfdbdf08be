#pragma once

#include "toolkit/debugmenu/ButtonList.h"
#include "toolkit/debugmenu/actions/DebugMenuItemNode.h"

namespace Quillby {

/// The tree of actions that code registers by path, shown one folder at a time.
class DebugMenuActionsPage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString backCharacter MEMBER backCharacter)
    Q_PROPERTY(QString folderArrowCharacter MEMBER folderArrowCharacter)
    Q_PROPERTY(Quillby::ButtonList* buttonList MEMBER buttonList REQUIRED)

public:
    void Init(Callback<> hideDebugMenu);
    void AddButton(const QString& path, const Action& action, bool hideDebugMenuOnClick);
    /// Also removes the folders that this leaves empty.
    void RemoveButton(const QString& path);
    const DebugMenuItemNode& RootNode() const { return *rootNode; }

protected:
    void OnEnable() override { SetupPage(rootNode); }

private:
    /// Null when the path does not exist.
    DebugMenuItemNode::Ptr Find(const QString& path) const;
    void SetupPage(const DebugMenuItemNode::Ptr& node);
    void Open(const DebugMenuItemNode::Ptr& node);

    QString backCharacter = "←";
    QString folderArrowCharacter = "▶";
    ButtonList* buttonList = nullptr;
    Callback<> hideMenu;
    DebugMenuItemNode::Ptr rootNode = std::make_shared<DebugMenuItemNode>();
};

} // namespace Quillby
