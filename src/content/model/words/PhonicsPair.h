#pragma once

#include "engine/audio/AudioClip.h"

#include <QString>

namespace Quillby {

class AssetFields;

/// Some letters and how they sound: a whole word or one part of it.
struct PhonicsPair {
    QString letters;
    AudioClip audioClip;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
