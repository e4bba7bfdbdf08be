#pragma once

#include <QString>

namespace Quillby {

/// A key as a template names it: "LoginView.SubmitButton".
struct LocalisedValue {
    QString name;

    qint32 LocalisationKey() const;
    /// The text in the current culture, or a notice that there is none.
    QString StringValue() const;
};

} // namespace Quillby
