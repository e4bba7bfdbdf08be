/*
 * Loads the video plugin, relative to the application's own directory, and has it open the clip.
 */
#include "engine/video/VideoDecoder.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QQmlFile>

namespace Quillby {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const QUrl& url, QString& error)
{
    QLibrary plugin(QCoreApplication::applicationDirPath() + "/../lib/quillby/libquillby_video.so");
    auto* open = reinterpret_cast<EntryPoint*>(plugin.resolve(ENTRY_POINT));
    if (!open) {
        error = plugin.errorString();
        return nullptr;
    }
    // The plugin stays loaded when the QLibrary goes out of scope, so the decoder's code remains
    // valid.
    return std::unique_ptr<VideoDecoder>(open(QQmlFile::urlToLocalFileOrQrc(url), error));
}

} // namespace Quillby
