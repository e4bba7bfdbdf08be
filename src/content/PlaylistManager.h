#pragma once

#include <memory>

namespace Quillby {

class ContentDefinition;
class IPlayableContent;
class LessonDefinition;

/// The lesson, if any, whose items are being played one after another without a return to the map.
class PlaylistManager {
public:
    /// Null ends the playlist.
    void SetPlaylist(std::shared_ptr<LessonDefinition> lesson) { currentPlaylist = std::move(lesson); }
    const std::shared_ptr<LessonDefinition>& GetPlaylist() const { return currentPlaylist; }

    /// The item after `current`. When there is none, the playlist ends.
    std::shared_ptr<ContentDefinition> GetNextContent(const IPlayableContent& current);

private:
    std::shared_ptr<LessonDefinition> currentPlaylist;
};

} // namespace Quillby
