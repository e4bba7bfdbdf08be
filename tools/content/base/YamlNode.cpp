/*
 * Wraps yaml-cpp nodes so that a fault in an authored file is reported with its file and line.
 * Load parses the file and passes the root to Child, which also makes the nodes for lookups,
 * entries and items and hands the place down from parent to child. An absent value is a null
 * pointer: lookups let it through and Text() rejects it, so a missing key is reported when its
 * text is asked for.
 */
#include "base/YamlNode.h"

#include <QSet>
#include <yaml-cpp/yaml.h>

namespace Quillby {

YamlNode YamlNode::Load(const QString& file)
{
    YamlNode root;
    root.place.file = file;
    try {
        return root.Child(YAML::LoadFile(file.toStdString()), "the file");
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so it has to be caught first.
        root.Reject("cannot be read");
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from zero, hence the added one.
        throw Problem({file, error.mark.line + 1}, QString::fromStdString(error.msg));
    }
}

YamlNode YamlNode::Child(const YAML::Node& child, const QString& childName) const
{
    YamlNode result;
    // An absent or null child keeps its parent's place, so "cover:" with nothing after it counts
    // as missing.
    result.place = place;
    result.name = childName;
    if (child.IsDefined() && !child.IsNull()) {
        result.node = std::make_shared<const YAML::Node>(child);
        result.place.line = child.Mark().line + 1;
    }
    return result;
}

bool YamlNode::IsMap() const
{
    return node && node->IsMap();
}

bool YamlNode::IsList() const
{
    return node && node->IsSequence();
}

void YamlNode::Reject(const QString& reason) const
{
    throw Problem(place, reason);
}

YamlNode YamlNode::operator[](const QString& key) const
{
    return Child(IsMap() ? (*node)[key.toStdString()] : YAML::Node(), '"' + key + '"');
}

std::vector<YamlNode::Entry> YamlNode::Entries() const
{
    std::vector<Entry> entries;
    if (!node)
        return entries;
    if (!IsMap())
        Reject(name + " must be \"name: value\" pairs");
    QSet<QString> seen;
    for (const auto& pair : *node) {
        const YamlNode keyNode = Child(pair.first, "a key");
        const QString key = keyNode.Text();
        if (seen.contains(key))
            keyNode.Reject(QString("duplicate identifier \"%1\"").arg(key));
        seen << key;
        YamlNode value = keyNode.Child(pair.second, '"' + key + '"');
        // A nested value starts on a line below its key, and errors about it should point at the
        // key.
        value.place = keyNode.place;
        entries.push_back({key, value});
    }
    return entries;
}

std::vector<YamlNode> YamlNode::Items() const
{
    std::vector<YamlNode> items;
    if (!node)
        return items;
    if (!IsList())
        Reject(name + " must be a list");
    for (const auto& item : *node)
        items.push_back(Child(item, "an entry of " + name));
    return items;
}

void YamlNode::AllowKeys(const QStringList& keys) const
{
    for (const auto& [key, value] : Entries()) {
        if (!keys.contains(key))
            value.Reject(QString("unknown key \"%1\" (expected one of: %2)").arg(key, keys.join(", ")));
    }
}

QString YamlNode::Text() const
{
    if (!node)
        Reject(name + " is missing");
    if (!node->IsScalar())
        Reject(name + " must be a text");
    return QString::fromStdString(node->Scalar());
}

QStringList YamlNode::Words() const
{
    // simplified() turns tabs and line breaks into single spaces, so a text may run over several
    // lines.
    return Text({}).simplified().split(' ', Qt::SkipEmptyParts);
}

double YamlNode::Number() const
{
    bool isNumber = false;
    const double value = Text().toDouble(&isNumber);
    if (!isNumber)
        Reject(name + " must be a number");
    return value;
}

} // namespace Quillby
