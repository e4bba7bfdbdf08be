/*
 * Measures the active children line by line, takes the room they need as the implicit size, then
 * places every line by the alignment. Changes to the rules, to the group's size or to a child's
 * size or visibility only ask for a polish, so several of them can share one arrangement. Arrange
 * does the same work at once.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Scene.h"

namespace Quillby {
namespace {

/// The share of the spare room that goes before the children.
qreal Lead(int alignment, Qt::AlignmentFlag start, Qt::AlignmentFlag end)
{
    if (alignment & start)
        return 0;
    return (alignment & end) ? 1 : 0.5;
}

} // namespace

LayoutGroup::LayoutGroup(QQuickItem* parent) : SceneObject(parent)
{
    connect(this, &LayoutGroup::rulesChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void LayoutGroup::Arrange()
{
    const QList<Line> lines = BreakIntoLines();
    // Each line adds one spacing, so the sum starts one spacing short: heights 20 and 30 with
    // spacing 5 give -5 + 25 + 35 = 55.
    QSizeF needed{0, lines.isEmpty() ? 0 : -spacing};
    for (const Line& line : lines)
        needed = {std::max(needed.width(), line.size.width()), needed.height() + spacing + line.size.height()};
    setImplicitSize(needed.width() + 2 * padding, needed.height() + 2 * padding);

    const qreal across = Lead(alignment, Qt::AlignLeft, Qt::AlignRight);
    const qreal down = Lead(alignment, Qt::AlignTop, Qt::AlignBottom);
    // The spare room is negative when the lines need more than the group has; centred lines then
    // stick out evenly above and below.
    qreal top = padding + (height() - implicitHeight()) * down;
    for (const Line& line : lines) {
        qreal left = padding + (width() - 2 * padding - line.size.width()) * across;
        for (QQuickItem* item : line.items) {
            item->setPosition({left, top + (line.size.height() - item->height()) * down});
            left += item->width() + spacing;
        }
        top += line.size.height() + spacing;
    }
}

QQmlListProperty<QObject> LayoutGroup::ItemList()
{
    const auto append = [](QQmlListProperty<QObject>* list, QObject* object) {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            item->setParentItem(static_cast<QQuickItem*>(list->object));
    };
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

QList<LayoutGroup::Line> LayoutGroup::BreakIntoLines()
{
    const qreal room = width() - 2 * padding;
    QList<Line> lines;
    for (QQuickItem* item : childItems()) {
        auto* child = qobject_cast<SceneObject*>(item);
        if (!child || !child->ActiveSelf())
            continue;
        if (stretch && flow == Vertical)
            child->setWidth(room);
        // A child's size may come from its own polish, as a nested group's does, so this goes
        // before the size is read.
        Scene::EnsurePolished(*child);
        // With room 100 and spacing 10, two children 45 wide give -10 + 55 + 55 = 100 and share a
        // line; a third would make 155 and starts the next.
        if (lines.isEmpty() || flow == Vertical ||
            (flow == Wrap && lines.last().size.width() + spacing + child->width() > room))
            lines.append({.size = {-spacing, 0}});
        Line& line = lines.last();
        line.items << child;
        line.size = {line.size.width() + spacing + child->width(), std::max(line.size.height(), child->height())};
    }
    return lines;
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& data)
{
    SceneObject::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(data.item, signal, this, &QQuickItem::polish);
    } else if (change == ItemChildRemovedChange) {
        // Otherwise a child that has moved elsewhere would go on polishing this group.
        disconnect(data.item, nullptr, this, nullptr);
    } else if (change != ItemVisibleHasChanged) {
        return;
    }
    polish();
}

} // namespace Quillby
