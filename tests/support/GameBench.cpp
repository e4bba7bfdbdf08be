/*
 * Builds a small QML scene from text, with one activity between two StateMachine objects, then
 * lets a test start rounds and read back what the activity left in the machines' variables. The
 * constructor loads the scene and passes the config to Initialize, so rounds and reads work on an
 * activity that is already set up. Reads go through the machines that the activity itself hands
 * out.
 */
#include "support/GameBench.h"

#include "support/Driver.h"

namespace Quillby {

namespace {

AudioClip Named(const QString& name)
{
    return QUrl::fromLocalFile("/" + name + ".ogg");
}

QString Machine(const QString& name, const QString& variables)
{
    QString qml = "StateMachine { id: " + name + "; name: '" + name + "'\n";
    for (const QString& variable : variables.split(' ', Qt::SkipEmptyParts))
        qml += "property var " + variable + '\n';
    return qml + "}\n";
}

} // namespace

WordList SketchWords(const QString& spellings, std::optional<SchemaType> schema)
{
    WordList words;
    for (const QString& spelling : spellings.split(' ', Qt::SkipEmptyParts)) {
        PhonicsWordConfig& word = *words.emplace_back(std::make_shared<PhonicsWordConfig>());
        // The copy keeps the bars in `spelling` for the split below. "c|at" gives the identifier
        // "cat", the clip "/word_cat.ogg", and the parts "c" and "at".
        word.identifier = QString{spelling}.remove('|');
        word.word = {word.identifier, Named("word_" + word.identifier)};
        std::vector<PhonicsPair> parts;
        for (const QString& part : spelling.split('|'))
            parts.push_back({part, Named(part)});
        if (schema)
            word.AddSchema(*schema, parts);
    }
    return words;
}

GameBench::GameBench(const QString& gameClass, std::shared_ptr<ActivityConfig> config, const QString& loopVariables,
                     const QString& gameVariables)
{
    const QString machines =
        Machine("game", "wordsSize currentWordIndex helpButton introductionAudio completeAudio " + gameVariables) +
        Machine("loop", "correctAudio incorrectAudio " + loopVariables);
    const SceneObject* root =
        Driver::Load("SceneObject { " + gameClass + " { game: game; loop: loop }\n" + machines + "}");
    activity = root->GetComponent<AbstractActivity>();
    activity->Initialize(std::move(config));
}

void GameBench::Round(int index) const
{
    activity->Game().Variable("currentWordIndex").Set(index);
    activity->LoopStart(index);
}

QVariant GameBench::Value(const QString& name) const
{
    // "game.wordsSize" reads "wordsSize" from the game machine. A name without a dot is its own
    // last section and goes to the loop.
    return (name.startsWith("game.") ? activity->Game() : activity->Loop()).Variable(name.section('.', -1)).Value();
}

QStringList GameBench::ClipNames(const QString& name) const
{
    QStringList names;
    for (const QVariant& clip : MachineValue::Elements(Value(name)))
        names << clip.value<AudioClip>().Name();
    return names;
}

} // namespace Quillby
