/*
 * Names the reel game's asset fields: the base activity's first, then the reel size, the success
 * audio and the two extra word lists.
 */
#include "content/model/activities/WordTumblerActivityConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void WordTumblerActivityConfig::Describe(AssetFields& fields)
{
    ActivityConfig::Describe(fields);
    fields("numberOfWordsInTumbler", numberOfWordsInTumbler);
    fields("correctAudio", correctAudio);
    fields("incorrectWords", incorrectWords);
    fields("unfitWords", unfitWords);
}

} // namespace Quillby
