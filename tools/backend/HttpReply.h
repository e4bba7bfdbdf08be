#pragma once

#include <QFile>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillby::Backend {

/// A reply, whose body is either text or a part of an open file.
struct HttpReply {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::shared_ptr<QFile> file;
    qint64 fileOffset = 0;
    qint64 fileLength = 0;
    /// Set for a reply that leaves the rest of its request unread.
    bool endsConnection = false;
};

} // namespace Quillby::Backend
