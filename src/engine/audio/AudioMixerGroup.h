#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quillby {

/// One volume control over all the sources that name it as their output.
class AudioMixerGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float volume READ Volume WRITE SetVolume NOTIFY volumeChanged)

public:
    using QObject::QObject;

    float Volume() const { return volume; }
    void SetVolume(float value)
    {
        volume = value;
        Q_EMIT volumeChanged();
    }

Q_SIGNALS:
    void volumeChanged();

private:
    float volume = 1;
};

} // namespace Quillby
