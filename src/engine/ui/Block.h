#pragma once

#include "engine/ui/Graphic.h"

namespace Quillby {

/// A rounded rectangle that code can colour, fade or fill: a button's face, a progress bar.
class Block : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY outlineChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth NOTIFY outlineChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY outlineChanged)

public:
    explicit Block(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void outlineChanged();

protected:
    void Redraw() override;

private:
    qreal radius = 0;
    qreal borderWidth = 0;
    QColor borderColor = Qt::black;
};

} // namespace Quillby
