/*
 * Roots the app's misuse errors in std::runtime_error, so that the std::exception handler in
 * Log::Exception catches them and logs their text. The argument errors also carry the parameter's
 * name.
 */
#pragma once

// The exceptions thrown for misuse. `what()` is the message exactly as given.

#include <QString>

#include <stdexcept>

namespace Quillby {

class Exception : public std::runtime_error {
public:
    // Stored as UTF-8, which is how Log::Exception reads it back.
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

/// Something that must be there is not.
class NullReferenceException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(const QString& message, QString parameter = {})
        : Exception(message), parameter(std::move(parameter))
    {
    }

    const QString& Parameter() const { return parameter; }

private:
    QString parameter;
};

class ArgumentNullException : public ArgumentException {
public:
    // The name goes into both the message and Parameter(): "stream" gives "Value cannot be null:
    // stream".
    explicit ArgumentNullException(const QString& parameter)
        : ArgumentException("Value cannot be null: " + parameter, parameter)
    {
    }
};

class OutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

} // namespace Quillby
