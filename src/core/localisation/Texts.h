#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quillby {

/// Gives templates the texts by name, for any property: `text: Texts.get("LoginView.SubmitButton")`.
class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Loads the tables unless start-up has, so that a template made without the app has its texts too.
    explicit Texts(QObject* parent = nullptr);

    /// A missing text is logged, and is empty.
    Q_INVOKABLE QString get(const QString& name) const;
};

} // namespace Quillby
