#pragma once

#include "engine/async/Task.h"

#include <QUrl>

#include <memory>

namespace Quillby {

struct BundleLoad;

/// One load from the bundle store. What it loaded stays mounted until its last copy is released or destroyed.
class BundleHandle {
public:
    BundleHandle() = default;
    explicit BundleHandle(std::shared_ptr<BundleLoad> load) : load(std::move(load)) {}

    /// Yields whether the load succeeded; false at once for an empty handle.
    Task<bool> WhenDone() const;
    bool IsDone() const;
    bool Succeeded() const;
    /// From 0 to 1, by bytes.
    float PercentComplete() const;

    /// The file that the address stands for. Empty until the load has succeeded.
    QUrl EntryUrl() const;

    void Release() { load.reset(); }

private:
    std::shared_ptr<BundleLoad> load;
};

} // namespace Quillby
