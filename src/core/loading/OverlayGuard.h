#pragma once

#include <QPointer>
#include <QString>

#include <functional>

namespace Quillby {

class LoadingManager;

/// Shows an overlay for as long as it lives. Overlays are counted, so guards nest.
class [[nodiscard]] OverlayGuard {
public:
    /// An empty path stands for the general loading screen.
    explicit OverlayGuard(QString viewResourcePath = {});

    /// The loading screen that suits a definition or a payload.
    template <class Content>
        requires requires(const Content& content) { content.Identifier(); }
    explicit OverlayGuard(const Content& content) : OverlayGuard(PathFor(content.Identifier()))
    {
    }

    /// The loading screen that suits the content with this identifier.
    static OverlayGuard For(const QString& identifier) { return OverlayGuard{PathFor(identifier)}; }

    Q_DISABLE_COPY_MOVE(OverlayGuard)
    ~OverlayGuard();

    /// Shows a bar that follows `progress`, from 0 to 1. It is asked every frame, and never after the guard has gone.
    void AssignGetProgress(std::function<float()> progress) const;

private:
    static QString PathFor(const QString& identifier);

    QPointer<LoadingManager> manager;
    QString path;
    mutable bool hasProgress = false;
};

} // namespace Quillby
