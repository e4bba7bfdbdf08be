#pragma once

#include "Accounts.h"
#include "HttpRequest.h"
#include "WireFormat.h"

#include <exception>
#include <optional>

namespace Quillby::Backend {

/// A parsed API request. Its path names the user, the profile and the item, in that order, as far as
/// it goes. Its body is parsed at once, before any lock is taken, as a large one takes a while; a
/// refusal of it waits until the handler asks for the body, after the caller has been authorized.
class ApiRequest {
public:
    explicit ApiRequest(const HttpRequest& request);

    bool NamesUser() const { return request.matches.size() > 1; }
    bool NamesProfile() const { return request.matches.size() > 2; }
    int UserId() const { return Id(1); }
    int ProfileId() const { return Id(2); }
    int ItemId() const { return Id(3); }

    Session Caller() const;
    const Attributes& Body() const;

private:
    int Id(size_t position) const { return QByteArray::fromStdString(request.matches.at(position)).toInt(); }

    const HttpRequest& request;
    std::optional<Attributes> body;
    std::exception_ptr refusal;
};

} // namespace Quillby::Backend
