/*
 * Looks a path up among the built-in resources by a fixed list of file extensions, logging a path
 * that matches none.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Quillby {

QUrl Assets::url(const QString& path) const
{
    if (path.isEmpty())
        return {};
    QUrl found = Resources::Find(path, {"svg", "png", "jpg", "ogg", "wav", "flac", "mp4"});
    if (found.isEmpty())
        Log::Error("Could not find resource {}", path);
    return found;
}

} // namespace Quillby
