/*
 * Reads the error list out of a reply's JSON body, either whole or as its first entry.
 */
#include "core/web/HttpResponseExtensions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Quillby::HttpResponseExtensions {

std::vector<Error> ToErrors(const HttpResponse& response)
{
    // A reply without text is parsed as an empty body.
    const QJsonObject document = JsonApi::Parse(response.text.value_or(QString{}).toUtf8());
    std::vector<Error> errors;
    for (const auto members = document["errors"].toArray(); const QJsonValue error : members) {
        // Going through a variant accepts the status as a number or a string: 422 and "422" both
        // become "422".
        errors.push_back({.status = error["status"].toVariant().toString(),
                          .source = {error["source"]["pointer"].toString()},
                          .title = error["title"].toString(),
                          .detail = error["detail"].toString(),
                          .code = error["code"].toString()});
    }
    return errors;
}

// Swallows the parse error, so that code already handling a failed reply gets no second failure.
std::optional<Error> FirstError(const HttpResponse& response)
{
    try {
        if (const auto errors = ToErrors(response); !errors.empty())
            return errors.front();
    } catch (const JsonApiError&) {
    }
    return std::nullopt;
}

} // namespace Quillby::HttpResponseExtensions
