#pragma once

#include "engine/scene/Behaviour.h"
#include "toolkit/localisation/LocalisedValue.h"

#include <optional>

namespace Quillby {

/// The base of the components that keep one key's value in their object, now and after every change of culture.
class AbstractLocalisedObject : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key REQUIRED)
    /// Put in place of "{0}", "{1}" and so on.
    Q_PROPERTY(QStringList formatParameters MEMBER formatParameters)

public:
    struct Option {
        LocalisedValue localisedValue;
        QStringList formatParameters;
    };

    using Behaviour::Behaviour;

    /// The key to show, chosen afresh for each refresh.
    virtual Option GetActiveOption() const { return {{key}, formatParameters}; }

protected:
    void Awake() override;
    /// `localisedString` is absent when the current table lacks the key.
    virtual void HandleLocaleChanged(const std::optional<QString>& localisedString) = 0;

private:
    void Refresh();
    QString Formatted(const QString& text, const QStringList& parameters) const;

    QString key;
    QStringList formatParameters;
};

} // namespace Quillby
