#pragma once

#include "base/FileTree.h"
#include "media/Studio.h"

namespace Quillby {

/// Plans the media that ship inside the app: Fonts, Icons, Pictures, Sounds, Music, Voice and the NOTICES file.
FileTree PlanBuiltInMedia(Studio& studio);

} // namespace Quillby
