/*
 * Wraps serialized documents in HTTP requests, by two routes that differ in how the body gets its
 * content type.
 */
#include "core/web/WebUtilities.h"

#include "core/web/WebDefines.h"
#include "toolkit/http/EngineHttpRequest.h"
#include "toolkit/http/Http.h"

namespace Quillby::WebUtilities {

// Builds the transport by hand in order to set the method and the JSON:API type together with the
// body.
HttpRequestPtr Detail::WithDocument(const QByteArray& method, const QString& endpoint, const QByteArray& document)
{
    auto transport = WebRequest::Create(method, QUrl{endpoint});
    transport->SetBody(document, WebDefines::JSON_CONTENT_TYPE);
    return std::make_shared<EngineHttpRequest>(std::move(transport));
}

HttpRequestPtr Detail::PutText(const QString& endpoint, const QByteArray& document)
{
    return Http::Put(endpoint, QString::fromUtf8(document));
}

} // namespace Quillby::WebUtilities
