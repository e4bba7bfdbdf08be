#pragma once

#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

/// The word search: `wordCount` of `words` are hidden. The letters of `incorrectWords` fill the other cells; without
/// any, the whole alphabet does.
class WordSearchActivityConfig : public DistractorActivityConfig {};

} // namespace Quillby
