#pragma once

#include "engine/ui/Graphic.h"

#include <QFont>

namespace Quillby {

/// A text, centred unless told otherwise. Without a size it takes its text's; with a width it wraps.
class Label : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ Font WRITE SetFont NOTIFY styleChanged)
    /// Reads the tags b, i, u, br, <color=#rrggbb> and <link="id">. Without it the text is shown as it stands.
    Q_PROPERTY(bool richText MEMBER richText NOTIFY styleChanged)
    /// Qt.AlignLeft and the like.
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY styleChanged)
    Q_PROPERTY(int verticalAlignment MEMBER verticalAlignment NOTIFY styleChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY styleChanged)
    /// Above 0, the text shrinks as far as this pixel size to fit, and is then cut short.
    Q_PROPERTY(int minimumSize MEMBER minimumSize NOTIFY styleChanged)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight NOTIFY styleChanged)
    Q_PROPERTY(QColor linkColor MEMBER linkColor NOTIFY styleChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);

    /// Makes `text` safe to put into a rich text: a learner's name, a server's message.
    static QString Escape(QString text);

    QString Text() const { return text; }
    void SetText(const QString& value);
    /// What the reader sees: the text without its tags.
    QString PlainText() const;
    QFont Font() const { return font; }
    void SetFont(const QFont& value);
    void SetRichText(bool value);
    /// The id of the link at a point of the world; empty for none.
    QString LinkAt(Vector2 world) const;

Q_SIGNALS:
    void textChanged();
    void styleChanged();

protected:
    void Redraw() override;
    void classBegin() override;
    void componentComplete() override;

private:
    void Restyle();

    QString text;
    QFont font;
    QColor linkColor{0x1F, 0x6F, 0xA8};
    qreal lineHeight = 1;
    int horizontalAlignment = Qt::AlignHCenter;
    int verticalAlignment = Qt::AlignVCenter;
    int minimumSize = 0;
    bool richText = false;
    bool wrap = true;
};

} // namespace Quillby
