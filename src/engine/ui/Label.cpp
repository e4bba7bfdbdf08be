/*
 * Translates a small tag language into Qt's styled text and shows it through a QQuickText. Style
 * changes lead to Restyle, which pushes every setting and ends in Redraw for colour and size. The
 * drawing's implicit size flows back to the label, so layouts can follow the text.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Camera.h"

#include <QRegularExpression>
#include <QtQuick/private/qquicktext_p.h>

namespace Quillby {
namespace {

const QRegularExpression& Tag()
{
    // Captures the slash, the name and the value without its quotes. Anything else in angle
    // brackets does not match and is shown as ordinary text.
    static const QRegularExpression tag{R"re(<(/?)(b|i|u|br|color|link)(?:="?([^"<>]*)"?)?>)re"};
    return tag;
}

QString Unescape(QString text)
{
    // The ampersand goes last: "&amp;lt;" must become "&lt;", not "<".
    return text.replace("&lt;", "<").replace("&amp;", "&");
}

/// Only our own tags become Qt's, so no text can pull in a picture or an address. A link is not broken across lines,
/// where it would read as two.
QString ToStyledText(const QString& text)
{
    bool inLink = false;
    const auto literal = [&inLink](const QString& run) {
        // Unescaping first keeps "&lt;" from being escaped twice and shown as typed. Line breaks
        // are replaced last, or their tags would be escaped as well.
        QString escaped = Unescape(run).toHtmlEscaped().replace('\n', "<br>");
        return inLink ? escaped.replace(" ", "&nbsp;") : escaped;
    };
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : Tag().globalMatch(text)) {
        styled += literal(text.sliced(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        const bool closes = tag.capturedLength(1) > 0;
        if (tag.captured(2) == "color") {
            styled += closes ? "</font>" : "<font color=\"" + tag.captured(3) + "\">";
        } else if (tag.captured(2) == "link") {
            styled += closes ? "</a>" : "<a href=\"" + tag.captured(3) + "\">";
            inLink = !closes;
        } else {
            styled += '<' + tag.captured(1) + tag.captured(2) + '>';
        }
    }
    return styled + literal(text.sliced(done));
}

} // namespace

Label::Label(QQuickItem* parent) : Graphic(new QQuickText, Qt::black, parent)
{
    auto* item = &Drawing<QQuickText>();
    // Presses pass by the text; links are looked up with LinkAt instead.
    item->setAcceptedMouseButtons(Qt::NoButton);
    font.setPixelSize(28);
    connect(item, &QQuickItem::implicitWidthChanged, this, [this, item] { setImplicitWidth(item->implicitWidth()); });
    connect(item, &QQuickItem::implicitHeightChanged, this,
            [this, item] { setImplicitHeight(item->implicitHeight()); });
    connect(this, &Label::styleChanged, this, &Label::Restyle);
}

QString Label::Escape(QString text)
{
    // The ampersand goes first, or the one in a fresh "&lt;" would be escaped again.
    return text.replace('&', "&amp;").replace('<', "&lt;");
}

void Label::SetText(const QString& value)
{
    if (std::exchange(text, value) == value)
        return;
    Restyle();
    Q_EMIT textChanged();
}

QString Label::PlainText() const
{
    // Breaks become newlines before the tags are removed, since the pattern matches them too.
    // Unescaping comes last, so an escaped "<b>" survives as text.
    return richText ? Unescape(QString(text).replace("<br>", "\n").remove(Tag())) : text;
}

void Label::SetFont(const QFont& value)
{
    font = value;
    Q_EMIT styleChanged();
}

void Label::SetRichText(bool value)
{
    if (std::exchange(richText, value) != value)
        Q_EMIT styleChanged();
}

QString Label::LinkAt(Vector2 world) const
{
    // Mapping into the drawing takes in every transform above it. The result is empty where there
    // is no link.
    const QPointF point = Drawing<QQuickText>().mapFromScene(Camera::WorldToWindow(world));
    return Drawing<QQuickText>().linkAt(point.x(), point.y());
}

void Label::Redraw()
{
    auto& item = Drawing<QQuickText>();
    item.setColor(OpaqueColor());
    // A size that merely follows the text must not come back to it as a limit.
    widthValid() ? item.setWidth(width()) : item.resetWidth();
    heightValid() ? item.setHeight(height()) : item.resetHeight();
}

void Label::classBegin()
{
    Graphic::classBegin();
    // The drawing is made in C++, so the QML engine does not tell it about loading; the label
    // passes both calls on. The cast is needed because QQuickItem makes them protected.
    Drawing<QQmlParserStatus>().classBegin();
}

void Label::componentComplete()
{
    Graphic::componentComplete();
    // Styled before the drawing is completed, so that it lays out once with all its settings.
    Restyle();
    Drawing<QQmlParserStatus>().componentComplete();
    setImplicitSize(Drawing<QQuickText>().implicitWidth(), Drawing<QQuickText>().implicitHeight());
}

void Label::Restyle()
{
    // While a template loads, properties arrive one by one; componentComplete applies them
    // together.
    if (!isComponentComplete())
        return;
    auto& item = Drawing<QQuickText>();
    // Text is drawn scaled to the window, where hinted letter spacing comes out uneven.
    font.setHintingPreference(QFont::PreferNoHinting);
    item.setFont(font);
    item.setHAlign(static_cast<QQuickText::HAlignment>(horizontalAlignment));
    item.setVAlign(static_cast<QQuickText::VAlignment>(verticalAlignment));
    // With a minimum size the text shrinks to fit, so lines break only between words; plain Wrap
    // could split a long word instead of shrinking it.
    item.setWrapMode(wrap ? (minimumSize > 0 ? QQuickText::WordWrap : QQuickText::Wrap) : QQuickText::NoWrap);
    item.setFontSizeMode(minimumSize > 0 ? QQuickText::Fit : QQuickText::FixedSize);
    item.setMinimumPixelSize(minimumSize);
    item.setElideMode(minimumSize > 0 ? QQuickText::ElideRight : QQuickText::ElideNone);
    item.setLineHeight(lineHeight);
    item.setLinkColor(linkColor);
    item.setTextFormat(richText ? QQuickText::StyledText : QQuickText::PlainText);
    item.setText(richText ? ToStyledText(text) : text);
    Redraw();
}

} // namespace Quillby
