/*
 * Reports an identifier that no content list defines, building the whole message from that
 * identifier.
 */
#pragma once

#include "engine/base/Errors.h"

namespace Quillby {

class UnknownContentException : public Exception {
public:
    explicit UnknownContentException(const QString& identifier)
        : Exception("Content (" + identifier + ") is not defined in a content IdentifierList.")
    {
    }
};

} // namespace Quillby
