#pragma once

#include "engine/audio/SampleStream.h"

#include <QImage>
#include <QUrl>

#include <memory>

namespace Quillby {

/// An open video file. The decoders bring a hundred shared libraries with them, so they live in a plugin that is
/// loaded with the first video.
class VideoDecoder {
public:
    /// What the plugin exports, under the name ENTRY_POINT. It gives null and sets `error` for a file it cannot play.
    using EntryPoint = VideoDecoder*(const QString& path, QString& error);
    static constexpr auto ENTRY_POINT = "QuillbyOpenVideo";

    /// Takes a file on disk or in a bundle. Null, with the reason in `error`, when it cannot be played.
    static std::unique_ptr<VideoDecoder> Open(const QUrl& url, QString& error);
    virtual ~VideoDecoder() = default;

    virtual int FrameCount() const = 0;
    virtual double FrameRate() const = 0;

    /// Exactly that frame, in any order; the next one is the quickest. Null where the file is damaged.
    virtual QImage Picture(int frame) = 0;
    /// The sound track, which is read independently of the pictures. Null when there is none.
    virtual std::unique_ptr<SampleStream> OpenSound() const = 0;
};

} // namespace Quillby
