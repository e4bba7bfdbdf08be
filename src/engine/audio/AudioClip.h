#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Quillby {

/// Names a sound file, on disk or in a mounted bundle. It holds no samples, so it is cheap to copy and keep.
/// A template sets a property of this type with a url.
class AudioClip {
    Q_GADGET
    QML_VALUE_TYPE(audioClip)
    Q_PROPERTY(QUrl url READ Url CONSTANT)
    Q_PROPERTY(float length READ Length CONSTANT)

public:
    AudioClip() = default;
    AudioClip(QUrl url) : url(std::move(url)) {} // NOLINT(google-explicit-constructor): a clip is its url

    const QUrl& Url() const { return url; }
    bool IsEmpty() const { return url.isEmpty(); }
    explicit operator bool() const { return !IsEmpty(); }

    /// The file's name without folder and extension.
    QString Name() const;
    /// In seconds; 0 when the clip is empty or cannot be read.
    float Length() const;

    bool operator==(const AudioClip& other) const { return url == other.url; }

private:
    QUrl url;
};

inline size_t qHash(const AudioClip& clip, size_t seed = 0)
{
    return qHash(clip.Url(), seed);
}

} // namespace Quillby
