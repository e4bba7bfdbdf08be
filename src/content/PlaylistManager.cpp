/*
 * Steps through the lesson's items by identifier and forgets the lesson once no successor exists.
 */
#include "content/PlaylistManager.h"

#include "content/model/catalogue/LessonDefinition.h"

#include <algorithm>

namespace Quillby {

std::shared_ptr<ContentDefinition> PlaylistManager::GetNextContent(const IPlayableContent& current)
{
    if (currentPlaylist) {
        const ContentList& items = currentPlaylist->orderedPlayableContent;
        auto item = std::ranges::find(items, current.Identifier(), &ContentDefinition::identifier);
        // An unknown item is never advanced past the end; it ends the playlist just as the last
        // one does.
        if (item != items.end() && ++item != items.end())
            return *item;
    }
    currentPlaylist.reset();
    return nullptr;
}

} // namespace Quillby
