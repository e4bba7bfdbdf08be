#pragma once

#include "media/Synthesiser.h"

#include <optional>

/// Finds where known words are said in a recording, with an offline speech recogniser that may hear only those words
/// in that order.
namespace Quillby::Aligner {

/// The start of each word in seconds, or nothing when the words cannot be found in the sound. A word that the
/// recogniser's dictionary lacks is heard as its token's phones, or else as the synthetic voice says it.
std::optional<std::vector<float>> WordStarts(const Samples& recording, const std::vector<Synthesiser::Token>& words);

} // namespace Quillby::Aligner
