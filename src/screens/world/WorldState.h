#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class AudioSource;
class RewardProgress;
class VideoDefinition;
class WorldController;
struct Profile;

/// The screen of one course, and the learning loop: show the map, launch what is tapped, record how it ended, show the
/// map again. The map and an item are never in memory together.
///
/// An item is played by a content state, which is made from the item's definition, records nothing, and raises one of:
///  - `OnBack` when the learner leaves early, or the item cannot be loaded;
///  - `OnComplete` when it is finished;
///  - `OnCompletedPlaylistContent`, if it has that event, when it is finished while a playlist is current.
class WorldState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = WorldStateArgs;

    using HierarchyBehaviour::HierarchyBehaviour;

    void Initialize(const Args& args);

protected:
    void OnDestroy() override;

private:
    using Lesson = std::shared_ptr<LessonDefinition>;
    using Item = std::shared_ptr<ContentDefinition>;

    void LoadWorld(bool shouldUseLatestUnlock);
    void UnloadWorld();

    Task<> HandleIsOnlineCheck(Lesson lesson, Item item);
    Task<> HandleContentClicked(Lesson lesson, Item item);
    Task<> CreateContentState(Item item, bool isLastInLesson);
    Task<> CreateVideoState(std::shared_ptr<VideoDefinition> video, bool isLastInLesson);
    template <class ContentState, class Definition>
    void Host(const std::shared_ptr<Definition>& definition, bool isLastInLesson);

    Task<> HandleContentClosed(Item content, bool wasCompleted, bool shouldUseLatestUnlock);
    Task<> HandlePlaylistContentComplete(Item content);
    Task<> HandleContentCompleted(const Item& content);
    void ShowRewardProgress(const RewardProgress& progress, const Item& content, bool shouldUseLatestUnlock);
    void ReturnAfterCompletion(const Item& content, bool shouldUseLatestUnlock);
    void ShowCertificateIfLast(const Item& content);

    Task<> HandleIntroVideoClicked();
    void Logout(AudioSource* audioChannel);
    void GoToParentsArea() const;

    std::shared_ptr<CourseDefinition> course;
    int worldStartPage = 0;
    std::shared_ptr<Profile> profile;
    QPointer<WorldController> worldController;
    QPointer<SceneObject> contentObject;
    /// Whether the content state has yet to report its end. It stays on screen a little longer, and is not heard again.
    bool isPlaying = false;
    /// Taps are ignored while the connection is checked for an earlier one.
    bool isLoadingContent = false;
    QPointer<Behaviour> subState;
};

} // namespace Quillby
