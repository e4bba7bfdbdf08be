#pragma once

#include "core/localisation/LocalisedRichText.h"

#include <QQmlListProperty>

namespace Quillby {

/// Another wording for one kind of user.
class LocalisedOption : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalisedOptionType type MEMBER type)
    Q_PROPERTY(QString key MEMBER key REQUIRED)
    Q_PROPERTY(QStringList formatParameters MEMBER formatParameters)

public:
    enum class LocalisedOptionType { DEFAULT, SCHOOL };
    Q_ENUM(LocalisedOptionType)

    LocalisedOptionType type = LocalisedOptionType::DEFAULT;
    QString key;
    QStringList formatParameters;
};

/// Shows the first override that fits the account, or else its own key. A change of account does not refresh it.
///
///     LocalisedOptionsRichText {
///         key: "LoadingErrorModal.Body"
///         overrideOptions: LocalisedOption { type: LocalisedOption.SCHOOL; key: "SchoolLoadingErrorModal.Body" }
///     }
class LocalisedOptionsRichText : public LocalisedRichText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quillby::LocalisedOption> overrideOptions READ OverrideOptionList)

public:
    Option GetActiveOption() const override;

private:
    QQmlListProperty<LocalisedOption> OverrideOptionList() { return {this, &overrideOptions}; }

    QList<LocalisedOption*> overrideOptions;
};

} // namespace Quillby
