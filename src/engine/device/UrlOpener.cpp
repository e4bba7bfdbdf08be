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
    const QUrl link(url);
    if (recorder ? recorder->opens : QDesktopServices::openUrl(link))
        return;
    const QString address = link.toString(QUrl::RemoveQuery);
    Log::Warning("Nothing on this device opens {}", address);
    OnNotOpened().Raise(address);
}

Event<const QString&>& UrlOpener::OnNotOpened()
{
    static Event<const QString&> event;
    return event;
}

RecordingUrlOpener::RecordingUrlOpener() : outer(std::exchange(recorder, this)) {}

RecordingUrlOpener::~RecordingUrlOpener()
{
    recorder = outer;
}

} // namespace Quillby
