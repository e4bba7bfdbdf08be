#include "HttpServer.h"

#include "WireFormat.h"

#include <QJsonDocument>
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <thread>

namespace Quillby::Backend {
namespace {

namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Parser = http::request_parser<http::string_body>;

constexpr milliseconds WRITE_PAUSE_LIMIT{5'000};
constexpr milliseconds LINGER_LIMIT{1'000};
constexpr milliseconds DRAIN_PERIOD{50};
constexpr size_t READ_BYTES = 16 * 1024;
/// Turned-away connections that are drained at once; any more are closed at once.
constexpr size_t TURNED_AT_ONCE = 256;

milliseconds Left(Clock::time_point deadline)
{
    return std::max(milliseconds{0}, std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

bool Await(int socket, short events, milliseconds limit)
{
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

/// Sends all of it, unless the peer takes nothing for a while.
bool SendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0)
            bytes.remove_prefix(static_cast<size_t>(sent));
        else if (sent == 0 || (errno != EINTR && (errno != EAGAIN || !Await(socket, POLLOUT, WRITE_PAUSE_LIMIT))))
            return false;
    }
    return true;
}

bool SendFile(int socket, const QFile& file, qint64 offset, qint64 length)
{
    off_t position = offset;
    while (length > 0) {
        const ssize_t sent = sendfile(socket, file.handle(), &position, static_cast<size_t>(length));
        if (sent > 0)
            length -= sent;
        // None sent means that the file has become shorter than its reply says.
        else if (sent == 0 || (errno != EINTR && (errno != EAGAIN || !Await(socket, POLLOUT, WRITE_PAUSE_LIMIT))))
            return false;
    }
    return true;
}

std::string Head(const HttpReply& reply, bool endsConnection)
{
    const auto status = static_cast<unsigned>(reply.status);
    std::string head = "HTTP/1.1 " + std::to_string(status) + ' ' +
                       std::string{http::obsolete_reason(http::int_to_status(status))} + "\r\n";
    if (!reply.contentType.empty())
        head += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.status != 204)
        head += "Content-Length: " + std::to_string(reply.file ? reply.fileLength : qint64(reply.body.size())) + "\r\n";
    if (endsConnection)
        head += "Connection: close\r\n";
    return head + "\r\n";
}

bool Send(int socket, const HttpReply& reply, bool endsConnection, bool isHead)
{
    const std::string head = Head(reply, endsConnection);
    if (isHead)
        return SendAll(socket, head);
    if (reply.file)
        return SendAll(socket, head) && SendFile(socket, *reply.file, reply.fileOffset, reply.fileLength);
    // One send for a short reply.
    return reply.body.size() > READ_BYTES ? SendAll(socket, head) && SendAll(socket, reply.body)
                                          : SendAll(socket, head + reply.body);
}

enum class Fed { Done, Failed, HungUp, TooSlow };

/// Gives the parser what has arrived and what arrives until it is done with the head or the whole
/// request, as it is told; what it takes of the head is kept too.
Fed Feed(int socket, std::string& pending, Parser& parser, bool isHead, Clock::time_point deadline,
         milliseconds pauseLimit, std::string* head, boost::beast::error_code& error)
{
    const auto isDone = [&] { return isHead ? parser.is_header_done() : parser.is_done(); };
    for (;;) {
        // What follows the request is the next one's.
        if (isDone())
            return Fed::Done;
        if (!pending.empty()) {
            const size_t used = parser.put(boost::asio::buffer(pending), error);
            if (head)
                head->append(pending, 0, used);
            pending.erase(0, used);
            if (error && error != http::error::need_more)
                return Fed::Failed;
            error = {};
            if (used > 0)
                continue;
            // A chunk's line and the trailer are taken only once they end: one that never ends is not kept whole.
            if (pending.size() > 4 * READ_BYTES) {
                error = http::error::header_limit;
                return Fed::Failed;
            }
        }
        if (!Await(socket, POLLIN, std::min(pauseLimit, Left(deadline))))
            return Fed::TooSlow;
        std::array<char, READ_BYTES> bytes; // NOLINT(cppcoreguidelines-pro-type-member-init): filled by recv
        const ssize_t received = recv(socket, bytes.data(), bytes.size(), 0);
        if (received == 0 || (received < 0 && errno != EINTR && errno != EAGAIN))
            return Fed::HungUp;
        if (received > 0)
            pending.append(bytes.data(), static_cast<size_t>(received));
    }
}

ApiError ParseRefusal(Fed fed, const boost::beast::error_code& error)
{
    if (fed == Fed::TooSlow)
        return {408, "timeout", "The request took too long to arrive."};
    if (error == http::error::header_limit)
        return {431, "too_large", "The request's header fields are larger than the backend takes."};
    if (error == http::error::body_limit)
        return {413, "too_large", "The request is larger than the backend takes."};
    return {400, "malformed", "The request is malformed."};
}

std::ptrdiff_t Count(const HttpRequest& request, http::field field)
{
    const auto [first, last] = request.message.equal_range(field);
    return std::distance(first, last);
}

bool IsChunked(std::string_view value)
{
    return value.size() == 7 &&
           std::ranges::equal(value, std::string_view{"chunked"}, [](char a, char b) { return std::tolower(a) == b; });
}

/// What the parser takes, but a request should not say: each of these can be read in two ways by two
/// readers, or asks for what the backend does not do.
std::optional<ApiError> Misframed(const HttpRequest& request, std::string_view head)
{
    const auto malformed = [](const char* detail) { return ApiError{400, "malformed", detail}; };
    // The parser has refused every bare CR and LF, so every line ends in CR LF.
    if (head.find("\r\n ") != std::string_view::npos || head.find("\r\n\t") != std::string_view::npos)
        return malformed("A header field is folded over lines.");
    if (Count(request, http::field::host) != 1)
        return malformed("The request names its host once.");
    if (Count(request, http::field::content_length) > 1 ||
        request.message[http::field::content_length].find(',') != std::string_view::npos)
        return malformed("The request gives its length more than once.");
    if (request.Has("Transfer-Encoding") && (Count(request, http::field::transfer_encoding) > 1 ||
                                             !IsChunked(request.message[http::field::transfer_encoding])))
        return malformed("The only transfer coding taken is chunked.");
    if (request.Has("Content-Encoding"))
        return ApiError{415, "unsupported_media_type", "The backend takes no compressed bodies."};
    return std::nullopt;
}

/// The path percent-decoded; nullopt when a % is not followed by two hex digits.
std::optional<std::string> Decoded(std::string_view path)
{
    std::string decoded;
    for (size_t at = 0; at < path.size(); ++at) {
        if (path[at] != '%') {
            decoded += path[at];
            continue;
        }
        if (at + 2 >= path.size() || !std::isxdigit(path[at + 1]) || !std::isxdigit(path[at + 2]))
            return std::nullopt;
        decoded += static_cast<char>(std::stoi(std::string{path.substr(at + 1, 2)}, nullptr, 16));
        at += 2;
    }
    return decoded;
}

} // namespace

HttpServer::HttpServer(const Limits& limits, Admit admit, Log log)
    : limits{limits}, admit{std::move(admit)}, log{std::move(log)}, largeBodies{limits.largeBodiesAtOnce}
{
    // Large buffers are mapped on their own, so that they go back to the system once freed, and the
    // threads share a few arenas, which are trimmed after large requests.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(limits.smallBodyBytes));
    mallopt(M_ARENA_MAX, 2);
}

int HttpServer::Bind(int port)
{
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Not SO_REUSEPORT, which would let two backends share a port unnoticed.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error{"Cannot listen on port " + std::to_string(port) + '.'};
    return ntohs(address.sin_port);
}

void HttpServer::Run()
{
    std::thread{[this] { Drain(); }}.detach();
    for (;;) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors or memory, the connection stays queued; anything else is its own.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(DRAIN_PERIOD);
            continue;
        }
        const int yes = 1;
        // Without this every reply waits 40 ms for a delayed acknowledgement.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        bool isAdmitted = false;
        {
            const std::scoped_lock lock{mutex};
            isAdmitted = running < limits.connections;
            running += isAdmitted ? 1 : 0;
        }
        if (isAdmitted) {
            try {
                std::thread{[this, socket] {
                    Converse(socket);
                    bool isLast = false;
                    {
                        const std::scoped_lock lock{mutex};
                        isLast = --running == 0;
                    }
                    // What the connections freed goes back to the system once none is left.
                    if (isLast)
                        malloc_trim(0);
                }}.detach();
            } catch (const std::exception&) {
                // No thread to be had: the place is given back, and the connection turned away.
                const std::scoped_lock lock{mutex};
                --running;
                isAdmitted = false;
            }
        }
        if (!isAdmitted)
            Turn(socket);
    }
}

HttpReply HttpServer::Refusal(const ApiError& error)
{
    return {.status = error.status,
            .contentType = "application/vnd.api+json",
            .body = QJsonDocument{ErrorDocument(error)}.toJson(QJsonDocument::Compact).toStdString(),
            .endsConnection = true};
}

void HttpServer::Converse(int socket)
{
    std::string pending;
    try {
        auto deadline = Clock::now() + limits.requestDeadline;
        for (int served = 0; served < limits.requestsPerConnection; ++served) {
            if (served > 0) {
                if (pending.empty() && !Await(socket, POLLIN, limits.idleLimit))
                    break;
                deadline = Clock::now() + limits.requestDeadline;
            }
            if (!Exchange(socket, pending, deadline))
                break;
        }
    } catch (const std::exception& error) {
        // Out of memory, most likely: the connection ends, the process goes on.
        std::cerr << error.what() << '\n';
    }
    // Closing with unread bytes would reset the connection and could destroy the reply to a refused
    // request on its way, so the rest is read, for a moment, and dropped.
    shutdown(socket, SHUT_WR);
    const auto lingerEnd = Clock::now() + LINGER_LIMIT;
    std::array<char, READ_BYTES> dropped{};
    while (Await(socket, POLLIN, Left(lingerEnd)) && recv(socket, dropped.data(), dropped.size(), 0) > 0) {
    }
    close(socket);
}

bool HttpServer::Exchange(int socket, std::string& pending, Clock::time_point deadline)
{
    Parser parser;
    parser.header_limit(static_cast<uint32_t>(limits.headBytes));
    parser.body_limit(limits.bodyBytes);
    parser.eager(false);
    std::string head;
    boost::beast::error_code error;
    const Fed fed = Feed(socket, pending, parser, true, deadline, limits.pauseLimit, &head, error);
    if (fed == Fed::HungUp || (fed == Fed::TooSlow && head.empty() && pending.empty()))
        return false;
    if (fed != Fed::Done) {
        Send(socket, Refusal(ParseRefusal(fed, error)), true, false);
        return false;
    }

    HttpRequest request;
    request.message = parser.get();
    const std::string_view target = request.message.target();
    const size_t queryStart = std::min(target.find('?'), target.size());
    request.query = target.substr(queryStart + (queryStart < target.size() ? 1 : 0));
    const std::optional<std::string> path = Decoded(target.substr(0, queryStart));
    std::optional<ApiError> misframed = Misframed(request, head);
    if (!misframed && (!path || !target.starts_with('/')))
        misframed = ApiError{400, "malformed", "The request's target is not a path."};
    request.path = path.value_or("");
    const bool isHead = request.message.method() == http::verb::head;
    const auto answer = [&](const HttpReply& reply, bool endsConnection) {
        if (log)
            log(request, reply);
        return Send(socket, reply, endsConnection, isHead) && !endsConnection;
    };
    if (misframed)
        return answer(Refusal(*misframed), true);

    const Admission admission = admit(request);
    const bool hasBody = parser.chunked() || parser.content_length().value_or(0) > 0;
    if (admission.refusal)
        return answer(*admission.refusal,
                      hasBody || admission.refusal->endsConnection || !request.message.keep_alive());
    if (hasBody && admission.bodyBytes == 0) {
        // What is left of the request would be read as the next one.
        return answer(admission.serve(request), true);
    }
    if (parser.content_length().value_or(0) > admission.bodyBytes)
        return answer(Refusal(ParseRefusal(Fed::Failed, http::error::body_limit)), true);

    // Only a few large bodies are held at once, and so parsed at once.
    const bool isLarge = admission.bodyBytes > limits.smallBodyBytes &&
                         (parser.chunked() || parser.content_length().value_or(0) > limits.smallBodyBytes);
    if (isLarge && !largeBodies.try_acquire_until(deadline))
        return answer(Refusal({503, "busy", "The backend is busy; try again in a moment."}), true);
    const struct Release {
        HttpServer* server;
        bool isHeld;
        ~Release()
        {
            if (isHeld) {
                server->largeBodies.release();
                malloc_trim(0);
            }
        }
    } release{this, isLarge};

    parser.body_limit(admission.bodyBytes);
    parser.eager(true);
    const Fed body = Feed(socket, pending, parser, false, deadline, limits.pauseLimit, nullptr, error);
    if (body == Fed::HungUp)
        return false;
    if (body != Fed::Done)
        return answer(Refusal(ParseRefusal(body, error)), true);
    request.message = parser.release();
    const HttpReply reply = admission.serve(request);
    return answer(reply, reply.endsConnection || !request.message.keep_alive());
}

void HttpServer::Turn(int socket)
{
    static const std::string REPLY = [] {
        HttpReply reply = Refusal({503, "too_many_connections", "The backend has too many connections open."});
        return Head(reply, true) + reply.body;
    }();
    // A new connection's buffer takes this whole, so nothing here waits.
    send(socket, REPLY.data(), REPLY.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
    const std::scoped_lock lock{mutex};
    if (turned.size() >= TURNED_AT_ONCE) {
        close(socket);
        return;
    }
    turned.emplace_back(socket, Clock::now() + LINGER_LIMIT);
    hasTurned.notify_one();
}

void HttpServer::Drain()
{
    std::vector<pollfd> watched;
    std::array<char, READ_BYTES> dropped{};
    for (;;) {
        {
            std::unique_lock lock{mutex};
            hasTurned.wait(lock, [this] { return !turned.empty(); });
            watched.clear();
            for (const auto& [socket, end] : turned)
                watched.push_back({.fd = socket, .events = POLLIN, .revents = 0});
        }
        poll(watched.data(), watched.size(), static_cast<int>(DRAIN_PERIOD.count()));
        std::vector<bool> isDone(watched.size(), false);
        for (size_t at = 0; at < watched.size(); ++at) {
            ssize_t received = 0;
            while (watched[at].revents != 0 &&
                   (received = recv(watched[at].fd, dropped.data(), dropped.size(), 0)) > 0) {
            }
            isDone[at] = watched[at].revents != 0 && (received == 0 || (errno != EAGAIN && errno != EINTR));
        }
        // Only this removes connections, and Turn adds them at the end, so the first ones are those watched.
        const std::scoped_lock lock{mutex};
        const auto now = Clock::now();
        size_t kept = 0;
        for (size_t at = 0; at < turned.size(); ++at) {
            if ((at < isDone.size() && isDone[at]) || turned[at].second <= now)
                close(turned[at].first);
            else
                turned[kept++] = turned[at];
        }
        turned.resize(kept);
    }
}

} // namespace Quillby::Backend
