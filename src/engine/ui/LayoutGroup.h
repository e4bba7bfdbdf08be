#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillby {

/// Lines up its active child objects, also those that code adds, before the next frame is drawn. Without a size of its
/// own it takes the size that they need. Plain items inside it are left where they are.
class LayoutGroup : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Flow flow MEMBER flow NOTIFY rulesChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY rulesChanged)
    Q_PROPERTY(qreal padding MEMBER padding NOTIFY rulesChanged)
    /// Where the children gather when there is room to spare: Qt.AlignCenter unless told otherwise.
    Q_PROPERTY(int alignment MEMBER alignment NOTIFY rulesChanged)
    /// In a vertical group, gives every child the full width.
    Q_PROPERTY(bool stretch MEMBER stretch NOTIFY rulesChanged)
    /// For a template that hands its children on to a group inside it. Items join the group; behaviours stay with the
    /// object in which they are written.
    Q_PROPERTY(QQmlListProperty<QObject> items READ ItemList)

public:
    /// Wrap fills rows as wide as the group, which makes a grid of children of one size.
    enum Flow { Horizontal, Vertical, Wrap };
    Q_ENUM(Flow)

    explicit LayoutGroup(QQuickItem* parent = nullptr);

    /// Lines the children up now, for code that needs their places in this frame.
    void Arrange();

Q_SIGNALS:
    void rulesChanged();

protected:
    void updatePolish() override { Arrange(); }
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Line {
        QList<QQuickItem*> items;
        QSizeF size{0, 0};
    };

    QQmlListProperty<QObject> ItemList();
    QList<Line> BreakIntoLines();

    Flow flow = Horizontal;
    qreal spacing = 0;
    qreal padding = 0;
    int alignment = Qt::AlignCenter;
    bool stretch = false;
};

} // namespace Quillby
