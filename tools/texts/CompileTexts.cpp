// quillby-texts TEXTS INCLUDE TABLES
//
// Reads TEXTS/<culture>/<Group>.txt, whose lines are "Member = text", and writes a localisation table for each culture
// into TABLES. The groups and members of en-US become the Keys enumerations in INCLUDE.

#include "toolkit/localisation/LocalisationKey.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <iostream>
#include <stdexcept>

namespace {

using namespace Quillby;

struct Text {
    QString member;
    qint32 key = 0;
    QString value;
};

struct Group {
    QString name;
    QList<Text> texts;
};

// The exception ends in main, which prints the message and returns 1, so the first mistake stops
// the run.
[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

Group ReadGroup(const QFileInfo& source, QSet<qint32>& usedKeys)
{
    // The text must begin with something other than a space, so "Member =" alone is an error. Only
    // the first equals sign divides: "Sum = 1 + 1 = ?" has the text "1 + 1 = ?".
    static const QRegularExpression entry(R"(^([A-Za-z]\w*) *= *(\S.*)$)");
    QFile file(source.filePath());
    if (!file.open(QIODevice::ReadOnly))
        Fail("Cannot read " + source.filePath());

    Group group{.name = source.baseName()};
    // Skipped lines are counted too, so that the number in a message is the line in the file.
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString place = source.filePath() + ':' + QString::number(number);
        const auto match = entry.match(line);
        if (!match.hasMatch())
            Fail(place + ": expected \"Member = text\"");
        // The key comes from "Group.Member", so two groups may use the same member name.
        const qint32 key = LocalisationKey::FromName((group.name + '.' + match.captured(1)).toStdString());
        // Catches a member written twice as well as two different names that come out with the
        // same key.
        if (usedKeys.contains(key))
            Fail(place + ": the key of " + match.captured(1) + " is taken");
        usedKeys.insert(key);
        // A backslash followed by n in the file becomes a real line break.
        group.texts.append({match.captured(1), key, match.captured(2).replace("\\n", "\n")});
    }
    return group;
}

QList<Group> ReadCulture(const QDir& folder)
{
    QList<Group> groups;
    // Shared by the groups of one culture but new for the next, which has the same keys for the
    // same members.
    QSet<qint32> usedKeys;
    // Sorting by name keeps the output the same from run to run, which WriteIfChanged depends on.
    for (const QFileInfo& source : folder.entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
        groups.append(ReadGroup(source, usedKeys));
    return groups;
}

/// An unchanged file keeps its date, so that rewording a text recompiles nothing.
void WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    // A file that does not exist yet fails to open and is written below. The old file is closed
    // again when this statement ends, before its replacement.
    if (QFile old(path); old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return;
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail("Cannot write " + path);
}

void WriteTable(const QDir& folder, const QString& culture, const QList<Group>& groups)
{
    QJsonArray keys;
    QJsonArray values;
    for (const Group& group : groups) {
        for (const Text& text : group.texts) {
            // The two arrays run in parallel: the key at an index belongs to the value at the same
            // index.
            keys.append(text.key);
            values.append(text.value);
        }
    }
    const QJsonObject table{{"locales", QJsonArray{culture}},
                            {"crcEncodingVersion", LocalisationKey::ENCODING_VERSION},
                            {"keys", keys},
                            {"values", values}};
    WriteIfChanged(folder.filePath(culture + ".json"), QJsonDocument(table).toJson(QJsonDocument::Compact));
}

// Builds two files from the same members: for Play in the group Menu with key 7, the header gets
// "Play = 7," in the enumeration Menu, and the entries get {"Menu", "Play", 7}. The texts appear
// in neither, so rewording one changes only the tables.
void WriteKeys(const QDir& folder, const QList<Group>& groups)
{
    const QString notice = "// Generated from assets/texts by quillby-texts.\n";
    QString header = notice + "#pragma once\n\n#include <cstdint>\n\nnamespace Quillby::Keys {\n";
    QString entries = notice;
    for (const Group& group : groups) {
        header += "enum class " + group.name + " : std::int32_t {\n";
        for (const Text& text : group.texts) {
            header += QString("    %1 = %2,\n").arg(text.member).arg(text.key);
            entries += QString("{\"%1\", \"%2\", %3},\n").arg(group.name, text.member).arg(text.key);
        }
        header += "};\n";
    }
    WriteIfChanged(folder.filePath("KeyEnumerations.h"), (header + "}\n").toUtf8());
    WriteIfChanged(folder.filePath("KeyEntries.inc"), entries.toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "Usage: quillby-texts TEXTS INCLUDE TABLES\n";
        return 2;
    }
    try {
        const QDir texts(QString::fromLocal8Bit(argv[1]));
        // Each folder is a culture named after itself. They are written one by one, so when one
        // fails the tables already written remain.
        for (const QString& culture : texts.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QList<Group> groups = ReadCulture(texts.filePath(culture));
            WriteTable(QString::fromLocal8Bit(argv[3]), culture, groups);
            // Without a folder of this name no keys are written at all.
            if (culture == "en-US")
                WriteKeys(QString::fromLocal8Bit(argv[2]), groups);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
