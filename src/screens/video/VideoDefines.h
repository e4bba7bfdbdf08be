/*
 * Gives the resource path from which VideoPlayerState creates its view.
 */
#pragma once

#include <QString>

namespace Quillby::VideoDefines::Resources {

inline const QString BASE = "Video/";
inline const QString VIDEO_PLAYER_VIEW = BASE + "VideoPlayerView";

} // namespace Quillby::VideoDefines::Resources
