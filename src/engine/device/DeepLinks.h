#pragma once

#include "engine/async/Event.h"

#include <QString>

/// Links that lead into the app: the one it was launched with, and those that arrive while it runs.
namespace Quillby::DeepLinks {

/// Empty when the app was opened without a link.
QString LaunchUrl();
void SetLaunchUrl(const QString& url);

Event<QString>& OnActivated();
/// Raises OnActivated. The link also becomes the launch link, so that one that comes during start-up is not lost.
void Activate(const QString& url);

/// Asks the desktop to open links of this scheme with this program. A self-contained run registers nothing, and an
/// installed one leaves it to the desktop entry that was installed with it.
void RegisterScheme(const QString& scheme);

} // namespace Quillby::DeepLinks
