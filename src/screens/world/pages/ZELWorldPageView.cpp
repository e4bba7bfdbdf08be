/*
 * Gives the top row left padding and the bottom row right padding while the camera's aspect
 * exceeds 1.8, and takes both back to 0 when a width change finds it lower.
 */
#include "screens/world/pages/ZELWorldPageView.h"

#include "engine/scene/Camera.h"

namespace Quillby {

void ZELWorldPageView::Awake()
{
    PadRows();
    connect(Object(), &QQuickItem::widthChanged, this, &ZELWorldPageView::PadRows);
}

void ZELWorldPageView::PadRows()
{
    constexpr float SUPER_WIDE_ASPECT = 1.8F;
    const int padding = Camera::Aspect() > SUPER_WIDE_ASPECT ? superWidePadding : 0;
    contentsContainerTopRow->setProperty("leftPadding", padding);
    contentsContainerBottomRow->setProperty("rightPadding", padding);
}

} // namespace Quillby
