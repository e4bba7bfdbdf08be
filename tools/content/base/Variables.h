#pragma once

#include "base/YamlNode.h"

#include <QHash>
#include <QRegularExpression>

namespace Quillby {

/// Values for the {names} in a stock text, such as a game's instruction or a line of a film.
struct Variables : QHash<QString, QString> {
    using QHash::QHash;

    /// Throws a Problem at the node for a name without a value.
    QString Fill(const YamlNode& node) const
    {
        static const QRegularExpression NAME(R"(\{(\w+)\})");
        QString text = node.Text();
        for (const QRegularExpressionMatch& match : NAME.globalMatch(node.Text())) {
            if (!contains(match.captured(1)))
                node.Reject(QString("%1 has no value here").arg(match.captured()));
            text.replace(match.captured(), value(match.captured(1)));
        }
        return text;
    }
};

} // namespace Quillby
