/*
 * Lists the stored fields of a pair: its letters and their sound.
 */
#include "content/model/words/PhonicsPair.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void PhonicsPair::Describe(AssetFields& fields)
{
    fields("letters", letters);
    fields("audioClip", audioClip);
}

} // namespace Quillby
