/*
 * Runs an httplib server whose connections each get a thread and a stream that enforces limits on
 * size and time. process_and_close_socket takes a connection from admission through its requests
 * to the close. For each request StartRequest sets the budgets, the library pulls bytes through
 * read, and a crossed limit is noted in the thread-local overrun. That note then decides whether a
 * refusal is sent and whether the loop goes on. The thread-locals rely on a connection staying on
 * one thread, and on StartRequest clearing them before each request.
 */
#include "BoundedServer.h"

#include "WireFormat.h"

#include <QJsonDocument>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <span>
#include <thread>

namespace Quillby::Backend {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The wait for room in the socket's send buffer. Each write gets it anew, as the request's
// deadline covers reading only.
constexpr milliseconds WRITE_PAUSE_LIMIT{5'000};
constexpr milliseconds LINGER_LIMIT{1'000};

// Kept per thread so that the static RequestOverrun and CloseAfterReply, which are given no
// stream, still reach the state of the request at hand.
thread_local BoundedServer::Overrun overrun = BoundedServer::Overrun::None;
thread_local bool isClosing = false;

bool Await(int socket, short events, milliseconds limit)
{
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do {
        // A deadline that has passed gives a negative limit, which poll would take as waiting
        // without end. Raised to 0, it only asks what is ready now.
        ready = poll(&watched, 1, static_cast<int>(std::max(limit.count(), milliseconds::rep{0})));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

std::string AddressOf(const sockaddr_storage& address)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = address.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    return inet_ntop(address.ss_family, bytes, text.data(), text.size()) ? text.data() : "";
}

int PortOf(const sockaddr_storage& address)
{
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

/// A connection's socket, buffered for reading. Reads stop at the request's deadline and budget.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(int socket, milliseconds pauseLimit) : connection{socket}, pauseLimit{pauseLimit} {}

    // Leaves unread alone, since the start of this request may have arrived in the same recv as
    // the end of the one before.
    void StartRequest(Clock::time_point requestDeadline, size_t headBytes, size_t requestBytes)
    {
        deadline = requestDeadline;
        headBudget = headBytes;
        budget = requestBytes;
        isInHead = true;
        headLineLength = 0;
        hasAnswered = false;
        isClosing = false;
        overrun = BoundedServer::Overrun::None;
    }

    /// Whether the peer hung up, or a read went wrong.
    bool IsBroken() const { return isBroken; }

    /// Waits for the first byte of another request.
    bool AwaitRequest(milliseconds idleLimit) const
    {
        return unread.size() > 0 || Await(connection, POLLIN, idleLimit);
    }

    bool is_readable() const override
    {
        // Buffered bytes have left the kernel, so poll would not report them and could wait for
        // data that is already here.
        if (unread.size() > 0 || Await(connection, POLLIN, PauseLimit()))
            return true;
        overrun = BoundedServer::Overrun::TooSlow;
        return false;
    }
    bool is_writable() const override { return Await(connection, POLLOUT, WRITE_PAUSE_LIMIT); }

    ssize_t read(char* destination, size_t size) override
    {
        // The limits are checked when more is asked for, so a request that uses its budget exactly
        // still passes. A head of exactly headBudget bytes does too, as its empty line has cleared
        // isInHead by the next read.
        if (budget == 0 || (isInHead && headBudget == 0)) {
            overrun = isInHead ? BoundedServer::Overrun::HeadTooLarge : BoundedServer::Overrun::TooLarge;
            return -1;
        }
        if (unread.empty() && !Fill())
            return -1;
        // The smallest bound wins. In a body, with 4096 bytes asked for, 900 unread and 100 left
        // of the budget, 100 are handed out and the next read is refused as TooLarge.
        const size_t count = std::min({size, unread.size(), budget, isInHead ? headBudget : budget});
        std::memcpy(destination, unread.data(), count);
        if (isInHead) {
            headBudget -= count;
            FollowHead(std::span{destination, count});
        }
        unread = unread.subspan(count);
        budget -= count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* source, size_t size) override
    {
        // Set even when sending fails, so that no refusal is written after a reply that may have
        // gone out in part.
        hasAnswered = true;
        // MSG_NOSIGNAL makes a write to a peer that hung up return -1, where SIGPIPE would by
        // default end the whole process.
        return is_writable() ? send(connection, source, size, MSG_NOSIGNAL) : -1;
    }

    /// Whether anything of an answer to the request at hand has been sent.
    bool HasAnswered() const { return hasAnswered; }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }

    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }

    socket_t socket() const override { return connection; }

private:
    milliseconds PauseLimit() const
    {
        // With a pause limit of 5 seconds and 2 left to the deadline, this yields 2, so short
        // pauses cannot add up to a wait beyond the deadline.
        return std::min(pauseLimit, std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
    }

    /// The head ends with an empty line, with or without its carriage return.
    void FollowHead(std::span<const char> bytes)
    {
        for (const char byte : bytes) {
            if (byte == '\n') {
                // In "A: b\r\n\r\n" the first line counts 4 characters, so its newline only resets
                // the length. The second newline finds 0 and ends the head. The && keeps empty
                // lines in the body from changing that.
                isInHead = isInHead && headLineLength > 0;
                headLineLength = 0;
            } else if (byte != '\r') {
                ++headLineLength;
            }
        }
    }

    // To be called only when unread is empty, as recv overwrites the buffer that unread points
    // into.
    bool Fill()
    {
        if (!Await(connection, POLLIN, PauseLimit())) {
            overrun = BoundedServer::Overrun::TooSlow;
            return false;
        }
        const ssize_t received = recv(connection, buffer.data(), buffer.size(), 0);
        // Zero means that the peer has finished sending, a negative value an error. Neither sets
        // overrun, and isBroken keeps the connection loop from sending a refusal.
        if (received <= 0) {
            isBroken = true;
            return false;
        }
        unread = std::span{buffer}.first(static_cast<size_t>(received));
        return true;
    }

    // Leaves ip and port as they were when the lookup fails. Connections whose peer cannot be told
    // are then counted together, under the empty name.
    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (name(connection, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = AddressOf(address);
            port = PortOf(address);
        }
    }

    const int connection;
    const milliseconds pauseLimit;
    std::array<char, 16 * 1024> buffer{};
    // The part of buffer not yet handed out. It points into this object, so a copied stream would
    // go on reading from the original's buffer.
    std::span<char> unread;
    Clock::time_point deadline;
    size_t budget = 0;
    size_t headBudget = 0;
    bool isInHead = false;
    size_t headLineLength = 0;
    bool hasAnswered = false;
    bool isBroken = false;
};

/// Runs each connection on a thread of its own, up to a number of them at once.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(int limit) : limit{limit} {}

    // Blocks the library's accept loop while all threads are taken, which leaves further
    // connections in the listen backlog. The count goes up before the thread starts, or a burst
    // could slip past the limit.
    void enqueue(std::function<void()> work) override
    {
        std::unique_lock lock{mutex};
        changed.wait(lock, [this] { return running < limit; });
        ++running;
        std::thread{[this, work = std::move(work)] {
            work();
            // Held through notify_all, so that shutdown cannot see 0 and let the queue be
            // destroyed while this thread is still notifying.
            const std::scoped_lock finished{mutex};
            --running;
            changed.notify_all();
        }}.detach();
    }

    void shutdown() override
    {
        // Detached threads cannot be joined, so waiting for the count to reach 0 takes the place
        // of that.
        std::unique_lock lock{mutex};
        changed.wait(lock, [this] { return running == 0; });
    }

private:
    const int limit;
    int running = 0;
    std::mutex mutex;
    std::condition_variable changed;
};

const char* ReasonPhrase(int status)
{
    switch (status) {
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Bad Request";
    }
}

/// For refusals that come before the library has read a request, or where it gives up without a word.
void Refuse(ConnectionStream& stream, const ApiError& refusal)
{
    const std::string body = QJsonDocument{ErrorDocument(refusal)}.toJson(QJsonDocument::Compact).toStdString();
    const std::string reply =
        "HTTP/1.1 " + std::to_string(refusal.status) + ' ' + ReasonPhrase(refusal.status) +
        "\r\nContent-Type: application/vnd.api+json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    stream.write(reply.data(), reply.size());
}

} // namespace

BoundedServer::BoundedServer(const Limits& limits) : limits{limits}
{
    // The library asks for the queue when it starts to listen, and deletes it afterwards.
    new_task_queue = [connections = limits.connections] { return new ThreadPerConnection{connections}; };
}

int BoundedServer::Bind(const std::string& host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    // The library is already listening by now. Calling listen again on the same socket replaces
    // its backlog.
    if (bound >= 0)
        ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

BoundedServer::Overrun BoundedServer::RequestOverrun()
{
    return overrun;
}

void BoundedServer::CloseAfterReply()
{
    isClosing = true;
}

ApiError BoundedServer::Refusal(Overrun overrun)
{
    switch (overrun) {
    case Overrun::HeadTooLarge:
        return {431, "too_large", "The request's header fields are larger than the backend takes."};
    case Overrun::TooLarge: return {413, "too_large", "The request is larger than the backend takes."};
    case Overrun::TooSlow: return {408, "timeout", "The request took too long to arrive."};
    case Overrun::None: break;
    }
    return {400, "malformed", "The request is malformed."};
}

bool BoundedServer::process_and_close_socket(socket_t socket)
{
    ConnectionStream stream{socket, limits.pauseLimit};
    std::string peer;
    int port = 0;
    stream.get_remote_ip_and_port(peer, port);

    if (!Admit(peer)) {
        Refuse(stream, {503, "too_many_connections", "This address holds too many connections."});
    } else {
        const milliseconds idleLimit{keep_alive_timeout_sec_ * 1000};
        for (size_t served = 0; served < keep_alive_max_count_ && svr_sock_ != INVALID_SOCKET; ++served) {
            // The first request gets no idle wait: its deadline runs from the moment the
            // connection is taken up. Later ones start theirs once a first byte is there.
            if (served > 0 && !stream.AwaitRequest(idleLimit))
                break;
            stream.StartRequest(Clock::now() + limits.requestDeadline, limits.headBytes, limits.requestBytes);
            bool closed = false;
            const bool isLast = served + 1 == keep_alive_max_count_;
            // After a request that did not arrive whole, what follows is no request.
            const bool isServed = process_request(stream, isLast, closed, [](httplib::Request&) {});
            // The library may have answered the overrun through its own error reply, and a second
            // reply would be taken for the answer to another request.
            if (overrun != Overrun::None && !stream.HasAnswered() && !stream.IsBroken())
                Refuse(stream, Refusal(overrun));
            if (!isServed || closed || isClosing || overrun != Overrun::None || stream.IsBroken())
                break;
        }
        // Only an admitted connection was counted, so only this branch gives a share back.
        Release(peer);
    }
    // Closing with unread bytes would reset the connection and could destroy the reply to a refused
    // request on its way, so the rest is read, for a moment, and dropped.
    ::shutdown(socket, SHUT_WR);
    // Fixed once, so that each wait below gets what is left of the second and not a new one.
    const auto lingerEnd = Clock::now() + LINGER_LIMIT;
    std::array<char, 16 * 1024> dropped{};
    while (Await(socket, POLLIN, std::chrono::duration_cast<milliseconds>(lingerEnd - Clock::now())) &&
           recv(socket, dropped.data(), dropped.size(), 0) > 0) {
    }
    ::close(socket);
    return true;
}

bool BoundedServer::Admit(const std::string& peer)
{
    const std::scoped_lock lock{peersMutex};
    // A new peer starts at 0. With a share of 2, the first two connections raise the count to 1
    // and 2, and a third is refused without being counted.
    int& count = connectionsByPeer[peer];
    if (count >= limits.connectionsPerPeer)
        return false;
    ++count;
    return true;
}

void BoundedServer::Release(const std::string& peer)
{
    const std::scoped_lock lock{peersMutex};
    // Dropping the entry at 0 keeps the map from growing with every address that ever connected.
    if (--connectionsByPeer[peer] == 0)
        connectionsByPeer.erase(peer);
}

} // namespace Quillby::Backend
