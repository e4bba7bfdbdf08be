#include "BundleFolder.h"

#include "HttpServer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Quillby::Backend {
namespace {

/// Each part of a name is plain, so that it can name nothing outside the folder, and means the same
/// to every reader of it.
bool IsPlainName(std::string_view name)
{
    static const QRegularExpression PLAIN{R"(^[A-Za-z0-9_-][A-Za-z0-9._-]*(/[A-Za-z0-9_-][A-Za-z0-9._-]*)*$)"};
    return PLAIN.match(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).hasMatch() &&
           name.find('\0') == std::string_view::npos;
}

struct Span {
    qint64 first;
    qint64 length;
};

/// The one range that `bytes=FIRST-LAST`, `bytes=FIRST-` or `bytes=-SUFFIX` asks for, of a file of that
/// size. Nullopt for the whole file: a header that asks for more than one range, or that cannot be
/// read, is ignored. A length of zero is a range outside the file.
std::optional<Span> RangeOf(const QString& header, qint64 size)
{
    static const QRegularExpression ONE_RANGE{R"(^bytes=(\d{0,18})-(\d{0,18})$)"};
    const QRegularExpressionMatch range = ONE_RANGE.match(header.trimmed());
    if (!range.hasMatch() || (range.captured(1).isEmpty() && range.captured(2).isEmpty()))
        return std::nullopt;
    if (range.captured(1).isEmpty()) {
        const qint64 suffix = std::min(range.captured(2).toLongLong(), size);
        return Span{size - suffix, suffix};
    }
    const qint64 first = range.captured(1).toLongLong();
    const qint64 last = range.captured(2).isEmpty() ? size - 1 : std::min(range.captured(2).toLongLong(), size - 1);
    if (!range.captured(2).isEmpty() && range.captured(2).toLongLong() < first)
        return std::nullopt;
    return Span{first, first < size ? last - first + 1 : 0};
}

} // namespace

HttpReply BundleFolder::Serve(const HttpRequest& request, std::string_view name) const
{
    const QString path = QDir{folder}.filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    auto file = std::make_shared<QFile>(path);
    if (folder.isEmpty() || !IsPlainName(name) || !QFileInfo{path}.isFile() || !file->open(QIODevice::ReadOnly))
        return HttpServer::Refusal(ApiError::NotFound());

    const qint64 size = file->size();
    HttpReply reply{.contentType = "application/octet-stream",
                    .headers = {{"Accept-Ranges", "bytes"}},
                    .file = file,
                    .fileLength = size};
    const std::optional<Span> range = RangeOf(QString::fromStdString(request.Field("Range")), size);
    if (!range)
        return reply;
    if (range->length == 0) {
        HttpReply refusal = HttpServer::Refusal({416, "range_not_satisfiable", "The range is outside the file."});
        refusal.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        refusal.endsConnection = false;
        return refusal;
    }
    reply.status = 206;
    reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(range->first) + '-' +
                                                    std::to_string(range->first + range->length - 1) + '/' +
                                                    std::to_string(size));
    reply.fileOffset = range->first;
    reply.fileLength = range->length;
    return reply;
}

} // namespace Quillby::Backend
