#pragma once

#include "ApiError.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>

namespace Quillby::Backend {

/// The HTTP server with the bounds that its settings cannot give. Each connection has a thread of its
/// own, so that clients that are slow to send hold up no one else; one peer may keep only so many
/// connections open; and a request has to arrive, head and body, within a deadline and a byte budget,
/// however its body is framed.
class BoundedServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds requestDeadline;
        std::chrono::milliseconds pauseLimit; ///< Within a request, between two reads.
        size_t headBytes;                     ///< The request line and the header fields.
        size_t requestBytes;                  ///< Head and body together, chunked framing included.
        int connectionsPerPeer;
        int connections; ///< Further ones wait to be accepted.
    };

    /// Why reading the request at hand was cut short: its head or the whole outgrew the budget, or it
    /// paused too long or ran past its deadline.
    enum class Overrun { None, HeadTooLarge, TooLarge, TooSlow };

    explicit BoundedServer(const Limits& limits);

    /// Binds to that port, or to a free one for 0, and yields it; -1 when it cannot be had. The
    /// library's backlog of five would turn a burst of connections away for a second or more.
    int Bind(const std::string& host, int port);

    /// For the request served on the calling thread. The library reports either overrun as a
    /// malformed request, so its error reply asks this.
    static Overrun RequestOverrun();
    /// Ends the connection once the request served on the calling thread has its reply, as the library
    /// keeps it open whatever the reply's header says.
    static void CloseAfterReply();
    /// The refusal of a request cut short so.
    static ApiError Refusal(Overrun overrun);

private:
    bool process_and_close_socket(socket_t socket) override;
    /// Counts the connection against its peer's share; false when that is used up.
    bool Admit(const std::string& peer);
    void Release(const std::string& peer);

    const Limits limits;
    std::mutex peersMutex;
    std::map<std::string, int> connectionsByPeer;
};

} // namespace Quillby::Backend
