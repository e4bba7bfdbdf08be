/*
 * Turns a book's YAML file into a BookConfig, planning its pictures and speech on the shelf. Plan
 * reads the file and sends the cover, then the pages in order, through PlanPage. The highlight
 * delays stay empty at that stage, because they come from the finished clips: AddTimings fills
 * them in after the workshop has run.
 */
#include "catalogue/Bindery.h"

#include <QFileInfo>

namespace Quillby {

namespace {

constexpr Narrator::Manner READING_ALOUD{.stretch = 1.1};
/// Seconds; a word lit for less is gone before a child's eye reaches it.
constexpr float LEAST_LIT = 0.13F;

/// A word as the dictionary has it: no punctuation, no "'s", and no capital unless it is "I".
QString Bare(QString token)
{
    // Strips both ends and leaves the middle alone: "Sam's," with an opening quote gives "sam",
    // while "don't" keeps its apostrophe.
    static const QRegularExpression DRESSING(R"(^\W+|('s)?\W*$)");
    token.remove(DRESSING);
    return token == "I" ? token : token.toLower();
}

} // namespace

Bindery::Bindery(Studio& studio, MediaShelf& shelf, const Stage& stage, const Language& language)
    : studio(studio), shelf(shelf), stage(stage), language(language)
{
}

PageConfig Bindery::PlanPage(const QString& name, const YamlNode& text, const Scene& scene, const Lesson& lesson) const
{
    const Script script(text.Text(), text.Where());
    if (text.Text().contains('/'))
        text.Reject("a page cannot have a lone sound: each thing heard must be a word that can light up");
    for (const Synthesiser::Token& token : script.Tokens()) {
        // Each word has its own Collect, so a fault in one does not keep the words after it from
        // being checked.
        studio.problems.Collect([&] {
            const Word word = language.lexicon.LookUp(Bare(token.text), token.phones, text.Where());
            lesson.RequireReadable(word, text.Where());
            if (language.cautions.IsUnfit(word.text))
                text.Reject(QString("\"%1\" is unfit for a young child").arg(word.text));
        });
    }
    return {.pageImage = shelf.Add("pictures/" + name, stage.Illustration(scene)),
            .pageAudio = shelf.Say(name, script, READING_ALOUD),
            .pageText = script.Text(),
            .wordHighlightDelays = {}};
}

Bindery::Book Bindery::Plan(const YamlNode& item, const Lesson& lesson) const
{
    const QString path = studio.assets + "/courses/books/" + item.Text() + ".yaml";
    // Checked before loading, so that the fault is placed at the lesson's entry and not in the
    // book's file.
    if (!QFile::exists(path))
        item.Reject(QString("unknown book \"%1\"").arg(item.Text()));
    const YamlNode file = YamlNode::Load(path);
    file.AllowKeys({"title", "colour", "cover", "pages"});

    Book book;
    book.config.title = Script(file["title"].Text(), file["title"].Where()).Text();
    book.config.color = QColor(file["colour"].Text());
    if (!book.config.color.isValid())
        file["colour"].Reject("a colour is written \"#rrggbb\"");

    const auto sceneOf = [&](const YamlNode& node) { return stage.ReadScene(node.Text(), node.Where()); };
    const auto addPage = [&](const YamlNode& text, const Scene& scene) {
        // The number is the count of pages so far: the cover is page-0 and the first page of the
        // list is page-1.
        const QString name = QString("books/%1/page-%2").arg(item.Text()).arg(book.config.pages.size());
        book.config.pages.push_back(PlanPage(name, text, scene, lesson));
    };
    Scene cover = sceneOf(file["cover"]);
    // Planned before the title joins the cover's figures, so the thumbnail is the scene without
    // lettering.
    book.thumbnail = stage.Thumbnail(cover);
    cover.figures.push_back(stage.ReadFigures('<' + book.config.title + "> 50 24 15", file.Where()).front());
    addPage(file["title"], cover);
    for (const YamlNode& page : file["pages"].Items()) {
        page.AllowKeys({"text", "scene"});
        addPage(page["text"], sceneOf(page["scene"]));
    }
    return book;
}

void Bindery::AddTimings(BookConfig& config, const MediaShelf& shelf)
{
    for (PageConfig& page : config.pages)
        page.wordHighlightDelays = Highlights(Samples::LoadMarks(shelf.At(page.pageAudio.Url()).path));
}

std::vector<float> Bindery::Highlights(std::vector<float> wordStarts)
{
    // Compares with the start already moved, so a delay carries on through a run of short words:
    // 0.5, 0.55, 0.6 becomes 0.5, 0.63, 0.76. The first word never moves, and an empty list comes
    // back empty.
    for (size_t i = 1; i < wordStarts.size(); ++i)
        wordStarts[i] = std::max(wordStarts[i], wordStarts[i - 1] + LEAST_LIT);
    return wordStarts;
}

} // namespace Quillby
