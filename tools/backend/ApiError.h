#pragma once

#include <QString>

#include <stdexcept>

namespace Quillby::Backend {

/// A refusal. It undoes the request's changes and becomes a JSON:API error, from whose pointer and code
/// the app picks its message.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, QString code, const QString& detail, QString pointer = {})
        : std::runtime_error{detail.toStdString()}, status{status}, code{std::move(code)}, pointer{std::move(pointer)}
    {
    }

    /// An attribute of the request is unacceptable: Invalid("email", "taken").
    static ApiError Invalid(const QString& attribute, const QString& code, int status = 422)
    {
        return {status, code, attribute + ": " + QString{code}.replace('_', ' '), "/data/attributes/" + attribute};
    }

    static ApiError Unauthorized() { return {401, "unauthorized", "A valid session token is required."}; }
    static ApiError Forbidden() { return {403, "forbidden", "This belongs to another account."}; }
    static ApiError NotFound() { return {404, "not_found", "There is no such record."}; }

    int status;
    QString code;
    QString pointer;
};

} // namespace Quillby::Backend
