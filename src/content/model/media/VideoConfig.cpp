/*
 * Lists the stored fields of a video's payload: its name and clip.
 */
#include "content/model/media/VideoConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void VideoConfig::Describe(AssetFields& fields)
{
    fields("name", name);
    fields("videoClip", videoClip);
}

} // namespace Quillby
