/*
 * Cuts an SVG drawing into bones and pieces, and turns pieces into pixels on request. Load runs a
 * Cutter over the file, which walks the groups, gathers runs of shapes with the bone and frame
 * they belong to, and then makes a small SVG document and a renderer of each run. Figures and
 * rasters are both cached, and a figure dropped from its cache lives on while someone holds it.
 */
#include "engine/animation/SkeletonArt.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/ui/SoftwarePainter.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace Quillby {

namespace {

constexpr int KEPT_FIGURES = 48;
constexpr int KEPT_RASTER_BYTES = 16 << 20;
/// Clear pixels around a piece, which keep its edge smooth when it turns.
constexpr int MARGIN = 2;

QList<qreal> Numbers(QStringView text)
{
    QList<qreal> numbers;
    for (const QStringView number : text.split(u' ', Qt::SkipEmptyParts))
        numbers.append(number.toDouble());
    return numbers;
}

class Cutter {
public:
    Cutter(QIODevice& file, const QString& skin, SkeletonArt& art) : xml(&file), skins(skin.split(' ')), art(art)
    {
        // With processing off, prefixed attributes keep their full names and xmlns declarations
        // are listed as attributes, so OpeningTag copies them too.
        xml.setNamespaceProcessing(false);
    }

    /// Returns what is wrong with the file, or nothing.
    QString Cut()
    {
        if (!xml.readNextStartElement())
            return xml.errorString();
        const QList<qreal> viewBox = Numbers(xml.attributes().value("viewBox"));
        if (viewBox.size() != 4)
            return "it has no viewBox";
        // This must be taken here, as the reader's attributes change once ReadGroup moves on.
        const QString opening = OpeningTag();
        ReadGroup({});
        if (xml.hasError())
            return xml.errorString();

        art.size = {viewBox[2], viewBox[3]};
        // Only now are all definitions and colour swaps known, since they may come after the
        // shapes that need them.
        for (auto& [piece, shapes] : runs) {
            QString document = opening + definitions + "<g id=\"piece\">" + shapes + "</g></svg>";
            for (const QString& swap : std::as_const(colourSwaps))
                document.replace('"' + swap.section('=', 0, 0) + '"', '"' + swap.section('=', 1) + '"');
            piece.drawing = std::make_shared<QSvgRenderer>(document.toUtf8());
            piece.bounds = piece.drawing->boundsOnElement("piece");
            art.pieces.push_back(std::move(piece));
        }
        return {};
    }

private:
    using Piece = SkeletonArt::Piece;

    void ReadGroup(const Piece& place)
    {
        bool isRunOpen = false;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"defs") {
                definitions += CopyElement();
            } else if (xml.name() == u"title") {
                xml.skipCurrentElement();
            } else if (ReadMarkedGroup(place)) {
                // Later shapes must lie in front of the group just read, so they start a new
                // piece: a shape, a bone with one shape and another shape make three.
                isRunOpen = false;
            } else {
                if (!std::exchange(isRunOpen, true))
                    runs.emplace_back(place, QString{});
                runs.back().second += CopyElement();
            }
        }
    }

    // On true the whole element has been read; on false the reader has not moved, and the caller
    // copies the element as a shape. The place is a copy, so the marks hold for what lies within
    // this group but not for its siblings.
    bool ReadMarkedGroup(Piece place)
    {
        const QXmlStreamAttributes marks = xml.attributes();
        if (marks.hasAttribute("data-pivot")) {
            const QList<qreal> pivot = Numbers(marks.value("data-pivot"));
            art.bones.push_back({
                .name = marks.value("id").toString(),
                .parent = place.bone,
                .pivot = {pivot.value(0), pivot.value(1)},
                .size = marks.value("data-size").toDouble(),
                .turn = marks.value("data-turn").toDouble(),
            });
            place.bone = static_cast<int>(art.bones.size()) - 1;
        } else if (marks.hasAttribute("data-frame") && place.bone != SkeletonArt::NO_BONE) {
            place.frameBone = place.bone;
            place.frame = marks.value("data-frame").toString();
            art.bones[place.bone].frames.append(place.frame);
            // With several visible frames the last is the default; with none the default stays
            // empty.
            if (marks.value("display") != u"none")
                art.bones[place.bone].defaultFrame = place.frame;
        } else if (!marks.hasAttribute("data-skin")) {
            return false;
        } else if (skins.contains(marks.value("data-skin"))) {
            colourSwaps += marks.value("data-colours").toString().split(' ', Qt::SkipEmptyParts);
        } else {
            xml.skipCurrentElement();
            return true;
        }
        ReadGroup(place);
        return true;
    }

    QString OpeningTag() const
    {
        QString tag = '<' + xml.qualifiedName().toString();
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            tag += QString{" %1=\"%2\""}.arg(attribute.qualifiedName(), attribute.value().toString().toHtmlEscaped());
        return tag + '>';
    }

    QString CopyElement()
    {
        // Both tags are built before the loop, while the reader still stands on this element.
        // Character data is not copied.
        const QString closing = "</" + xml.qualifiedName().toString() + '>';
        QString copy = OpeningTag();
        while (xml.readNextStartElement())
            copy += CopyElement();
        return copy + closing;
    }

    QXmlStreamReader xml;
    QStringList skins;
    SkeletonArt& art;
    QString definitions;
    QStringList colourSwaps;
    std::vector<std::pair<Piece, QString>> runs;
};

/// Kept within a budget, and swept of what no figure shows whenever unused assets are unloaded.
QCache<QString, SkeletonArt::Raster>& Rasters()
{
    static auto* rasters = [] {
        auto* kept = new QCache<QString, SkeletonArt::Raster>{KEPT_RASTER_BYTES};
        Resources::OnUnloadUnused().Subscribe(Owner::App(), [kept] {
            // The keys are a copy, so entries can go during the loop. A detached image is one
            // whose pixels the cache alone holds.
            for (const QString& key : kept->keys()) {
                if (kept->object(key)->image.isDetached())
                    kept->remove(key);
            }
        });
        return kept;
    }();
    return *rasters;
}

} // namespace

std::shared_ptr<const SkeletonArt> SkeletonArt::Load(const QUrl& source, const QString& skin)
{
    static QCache<QString, std::shared_ptr<const SkeletonArt>> figures{KEPT_FIGURES};
    const QString key = source.toString() + '#' + skin;
    if (const auto* kept = figures.object(key))
        return *kept;

    auto art = std::make_shared<SkeletonArt>();
    art->key = key;
    QFile file{QQmlFile::urlToLocalFileOrQrc(source)};
    const QString fault = file.open(QIODevice::ReadOnly) ? Cutter{file, skin, *art}.Cut() : file.errorString();
    if (!fault.isEmpty()) {
        Log::Error("Cannot read the figure {}: {}", source, fault);
        // The cutter may have left a half-filled figure, so an empty one is given. It is not
        // cached, and the next Load tries the file again.
        return std::make_shared<SkeletonArt>();
    }
    figures.insert(key, new std::shared_ptr<const SkeletonArt>{art});
    return art;
}

SkeletonArt::Raster SkeletonArt::Rasterise(size_t piece, qreal pixelsPerUnit) const
{
    QCache<QString, Raster>& rasters = Rasters();
    const QString rasterKey = Format("{} {} {}", key, piece, pixelsPerUnit);
    if (const Raster* kept = rasters.object(rasterKey))
        return *kept;

    const QTransform toPixels = QTransform::fromScale(pixelsPerUnit, pixelsPerUnit);
    // Bounds from x 10.2 to 40.2 at a scale of 2 become 20.4 to 80.4, then 20 to 81, then 18 to 83
    // with the margin: 65 pixels.
    const QRect pixels =
        toPixels.mapRect(pieces[piece].bounds).toAlignedRect().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    const auto draw = [&](QPainter& painter) {
        pieces[piece].drawing->render(&painter, {-pixels.topLeft(), size * pixelsPerUnit});
    };
    const Raster raster{SoftwarePainter::Drawn(pixels.size(), draw), toPixels.inverted().mapRect(QRectF{pixels})};
    // The cache drops at once a picture that costs more than its whole budget, so the local copy
    // is returned and not the cached one.
    rasters.insert(rasterKey, new Raster{raster}, raster.image.sizeInBytes());
    return raster;
}

} // namespace Quillby
