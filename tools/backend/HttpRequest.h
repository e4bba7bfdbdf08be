#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <string>
#include <vector>

namespace Quillby::Backend {

/// A request as the parser took it: a head that passed every check of its framing, and the body once
/// it has been read.
struct HttpRequest {
    /// The value of the field, which is given at most once; empty when it is not.
    std::string Field(std::string_view name) const { return std::string{message[name]}; }
    bool Has(std::string_view name) const { return message.find(name) != message.end(); }

    boost::beast::http::request<boost::beast::http::string_body> message;
    std::string path;  ///< Percent-decoded.
    std::string query; ///< As sent.
    /// What the route's pattern took from the path, the whole path first.
    std::vector<std::string> matches;
};

} // namespace Quillby::Backend
