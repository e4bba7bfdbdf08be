#pragma once

#include <QStringList>

namespace Quillby {

/// Hands links to the system's browser, mail client or telephone.
namespace UrlOpener {

/// Logs a warning when nothing on the device opens that kind of link.
void Open(const QString& url);

} // namespace UrlOpener

/// For as long as it lives, links are written down here instead of being opened.
class RecordingUrlOpener {
public:
    RecordingUrlOpener();
    ~RecordingUrlOpener();
    Q_DISABLE_COPY_MOVE(RecordingUrlOpener)

    QStringList urls;

private:
    RecordingUrlOpener* outer;
};

} // namespace Quillby
