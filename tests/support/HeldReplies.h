#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace Quillby {

/// Keeps back the replies to the requests whose address holds a fragment, until they are let go: for what a user does
/// while a request is on its way. It stands in the app's way to the network, so it must be made before the app sends
/// anything, and only once in a process.
class HeldReplies {
public:
    HeldReplies();
    Q_DISABLE_COPY_MOVE(HeldReplies)
    ~HeldReplies();

    /// From now on.
    void Hold(const QString& fragment);
    /// Delivers what was kept back, in the order it came, and holds nothing more.
    void Release();
    /// Replies that have come and are kept back.
    int Count() const;

    struct State {
        QString fragment;
        std::vector<std::function<void()>> held;
    };

private:
    State* state;
};

} // namespace Quillby
