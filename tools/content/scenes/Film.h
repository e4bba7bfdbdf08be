#pragma once

#include "scenes/Scene.h"

#include <QSize>

namespace Quillby {

/// A short animated video: shots in front of one backdrop, each as long as its clip, over music. A figure comes in on
/// its cue and stays for as long as the following shots show it too.
struct Film {
    struct Shot {
        /// Its marks are the cues.
        Artifact clip;
        std::vector<Figure> figures;
        /// Shown along the bottom, a word for each mark. May be empty.
        QStringList caption;
        /// Seconds of quiet after the clip.
        double hold = 0;
    };

    QString name;
    QSize size{960, 540};
    Scene backdrop;
    std::vector<Shot> shots;
    /// Seconds before the first shot's clip.
    double lead = 0.7;
    Artifact music;
    float musicGain = 0.16F;

    /// An H.264 MP4.
    Artifact Plan(Workshop& workshop) const;
};

} // namespace Quillby
