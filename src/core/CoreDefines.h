#pragma once

#include <QColor>
#include <QString>

/// The shared palette, and the paths of the views that the core shows.
namespace Quillby::CoreDefines {

namespace Colors {
inline const QColor Purple = QColor::fromRgbF(0.54F, 0.45F, 0.67F);
inline const QColor Pink = QColor::fromRgbF(0.91F, 0.46F, 0.69F);
inline const QColor Blue = QColor::fromRgbF(0.26F, 0.60F, 0.81F);
inline const QColor Red = QColor::fromRgbF(0.82F, 0.31F, 0.31F);
inline const QColor Yellow = QColor::fromRgbF(0.96F, 0.82F, 0.27F);
inline const QColor Orange = QColor::fromRgbF(0.96F, 0.49F, 0.27F);
inline const QColor Teal = QColor::fromRgbF(0.22F, 0.62F, 0.64F);
inline const QColor Green = QColor::fromRgbF(0.53F, 0.71F, 0.38F);
inline const QColor Grey = QColor::fromRgbF(0.35F, 0.33F, 0.37F);
} // namespace Colors

namespace Resources {
inline const QString BOOTSTRAP_VIEW = "Core/BootstrapView";

inline const QString LOADING_VIEW = "Core/LoadingView";
inline const QString ZEL_LOADING_VIEW = "Core/ZELLoadingView";
inline const QString INPUT_BLOCK_VIEW = "Core/InputBlockView";
inline const QString INPUT_BLOCK_CENTRAL_VIEW = "Core/InputBlockCentralView";

inline const QString MODAL_VIEW = "Core/ModalView";
inline const QString MODAL_REACTIVE_VIEW = "Core/ModalViewReactive";
inline const QString MODAL_PORTRIAT_VIEW = "Core/ModalViewPortrait";
/// Follows the first two dialog paths on a screen that is wider than WIDE_ASPECT.
inline const QString WIDE_SUFFIX = "_wide";
inline constexpr float WIDE_ASPECT = 1.34F;
} // namespace Resources

namespace Images {
inline const QString SNAIL_SLOW = "Images/snail_slow";
}

} // namespace Quillby::CoreDefines
