#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class FreePlayTabButton;
class FreePlayView;
struct Profile;

/// Replays the games, songs, books and rewards of some courses outside their maps, and records no progress. The shelves
/// make way for an item while it plays, and are then built again on the same tab at the same place.
class FreePlayState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = FreePlayStateArgs;
    using Tab = FreePlayTab;

    void Initialize(Args args);

private:
    using Item = std::shared_ptr<ContentDefinition>;

    void LoadFreePlay();
    void SwitchTab(FreePlayTabButton* button);
    Task<> HandleIsOnlineCheckAndLoadContent(Item item);
    Task<> OpenContent(Item item);
    /// Does nothing unless the item is a `Definition`.
    template <class ContentState, class Definition>
    void PlayAs(const Item& item);
    void HandleBack();

    std::vector<std::shared_ptr<CourseDefinition>> courses;
    Tab tab = Tab::Games;
    std::shared_ptr<Profile> profile;

    /// Both null while an item is opening or playing.
    FreePlayView* freePlayView = nullptr;
    FreePlayTabButton* currentActiveTab = nullptr;
    qreal scrollOffset = 0;
    QPointer<SceneObject> contentObject;
    bool isLoadingContent = false;
};

} // namespace Quillby
