#pragma once

#include "base/Workshop.h"
#include "base/YamlNode.h"
#include "media/Samples.h"

/// Plans music and sound effects from ABC notation and synthesiser settings.
namespace Quillby::Band {

/// A tune from an .abc file as a seamless loop. The tune states its M: and Q:1/4= and is written without repeat signs.
Artifact Loop(Workshop& workshop, const QString& abcFile);

/// An effect from an entry of effects.yaml: one layer or a list of them.
Artifact Effect(Workshop& workshop, const QString& name, const YamlNode& layers);

/// Plays a whole ABC tune, leaving scratch files next to the path. For use inside a job.
Samples Play(const QString& abc, const QString& scratchPath);

} // namespace Quillby::Band
