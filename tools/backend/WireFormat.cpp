/*
 * Checks the JSON that requests carry and shapes the JSON of the replies. FromBody parses a body,
 * searches its raw bytes for repeated names and keeps the attributes. The typed readers then fetch
 * through Value, which settles absence and kind before they apply their own bounds. Refusals leave
 * as ApiError, which ErrorDocument turns into a reply, while rows become resources and resources
 * become documents.
 */
#include "WireFormat.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace Quillby::Backend {

namespace {

/// The end of the string that starts at `quote`.
qsizetype EndOfString(const QByteArray& json, qsizetype quote)
{
    qsizetype at = quote + 1;
    // No bounds check is needed, because well-formed text closes its strings. A backslash takes
    // the next byte with it, so an escaped quote does not end the string.
    while (json[at] != '"')
        at += json[at] == '\\' ? 2 : 1;
    return at;
}

QString PointerStep(QString step)
{
    // The tilde has to go first: a/b~c becomes a~1b~0c. In the other order the tilde of a fresh ~1
    // would be escaped again, to ~01.
    return '/' + step.replace('~', "~0").replace('/', "~1");
}

/// The pointer to the first member that repeats a name within its object, or none. Parsers keep one
/// of the two silently, so what the sender meant is not known. `json` is well formed.
QString RepeatedMember(const QByteArray& json)
{
    // One object or array that is still open. The steps of all open levels, joined from the
    // outermost, make the pointer.
    struct Level {
        bool isObject;
        QString step; ///< To the value being read.
        int index = 0;
        QSet<QString> names;
    };
    std::vector<Level> levels;
    bool expectsName = false;
    for (qsizetype at = 0; at < json.size(); ++at) {
        switch (json[at]) {
        case '{':
        case '[':
            levels.push_back({.isObject = json[at] == '{', .step = "/0"});
            expectsName = levels.back().isObject;
            break;
        case '}':
        case ']': levels.pop_back(); break;
        case ',':
            if (Level& level = levels.back(); level.isObject)
                expectsName = true;
            else
                level.step = '/' + QString::number(++level.index);
            break;
        case '"': {
            const qsizetype end = EndOfString(json, at);
            if (expectsName) {
                const QString name = QJsonDocument::fromJson('[' + json.sliced(at, end - at + 1) + ']')[0].toString();
                Level& level = levels.back();
                level.step = PointerStep(name);
                if (level.names.contains(name)) {
                    QString pointer;
                    // A second "a" in the second object of the array "tags" inside "data" gives
                    // /data/tags/1/a.
                    for (const Level& each : levels)
                        pointer += each.step;
                    return pointer;
                }
                level.names.insert(name);
                expectsName = false;
            }
            // Skips the whole string, so that braces and commas inside it are not taken for
            // structure.
            at = end;
            break;
        }
        default: break;
        }
    }
    return {};
}

int CharacterCount(const QString& text)
{
    return static_cast<int>(QStringView{text}.toUcs4().size());
}

} // namespace

Attributes Attributes::FromBody(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const QJsonValue data = document["data"];
    if (error.error != QJsonParseError::NoError || !data.isObject())
        throw ApiError{400, "malformed", "The body is not a JSON:API document with one resource."};
    // Has to follow the parse, since the scan relies on well-formed text and would run past the
    // end of an unclosed string.
    if (const QString pointer = RepeatedMember(body); !pointer.isEmpty())
        throw ApiError{422, "duplicate", "A member's name repeats within its object.", pointer};
    const QJsonValue attributes = data["attributes"];
    if (!attributes.isUndefined() && !attributes.isNull() && !attributes.isObject())
        throw ApiError{422, "invalid", "The attributes are not an object.", "/data/attributes"};
    // Absent or null attributes become an empty object, so each reader yields its fallback.
    return Attributes{attributes.toObject()};
}

QString Attributes::Text(const char* name, int maxLength, const QString& fallback) const
{
    const QJsonValue value = Value(name, QJsonValue::String);
    if (value.isNull())
        return fallback;
    QString text = value.toString();
    // A lone surrogate, from an escape, has no UTF-8 to be stored as.
    if (text.contains(QChar{0}) || !text.isValidUtf16())
        throw ApiError::Invalid(name, "invalid");
    // UTF-16 units are never fewer than characters, so the slower count is needed only beyond the
    // limit. With a limit of 64, 40 emoji of two units each make 80 units but pass as 40
    // characters.
    if (text.size() > maxLength && CharacterCount(text) > maxLength)
        throw ApiError::Invalid(name, "too_long");
    return text;
}

QString Attributes::RequiredText(const char* name, int maxLength, const QString& fallback) const
{
    // The fallback is tested too: with the default empty one, an absent attribute is refused as
    // blank. Accepted text keeps its outer spaces.
    QString text = Text(name, maxLength, fallback);
    if (text.trimmed().isEmpty())
        throw ApiError::Invalid(name, "blank");
    return text;
}

QJsonValue Attributes::OptionalText(const char* name, int maxLength) const
{
    return Value(name, QJsonValue::String).isNull() ? QJsonValue{} : QJsonValue{Text(name, maxLength)};
}

QJsonValue Attributes::OptionalDate(const char* name) const
{
    static const QRegularExpression pattern{
        QRegularExpression::anchoredPattern(R"((\d{4}-\d\d-\d\d)T(\d\d:\d\d:\d\d)(\.\d{1,9})?(Z|[+-]\d\d:?\d\d)?)")};
    const QJsonValue text = OptionalText(name, Lengths::WORD);
    if (text.isNull())
        return text;
    const QRegularExpressionMatch match = pattern.match(text.toString());
    // The pattern settles only the shape; the calendar and the clock refuse 2023-02-30 or
    // 25:00:00. The text is returned as it was sent, not normalised.
    if (!match.hasMatch() || !QDate::fromString(match.captured(1), Qt::ISODate).isValid() ||
        !QTime::fromString(match.captured(2), Qt::ISODate).isValid())
        throw ApiError::Invalid(name, "invalid");
    return text;
}

int Attributes::Number(const char* name, int min, int max, int fallback) const
{
    const QJsonValue value = Value(name, QJsonValue::Double);
    if (value.isNull())
        return fallback;
    const double number = value.toDouble();
    // 3.0 passes and 3.5 does not. The range is tested before the cast, which would be undefined
    // for a double that no int can hold.
    if (number != std::floor(number) || number < min || number > max)
        throw ApiError::Invalid(name, "invalid");
    return static_cast<int>(number);
}

bool Attributes::Flag(const char* name, bool fallback) const
{
    return Value(name, QJsonValue::Bool).toBool(fallback);
}

QString Attributes::Choice(const char* name, const QStringList& allowed, const QString& fallback) const
{
    QString choice = RequiredText(name, Lengths::WORD, fallback);
    // The fallback is accepted even when `allowed` lacks it.
    if (choice != fallback && !allowed.contains(choice))
        throw ApiError::Invalid(name, "invalid");
    return choice;
}

QJsonValue Attributes::Value(const char* name, QJsonValue::Type kind) const
{
    const QJsonValue value = values[name];
    if (value.isUndefined() || value.isNull())
        return QJsonValue::Null;
    if (value.type() != kind)
        throw ApiError::Invalid(name, "invalid");
    return value;
}

QJsonObject Resource(const QString& type, Row row)
{
    // Taken out of the row, so that the id is not repeated among the attributes. JSON:API wants it
    // as a string.
    const QString id = QString::number(row.take("id").toInteger());
    for (const char* column : {"passwordHash", "userId", "profileId", "assignmentId"})
        row.remove(column);
    return {{"type", type}, {"id", id}, {"attributes", row}};
}

// Call this before Add, which stores a copy of the resource: a relationship given later would not
// reach the list.
void ListDocument::Relate(QJsonObject& resource, const QString& relationship, const QString& type,
                          const QList<Row>& rows)
{
    QJsonArray identifiers;
    for (const Row& row : rows) {
        const QJsonObject related = Resource(type, row);
        identifiers.append(QJsonObject{{"type", type}, {"id", related["id"]}});
        included.append(related);
    }
    // toObject gives a copy, so the changed object is written back. Starting from the present one
    // keeps relationships given earlier.
    QJsonObject relationships = resource["relationships"].toObject();
    relationships[relationship] = QJsonObject{{"data", identifiers}};
    resource["relationships"] = relationships;
}

QJsonObject Document(const QJsonObject& resource)
{
    return {{"data", resource}};
}

QJsonObject ErrorDocument(const ApiError& error)
{
    QJsonObject object{{"status", QString::number(error.status)},
                       {"code", error.code},
                       {"title", "The request was refused"},
                       {"detail", error.what()}};
    if (!error.pointer.isEmpty())
        object["source"] = QJsonObject{{"pointer", error.pointer}};
    return {{"errors", QJsonArray{object}}};
}

} // namespace Quillby::Backend
