#pragma once

#include "engine/async/Event.h"

#include <QStringList>

namespace Quillby {

/// Hands links to the system's browser, mail client or telephone.
namespace UrlOpener {

/// Logs a warning, and raises OnNotOpened, when nothing on the device opens that kind of link. Where the desktop's
/// link opener has to find out first, that comes later, from the event loop, and never once the app is quitting.
void Open(const QString& url);

/// With the whole address that nothing opened, for the user to use it another way.
Event<const QString&>& OnNotOpened();

} // namespace UrlOpener

/// For as long as it lives, links are written down here instead of being opened.
class RecordingUrlOpener {
public:
    RecordingUrlOpener();
    ~RecordingUrlOpener();
    Q_DISABLE_COPY_MOVE(RecordingUrlOpener)

    QStringList urls;
    /// False plays a device on which nothing opens a link.
    bool opens = true;

private:
    RecordingUrlOpener* outer;
};

} // namespace Quillby
