#pragma once

#include "base/Problem.h"

#include <memory>
#include <vector>

namespace YAML {
class Node;
}

namespace Quillby {

/// A value in an authored YAML file that knows where it was written. Asking for the wrong shape throws a Problem at
/// that place. A key that is not there gives an absent node, placed at its parent.
class YamlNode {
public:
    struct Entry;

    YamlNode() = default;
    static YamlNode Load(const QString& file);

    explicit operator bool() const { return node != nullptr; }
    bool IsMap() const;
    bool IsList() const;
    const Place& Where() const { return place; }
    [[noreturn]] void Reject(const QString& reason) const;

    YamlNode operator[](const QString& key) const;
    /// In the order written. Empty for an absent node, as is Items().
    std::vector<Entry> Entries() const;
    std::vector<YamlNode> Items() const;
    /// Rejects any other key, which is most likely a typing slip.
    void AllowKeys(const QStringList& keys) const;

    QString Text() const;
    QString Text(const QString& fallback) const { return node ? Text() : fallback; }
    /// The text split at spaces. Empty for an absent node.
    QStringList Words() const;
    double Number() const;
    double Number(double fallback) const { return node ? Number() : fallback; }
    int Count(int fallback = 0) const { return int(Number(fallback)); }
    bool Flag() const { return Text("false") == "true"; }

private:
    YamlNode Child(const YAML::Node& child, const QString& childName) const;

    std::shared_ptr<const YAML::Node> node;
    Place place;
    QString name;
};

struct YamlNode::Entry {
    QString key;
    YamlNode value;
};

} // namespace Quillby
