#pragma once

#include "toolkit/audio/AudioConfig.h"

#include <QHash>
#include <QQmlListProperty>

namespace Quillby {

/// One step of a sequence: a config, which of its clips, and the pause before it.
class SequenceAudioConfigEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::AudioConfig* audioConfig MEMBER audioConfig)
    Q_PROPERTY(AudioClipIndexType clipMode MEMBER clipMode)
    Q_PROPERTY(int clipIndexConstant MEMBER clipIndexConstant)
    Q_PROPERTY(QString clipIndexParameter MEMBER clipIndexParameter)
    Q_PROPERTY(float preClipDelay MEMBER preClipDelay)

public:
    enum AudioClipIndexType { Random, Constant, Parameter };
    Q_ENUM(AudioClipIndexType)

    using QObject::QObject;

    QPointer<AudioConfig> audioConfig;
    AudioClipIndexType clipMode = Random;
    int clipIndexConstant = 0;
    QString clipIndexParameter;
    float preClipDelay = 0;
};

/// Configs that play one after another, such as the parts of a sentence with a word chosen by a parameter.
class AudioConfigSequence : public AbstractAudioConfig {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quillby::SequenceAudioConfigEntry> entries READ Entries)
    Q_CLASSINFO("DefaultProperty", "entries")

public:
    explicit AudioConfigSequence(QObject* parent = nullptr) : AbstractAudioConfig(parent) {}

    QList<QPointer<AudioConfig>> AudioConfigs() const;
    int Count() const { return static_cast<int>(entries.size()); }

    /// Chooses the clip of the entries that name this parameter.
    void SetParameter(const QString& key, int value);

    /// Null outside the entries, where the clip index is RANDOM_CLIP and the delay 0.
    const SequenceAudioConfigEntry* GetEntry(int index) const { return entries.value(index); }
    int GetClipIndex(int index) const;
    float GetClipDelay(int index) const;

private:
    QQmlListProperty<SequenceAudioConfigEntry> Entries() { return {this, &entries}; }

    QList<SequenceAudioConfigEntry*> entries;
    QHash<QString, int> clipIndexParameters;
};

} // namespace Quillby
