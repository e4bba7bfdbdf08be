#include "engine/device/UrlOpener.h"

#include "engine/base/Log.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace Quillby {

static RecordingUrlOpener* recorder = nullptr;

void UrlOpener::Open(const QString& url)
{
    if (recorder)
        recorder->urls.append(url);
    else if (const QUrl link(url); !QDesktopServices::openUrl(link))
        Log::Warning("Nothing on this device opens {}", link.toString(QUrl::RemoveQuery));
}

RecordingUrlOpener::RecordingUrlOpener() : outer(std::exchange(recorder, this)) {}

RecordingUrlOpener::~RecordingUrlOpener()
{
    recorder = outer;
}

} // namespace Quillby
