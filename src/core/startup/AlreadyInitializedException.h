#pragma once

#include "engine/base/Errors.h"

namespace Quillby {

/// Thrown by a service that is initialised a second time, before it changes anything.
class AlreadyInitializedException : public InvalidOperationException {
public:
    explicit AlreadyInitializedException(const QString& typeName)
        : InvalidOperationException("Quillby::" + typeName + " has already been initialized.")
    {
    }
};

} // namespace Quillby
