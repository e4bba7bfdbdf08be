#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

#include <map>

namespace Quillby {

class LoadingController;

/// Keeps one overlay for each view path and counts the requests for it: the first shows it, the last release hides it.
/// An empty path stands for the general loading screen. Hold an OverlayGuard rather than pairing the calls by hand.
class LoadingManager : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// Made on first use, on a root object of its own.
    static LoadingManager& Instance();
    /// The loading screen that suits the content with this identifier.
    static QString ConvertIdentifierToResourcePath(const QString& identifier);

    /// Also hides the overlay's progress bar.
    void Create(const QString& viewResourcePath);
    void Destroy(const QString& viewResourcePath);
    /// Shows a bar that follows `progress` every frame, or hides it when that is empty.
    void AssignGetProgress(const QString& viewResourcePath, std::function<float()> progress);

protected:
    void Awake() override;
    void Update() override;

private:
    struct LoadingAction {
        LoadingController* controller = nullptr;
        int count = 0;
        std::function<float()> updateProgress;
    };

    static inline QPointer<LoadingManager> instance;
    std::map<QString, LoadingAction> loadingActions;
};

} // namespace Quillby
