#pragma once

#include "core/persistence/JsonApi.h"
#include "toolkit/http/IHttpRequest.h"

/// Builds requests whose body is a record as a JSON:API document. They carry the global headers.
namespace Quillby::WebUtilities {

namespace Detail {
HttpRequestPtr WithDocument(const QByteArray& method, const QString& endpoint, const QByteArray& document);
HttpRequestPtr PutText(const QString& endpoint, const QByteArray& document);
} // namespace Detail

template <typename Record>
HttpRequestPtr PostJson(const QString& endpoint, const std::shared_ptr<Record>& payload)
{
    return Detail::WithDocument("POST", endpoint, JsonApi::Serialize(payload));
}

template <typename Record>
HttpRequestPtr PatchJson(const QString& endpoint, const std::shared_ptr<Record>& payload)
{
    return Detail::WithDocument("PATCH", endpoint, JsonApi::Serialize(payload));
}

template <typename Record>
HttpRequestPtr DeleteJson(const QString& endpoint, const std::shared_ptr<Record>& payload)
{
    return Detail::WithDocument("DELETE", endpoint, JsonApi::Serialize(payload));
}

/// Unlike the others, it goes without the JSON:API content type.
template <typename Record>
HttpRequestPtr PutJson(const QString& endpoint, const std::shared_ptr<Record>& payload)
{
    return Detail::PutText(endpoint, JsonApi::Serialize(payload));
}

} // namespace Quillby::WebUtilities
