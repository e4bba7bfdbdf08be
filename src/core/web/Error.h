#pragma once

#include <QString>

namespace Quillby {

struct ErrorSource {
    QString pointer; ///< The offending part of the request, such as "/data/attributes/email"; may be empty.
};

/// One member of the "errors" of a failed reply.
struct Error {
    QString status;
    ErrorSource source;
    QString title;
    QString detail;
    QString code;
};

} // namespace Quillby
