#pragma once

#include "HttpReply.h"
#include "HttpRequest.h"

#include <QString>

namespace Quillby::Backend {

/// The bundle files, served as they are, or one range of one of them.
class BundleFolder {
public:
    /// Serves nothing when the folder is not given.
    explicit BundleFolder(QString folder) : folder{std::move(folder)} {}

    /// The file of that name, which is a path relative to the folder.
    HttpReply Serve(const HttpRequest& request, std::string_view name) const;

private:
    QString folder;
};

} // namespace Quillby::Backend
