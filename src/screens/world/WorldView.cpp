/*
 * Adds pages to the map's row and keeps each one as large as the scroller's viewport.
 */
#include "screens/world/WorldView.h"

#include "screens/world/pages/CoursePageView.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {

QList<WorldParallaxBehaviour*> WorldView::ParallaxBehaviours() const
{
    return Object()->GetComponentsInChildren<WorldParallaxBehaviour>(true);
}

CoursePageView* WorldView::CreatePage(const QString& pagePath)
{
    auto* page = SceneObjectExtensions::CreateChild<CoursePageView>(pageRow, pagePath);
    ResizePage(*page);
    // The page is the context object, so Qt drops both connections when it is destroyed and the
    // captured pointer is not used afterwards.
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(scrollBehaviour->Viewport(), resized, page, [this, page] { ResizePage(*page); });
    return page;
}

void WorldView::ResizePage(const CoursePageView& page) const
{
    page.Object()->setSize(scrollBehaviour->Viewport()->size());
}

} // namespace Quillby
