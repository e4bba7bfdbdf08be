#pragma once

#include "base/Workshop.h"
#include "media/Script.h"

namespace Quillby {

/// Plans spoken clips. A recording at <recordings>/<clip name>.wav or .flac replaces the synthetic voice.
class Narrator {
public:
    struct Manner {
        double stretch = 1.05;
        /// Silence is added in front until the clip is this long.
        double leastSeconds = 0;
        /// A pitch in hertz for the whole clip, or none for the voice's own rise and fall.
        std::optional<double> hertz;
        Synthesiser::Timing timing;
    };

    Narrator(Workshop& workshop, const QString& recordings);

    /// The clip's marks are the starts of its words.
    Artifact Say(const QString& name, const Script& script, Manner manner);
    Artifact Say(const QString& name, const Script& script) { return Say(name, script, {}); }

private:
    Workshop& workshop;
    QHash<QString, QString> recordingsByName;
};

} // namespace Quillby
