#include "ApiRequest.h"

namespace Quillby::Backend {

ApiRequest::ApiRequest(const HttpRequest& request) : request{request}
{
    const std::string& text = request.message.body();
    try {
        body.emplace(Attributes::FromBody(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()))));
    } catch (const ApiError&) {
        refusal = std::current_exception();
    }
}

Session ApiRequest::Caller() const
{
    const QString scheme = "Bearer ";
    const QString header = QString::fromStdString(request.Field("Authorization"));
    return {.userId = UserId(), .token = header.startsWith(scheme) ? header.mid(scheme.size()) : QString{}};
}

const Attributes& ApiRequest::Body() const
{
    if (refusal)
        std::rethrow_exception(refusal);
    return *body;
}

} // namespace Quillby::Backend
