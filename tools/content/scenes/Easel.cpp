/*
 * Paints a scene or a single figure with QPainter, in proportions of the frame so that the same
 * scene fits any size. Making an Easel first starts Qt's GUI application and loads the fonts, on
 * which all the text painting rests. A scene is built from back to front, and its figures go
 * through the same painting step that a film calls with a changing pose. That step moves the
 * origin to the figure's foot and applies the pose, then hands over to the painter for the
 * figure's kind. Pictures are trimmed and scaled once, then kept in the Easel for later frames.
 */
#include "scenes/Easel.h"

#include "base/Packages.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace Quillby {

namespace {

const QColor INK("#33294d");
const QColor PAPER("#fffdf6");
const QColor PAPER_EDGE("#d9c9a8");
const QColor VOWEL_INK("#c73e3e");
const QColor PURPLE("#6f55a0");
const QColor SHADOW(43, 33, 64, 40);

/// Letter strokes are written in a square of this side, on lines at these heights.
constexpr double STROKE_BOX = 100;
// Heights run downwards from the top of the box. PaintStrokes dashes the middle line and draws the
// outer two solid.
constexpr double WRITING_LINES[] = {12, 38, 70};

void StartFonts()
{
    // Qt allows one application object in a process, so a second Easel finds the first one's and
    // its fonts in place.
    if (QCoreApplication::instance())
        return;
    // QGuiApplication keeps a reference to the count and the pointer to the arguments, so these
    // must live as long as it does.
    static int count = 1;
    static char name[] = "quillby-content";
    static char* arguments[] = {name, nullptr};
    // The platform is chosen while the application is constructed, so this must come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's remarks about the desktop session, of which none is needed, would be repeated for every job.
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    new QGuiApplication(count, arguments); // Lasts as long as the job's process.
    qInstallMessageHandler(handler);
    // Fonts can be added only once the application exists. They are later asked for by family
    // name, not by path.
    QFontDatabase::addApplicationFont(Packages::ReadingFont("Bold"));
    QFontDatabase::addApplicationFont(Packages::HeadingFont("600SemiBold"));
}

QFont FontOf(const QString& family, QFont::Weight weight, double pixels)
{
    QFont font(family);
    font.setWeight(weight);
    font.setPixelSize(qRound(pixels));
    // Without shaping there are no ligatures: a child must see f and i as two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ReadingFont(double pixels)
{
    return FontOf("Andika", QFont::Bold, pixels);
}

double WidthOf(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void FillText(QPainter& painter, QPointF baseline, const QString& text, const QFont& font, const QColor& colour)
{
    // Glyph contours may overlap. Winding fill keeps the overlaps solid, where the default
    // odd-even rule would leave holes.
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(baseline, font, text);
    painter.fillPath(outline, colour);
}

void FillRounded(QPainter& painter, const QRectF& box, double radius, const QColor& colour)
{
    QPainterPath outline;
    outline.addRoundedRect(box, radius, radius);
    painter.fillPath(outline, colour);
}

void PaintCard(QPainter& painter, const QRectF& box, double radius)
{
    // The three layers go from back to front. With a radius of 20 the shadow lies 10 lower and the
    // edge 5 lower, so a card reaches below its box.
    FillRounded(painter, box.translated(0, radius * 0.5), radius, SHADOW);
    FillRounded(painter, box.translated(0, radius * 0.25), radius, PAPER_EDGE);
    FillRounded(painter, box, radius, PAPER);
}

/// Packaged pictures float in a square; a figure must stand on its own feet.
QImage Trimmed(const QImage& picture)
{
    constexpr int FAINT = 8;
    QRect used;
    // Each row is narrowed from both ends to its first visible pixels, and the rows are united.
    // Pixels are read as QRgb, so the picture must be in a 32-bit format, which PaintPicture sees
    // to.
    for (int y = 0; y < picture.height(); ++y) {
        const auto* first = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int left = 0;
        int right = picture.width() - 1;
        while (left <= right && qAlpha(first[left]) < FAINT)
            ++left;
        while (left <= right && qAlpha(first[right]) < FAINT)
            --right;
        if (left <= right)
            used |= QRect(QPoint(left, y), QPoint(right, y));
    }
    // If no pixel is visible the rectangle is null, and QImage then copies the whole picture.
    return picture.copy(used);
}

/// One path for each pen stroke of an SVG path made of absolute M, L and C commands.
std::vector<QPainterPath> ParseStrokes(const QString& text)
{
    static const QRegularExpression COMMAND("([MLC])([^MLC]+)");
    std::vector<QPainterPath> strokes;
    for (const QRegularExpressionMatch& match : COMMAND.globalMatch(text)) {
        // Only spaces separate numbers, and each command letter draws one segment. A missing
        // number reads as 0.
        const QStringList numbers = match.captured(2).split(' ', Qt::SkipEmptyParts);
        const auto point = [&](int i) {
            return QPointF(numbers.value(2 * i).toDouble(), numbers.value(2 * i + 1).toDouble());
        };
        // Text that starts with L or C has no stroke to extend, so its first point begins one.
        if (match.captured(1) == "M" || strokes.empty())
            strokes.emplace_back(point(0));
        else if (match.captured(1) == "L")
            strokes.back().lineTo(point(0));
        else
            strokes.back().cubicTo(point(0), point(1), point(2));
    }
    return strokes;
}

} // namespace

Easel::Easel(QSize size) : size(size)
{
    StartFonts();
}

QImage Easel::Paint(const Scene& scene)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The gradient ends at 60% of the height, and the lower colour carries on below it.
    QLinearGradient sky(0, 0, 0, size.height() * 0.6);
    sky.setStops({{0, scene.skyTop}, {1, scene.skyBottom}});
    painter.fillRect(picture.rect(), sky);
    if (scene.place) {
        // A place is drawn for a frame 768 high, and stands on its lower edge.
        const QImage drawn(scene.place.path);
        // On a frame 1080 high, a drawing 1024 wide becomes 1024 * 1080 / 768 = 1440 wide.
        const QImage place = drawn.scaledToWidth(drawn.width() * size.height() / 768, Qt::SmoothTransformation);
        painter.drawImage((size.width() - place.width()) / 2, size.height() - place.height(), place);
    }
    // The shade covers the sky and the place, but not the figures, which come after it.
    painter.fillRect(picture.rect(), scene.shade);
    for (const Figure& figure : scene.figures)
        Paint(painter, figure, {});
    return picture;
}

void Easel::Paint(QPainter& painter, const Figure& figure, const Pose& pose)
{
    // Sizes are percentages of the frame's height: 40 on a frame 720 high gives 288 pixels.
    const double extent = figure.size * size.height() / 100;
    // Tiles grow one by one in PaintTiles, so the whole figure is not scaled for them here. Other
    // kinds take the first growth, or full size if none is listed.
    const double growth = figure.kind == Figure::Kind::Tiles || pose.growth.empty() ? 1 : pose.growth.front();
    if (growth <= 0)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The origin moves before the turn and the scaling, so a figure sways and stretches about its
    // foot. Lift is a share of the figure's extent, subtracted because y grows downwards.
    painter.translate(figure.x * size.width() / 100, figure.y * size.height() / 100 - pose.lift * extent);
    painter.rotate(figure.tilt + pose.tilt);
    // Stretching narrows as it heightens: 0.1 makes a figure 1.1 times as tall and 0.95 times as
    // wide.
    painter.scale(growth * (1 - pose.stretch / 2), growth * (1 + pose.stretch));
    switch (figure.kind) {
    case Figure::Kind::Picture: PaintPicture(painter, figure, extent); break;
    case Figure::Kind::Tiles: PaintTiles(painter, figure, extent, pose); break;
    // Titles and strokes need at least one text, as the first is taken without a check.
    case Figure::Kind::Title: PaintTitle(painter, figure.texts.front(), extent); break;
    case Figure::Kind::Strokes: PaintStrokes(painter, figure.texts.front(), extent, pose.drawn); break;
    }
    painter.restore();
}

void Easel::PaintPicture(QPainter& painter, const Figure& figure, double extent)
{
    QImage& sprite = sprites[figure.source];
    if (sprite.isNull()) {
        // Trimmed needs these 32-bit pixels. Trimming before scaling makes the extent measure the
        // visible part: 400 by 200 at an extent of 100 becomes 100 by 50.
        const QImage whole = QImage(figure.picture.path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        sprite = Trimmed(whole)
                     .scaled(qRound(extent), qRound(extent), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .mirrored(figure.isFlipped, false);
    }
    if (figure.castsShadow && figure.tilt == 0) {
        QPainterPath shadow;
        shadow.addEllipse(QPointF(0, -extent * 0.01), sprite.width() * 0.46, extent * 0.05);
        painter.fillPath(shadow, SHADOW);
    }
    painter.drawImage(QPointF(-sprite.width() / 2.0, -sprite.height()), sprite);
}

void Easel::PaintTiles(QPainter& painter, const Figure& figure, double extent, const Pose& pose)
{
    // Matches a whole tile of one or two lower-case letters, such as "a", "ai" or "ow", but not
    // "at" or "sh".
    static const QRegularExpression VOWELS("^[aeiou][aeiouyw]?$");
    const QFont font = ReadingFont(extent * 0.7);
    // At an extent of 100 the margin is 25, and the gap runs from 12 at rest through -19 halfway
    // to -50 when joined, which cancels the two margins between neighbouring letters.
    const double margin = extent * 0.25;
    // Joining slides the tiles over one another's margins until only the letters touch.
    const double gap = std::lerp(extent * 0.12, -2 * margin, pose.joined);

    std::vector<QRectF> boxes;
    // Starting at minus the gap puts the first box at 0, so that right ends as the width of the
    // whole row.
    double right = -gap;
    for (const QString& text : figure.texts) {
        boxes.emplace_back(right + gap, -extent, WidthOf(text, font) + 2 * margin, extent);
        right = boxes.back().right();
    }
    painter.translate(-right / 2, 0);
    // Called once for the cards and again for the letters, so that a card sliding over its
    // neighbour cannot hide the neighbour's letters. Each tile is scaled about its own centre, and
    // its box is passed on centred at the origin.
    const auto eachTile = [&](const auto& paint) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            const double growth = i < pose.growth.size() ? pose.growth[i] : 1;
            if (growth <= 0)
                continue;
            painter.save();
            painter.translate(boxes[i].center());
            painter.scale(growth, growth);
            paint(boxes[i].translated(-boxes[i].center()), figure.texts[qsizetype(i)]);
            painter.restore();
        }
    };
    if (pose.joined >= 1)
        PaintCard(painter, {0, -extent, right, extent}, extent * 0.18);
    else
        eachTile([&](const QRectF& box, const QString&) { PaintCard(painter, box, extent * 0.18); });
    eachTile([&](const QRectF& box, const QString& text) {
        // A tile on its own keeps the plain ink, even if it is a vowel.
        const bool isMarked = boxes.size() > 1 && text.contains(VOWELS);
        FillText(painter, {box.left() + margin, extent * 0.22}, text, font, isMarked ? VOWEL_INK : INK);
    });
}

void Easel::PaintTitle(QPainter& painter, const QString& title, double extent) const
{
    const auto headingFont = [](double pixels) { return FontOf("Fredoka", QFont::DemiBold, pixels); };
    // Measured at full size, then shrunk to fit 86% of the frame: on a frame 1000 wide, a title
    // that would take 1720 at 100 pixels is set at 50.
    const double pixels = extent * std::min(1.0, size.width() * 0.86 / WidthOf(title, headingFont(extent)));
    const QFont font = headingFont(pixels);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(-WidthOf(title, font) / 2, -extent * 0.22, font, title);
    const auto pen = [&](const QColor& colour) {
        return QPen(colour, pixels * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    // A pen straddles the outline, so the purple fill, painted last, hides its inner half and
    // leaves a white rim of 0.12 of the font size.
    painter.strokePath(outline.translated(0, pixels * 0.06), pen(SHADOW));
    painter.strokePath(outline, pen(Qt::white));
    painter.fillPath(outline, PURPLE);
}

void Easel::PaintStrokes(QPainter& painter, const QString& text, double extent, double drawn)
{
    constexpr double PEN_WIDTH = 8;
    // From here on the units are those of the stroke box, with its lower middle at the figure's
    // origin.
    painter.scale(extent / STROKE_BOX, extent / STROKE_BOX);
    painter.translate(-STROKE_BOX / 2, -STROKE_BOX);
    PaintCard(painter, {0, 0, STROKE_BOX, STROKE_BOX}, 9);
    for (const double y : WRITING_LINES) {
        painter.setPen(QPen(QColor("#a9d3ee"), 0.8, y == WRITING_LINES[1] ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QLineF(8, y, STROKE_BOX - 8, y));
    }

    const std::vector<QPainterPath> strokes = ParseStrokes(text);
    double left = 0;
    for (const QPainterPath& stroke : strokes) {
        painter.strokePath(stroke, QPen(QColor("#ebe4f3"), PEN_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Adds up the length of ink to lay over the pale strokes. With strokes of 60 and 40 and
        // 0.75 drawn it is 75: all of the first and 15 of the second.
        left += stroke.length() * drawn;
    }
    for (const QPainterPath& stroke : strokes) {
        if (left <= 0)
            break;
        QPen pen(PURPLE, PEN_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Testing drawn as well keeps a rounding error in the lengths from leaving a finished
        // letter with a pen marker. At most one stroke is underway, since what is left then falls
        // below zero and ends the loop.
        const bool isUnderway = drawn < 1 && left < stroke.length();
        if (isUnderway)
            pen.setDashPattern({left / PEN_WIDTH, STROKE_BOX});
        // For a stroke underway the pattern is one dash of the length left, then a long gap. Qt
        // counts dashes in pen widths, hence the division above.
        painter.strokePath(stroke, pen);
        if (isUnderway) {
            painter.setPen(QPen(Qt::white, 1.2));
            painter.setBrush(QColor("#f57d45"));
            painter.drawEllipse(stroke.pointAtPercent(stroke.percentAtLength(left)), 5.5, 5.5);
        }
        left -= stroke.length();
    }
}

void Easel::PaintCaption(QPainter& painter, const QStringList& words, qsizetype spoken) const
{
    const double height = size.height() * 0.115;
    const QString line = words.join(' ');
    const double natural = height * 0.6;
    const QFont font = ReadingFont(natural * std::min(1.0, size.width() * 0.88 / WidthOf(line, ReadingFont(natural))));
    const double width = WidthOf(line, font);
    // The extra height in the width gives half a height of padding at each end of the line.
    const QRectF box((size.width() - width - height) / 2, size.height() - height * 1.3, width + height, height);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintCard(painter, box, height * 0.3);

    // The count may exceed the words, since a film takes it from the marks of a clip.
    const QString said = words.first(std::min(spoken, words.size())).join(' ');
    const QPointF baseline(box.left() + height / 2, box.center().y() + font.pixelSize() * 0.33);
    FillText(painter, baseline, said, font, VOWEL_INK);
    // The rest starts with the space after the last spoken word: "the big cat" with two spoken
    // splits into "the big" and " cat".
    FillText(painter, baseline + QPointF(WidthOf(said, font), 0), line.mid(said.size()), font, INK);
}

QImage Easel::Rounded(const QImage& picture)
{
    QImage rounded(picture.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // As a brush the picture is a texture laid from the painter's origin, so its pixels stay in
    // place and only the corners are cut, with smooth edges.
    painter.setBrush(picture);
    painter.drawRoundedRect(rounded.rect(), picture.width() * 0.1, picture.width() * 0.1);
    return rounded;
}

} // namespace Quillby
