#pragma once

#include "ApiError.h"
#include "HttpReply.h"
#include "HttpRequest.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <vector>

namespace Quillby::Backend {

/// HTTP/1.1 over loopback, each connection on a thread of its own, so that clients that are slow to
/// send hold up no one else. The parser is strict: a head whose framing could be read in two ways is
/// refused, and so is every feature the app does not use, compressed bodies among them. What a
/// request may cost is bounded: its head, its body, its time, the connections open at once, and the
/// large bodies held at once.
class HttpServer {
public:
    struct Limits {
        std::chrono::milliseconds requestDeadline;
        std::chrono::milliseconds pauseLimit; ///< Within a request, between two reads.
        std::chrono::milliseconds idleLimit;  ///< Between two requests on a connection.
        size_t headBytes;                     ///< The request line and the header fields.
        size_t bodyBytes;
        size_t smallBodyBytes; ///< Larger bodies wait for one of the few places they have.
        int largeBodiesAtOnce;
        int connections; ///< Any one more is answered 503 at once.
        int requestsPerConnection;
    };

    /// What to do with a request whose head has arrived: refuse it, or read at most so much of its
    /// body and serve it.
    struct Admission {
        std::optional<HttpReply> refusal;
        size_t bodyBytes = 0;
        std::function<HttpReply(const HttpRequest&)> serve;
    };
    using Admit = std::function<Admission(HttpRequest&)>;
    /// Told of every reply to a request whose head could be read, before it goes out.
    using Log = std::function<void(const HttpRequest&, const HttpReply&)>;

    HttpServer(const Limits& limits, Admit admit, Log log = {});

    /// Binds to that port on 127.0.0.1, or to a free one for 0, and yields it. Throws when it cannot
    /// be had.
    int Bind(int port);
    /// Serves until the process ends.
    [[noreturn]] void Run();

    /// A reply with a JSON:API error document.
    static HttpReply Refusal(const ApiError& error);

private:
    void Converse(int socket);
    /// Reads a request and answers it; false when the connection is to end.
    bool Exchange(int socket, std::string& pending, std::chrono::steady_clock::time_point deadline);
    /// Answers a connection that has no place with 503, without waiting for anything.
    void Turn(int socket);
    /// Reads what a turned-away connection still sends, for a moment, so that closing it does not
    /// reset it while its reply is on its way.
    void Drain();

    const Limits limits;
    const Admit admit;
    const Log log;
    int listener = -1;
    std::mutex mutex;
    int running = 0;
    std::vector<std::pair<int, std::chrono::steady_clock::time_point>> turned;
    std::condition_variable hasTurned;
    std::counting_semaphore<> largeBodies;
};

} // namespace Quillby::Backend
