#pragma once

#include "toolkit/debugmenu/AbstractDebugMenuTabPage.h"
#include "toolkit/debugmenu/DebugMenuSummoner.h"
#include "toolkit/debugmenu/actions/DebugMenuActionsPage.h"

namespace Quillby {

/// The developer's overlay: a tree of actions and a row of tab pages. Placed once, and hidden until summoned.
class DebugMenu : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* rootObject MEMBER rootObject REQUIRED)
    Q_PROPERTY(Quillby::Button* closeButton MEMBER closeButton REQUIRED)
    /// Makes the tabs from its template.
    Q_PROPERTY(Quillby::ButtonList* tabList MEMBER tabList REQUIRED)
    Q_PROPERTY(Quillby::DebugMenuActionsPage* actionsPage MEMBER actionsPage REQUIRED)
    Q_PROPERTY(QQmlListProperty<Quillby::AbstractDebugMenuTabPage> pages READ PageList)

public:
    static constexpr auto TEMPLATE = "DebugMenu/DebugMenuView";

    /// Throws when no menu has been placed.
    static DebugMenu& Instance();

    void Show();
    void Hide();
    void AddSummoner(IDebugMenuSummoner* summoner);
    void RemoveSummoner(IDebugMenuSummoner* summoner);
    /// `path` is the button's folders and name, separated by slashes.
    void AddButton(const QString& path, const Action& action, bool hideDebugMenuOnClick = true);
    void RemoveButton(const QString& path);

    template <class T>
    T* GetPage() const
    {
        for (AbstractDebugMenuTabPage* page : pages) {
            if (auto* match = qobject_cast<T*>(page))
                return match;
        }
        return nullptr;
    }

    Event<> OnShow;
    Event<> OnHide;

protected:
    void Awake() override;
    void Start() override;

private:
    QQmlListProperty<AbstractDebugMenuTabPage> PageList() { return {this, &pages}; }
    /// Shows that page alone; none for null.
    void OpenPage(const AbstractDebugMenuTabPage* opened);

    static inline QPointer<DebugMenu> instance;
    SceneObject* rootObject = nullptr;
    Button* closeButton = nullptr;
    ButtonList* tabList = nullptr;
    DebugMenuActionsPage* actionsPage = nullptr;
    QList<AbstractDebugMenuTabPage*> pages;
};

} // namespace Quillby
