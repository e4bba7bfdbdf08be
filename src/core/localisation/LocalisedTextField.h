#pragma once

#include "toolkit/forms/TextField.h"

namespace Quillby {

/// A form's text field whose placeholder is localised, once: `LocalisedTextField { fieldName: "email"; key: "..." }`.
class LocalisedTextField : public TextField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key REQUIRED)

protected:
    void Awake() override;

private:
    QString key;
};

} // namespace Quillby
