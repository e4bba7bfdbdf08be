/*
 * Reads small books through the real loading path: a bundle with a payload and a voice recording
 * is served, the book state opens it, and the tests tap the arrows and buttons of the view that
 * appears. What happens is collected in two lists, one of the state's back and complete events and
 * one of the clips that started. Timing matters throughout, as a turn takes the page turner's flip
 * time and the highlighted words follow the voice.
 */
#include "content/model/media/BookConfig.h"
#include "core/loading/LoadingView.h"
#include "engine/assets/AssetJson.h"
#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/DataFolder.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Label.h"
#include "screens/book/BookDefines.h"
#include "screens/book/BookState.h"
#include "screens/book/BookView.h"
#include "support/BundleServer.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/TestMedia.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;
using testing::ElementsAre;

class BookReader : public testing::Test {
protected:
    /// A cover, then these pages.
    void Open(std::vector<PageConfig> pages)
    {
        BookConfig config;
        config.color = Qt::darkCyan;
        config.pages = std::move(pages);
        // Puts a default page in front as the cover, so the first page passed in is reached with
        // one turn. The loop below then gives the cover a voice as well.
        config.pages.emplace(config.pages.begin());
        for (PageConfig& page : config.pages)
            page.pageAudio = AudioClip{QUrl{"voice.wav"}};
        // The recording lasts three seconds, which the highlighting test relies on for the moment
        // the text turns plain.
        const QByteArray voice = *DataFolder::Read(TestMedia::Tone("voice", 3).toLocalFile());
        server.Add("book", {{"payload.json", AssetJson::Write(config)}, {"voice.wav", voice}});
        Start();
        // Loading takes a number of frames that is not fixed, so the view is awaited before its
        // pointer is kept. The second after it lets the opening settle.
        ASSERT_TRUE(StepUntil([] { return Find<BookView>() != nullptr; }));
        view = Find<BookView>();
        Advance(1);
    }

    // Called by itself, without a bundle added to the server, this opens a book that does not
    // exist.
    void Start()
    {
        server.OpenStore();
        auto definition = std::make_shared<BookDefinition>();
        definition->identifier = "book";
        auto* state = SceneObjectExtensions::CreateChild<BookState>(Scene::Stage(), definition);
        state->OnBack.Subscribe(state, [this] { events << "back"; });
        state->OnComplete.Subscribe(state, [this] { events << "complete"; });
        AudioDevice::Instance().OnClipStarted.Subscribe(state, [this](const AudioClip& clip) { heard << clip.Name(); });
    }

    void Turn(const Button* arrow) const
    {
        Tap(arrow);
        // The extra tenth of a second puts the end of the flip behind us, as taps during a turn do
        // not count.
        Advance(view->PageTurner()->FlipTime() + 0.1F);
    }

    static QString PageText() { return Find("PageText")->GetComponent<Label>()->Text(); }

    BundleServer server;
    BookView* view = nullptr;
    QStringList events;
    QStringList heard;
};

TEST_F(BookReader, WordsTurnRedOnTimeAndTheTextIsPlainAgainAfterwards)
{
    // One time for each of the six words, 0.21 seconds apart; the ampersand counts as a word.
    const std::vector<float> times{0, 0.21F, 0.42F, 0.63F, 0.84F, 1.05F};
    Open({{.pageText = "Sam & the cat sat down.", .wordHighlightDelays = times}});
    Turn(view->RightButton());
    const QString plain = PageText();

    view->AudioButton()->Click();
    const double start = Time::UnscaledNow();
    const QStringList words = plain.split(' ');
    for (qsizetype count = 1; count <= words.size(); ++count) {
        // The words come from the label's own text, so they match however it writes the ampersand.
        // For a count of 3 the tag has to enclose the first three words, as words already read
        // stay lit.
        const QString lit =
            Format("<color={0}>{1}</color>", BookDefines::READ_WORDS_COLOUR, words.first(count).join(' '));
        ASSERT_TRUE(StepUntil([&] { return PageText().startsWith(lit); }, 1)) << count;
        EXPECT_NEAR(Time::UnscaledNow() - start, times[count - 1], 1.5 * FRAME) << count;
    }
    EXPECT_THAT(VisibleTexts(), testing::Contains("Sam & the cat sat down."));
    // The last word lights at about 1.05 seconds. Adding 1.9 gives 2.95, just before the
    // three-second voice ends, and 0.2 more gives 3.15, just after.
    Advance(1.9F);
    EXPECT_NE(PageText(), plain);
    Advance(0.2F);
    EXPECT_EQ(PageText(), plain);
}

TEST_F(BookReader, TheCoverAndAPageWithoutTimingsAreReadWithoutHighlights)
{
    Open({{.pageText = "No times."}});
    Tap(view->AudioButton());
    Turn(view->RightButton());
    Tap(view->AudioButton());
    Advance(1);
    EXPECT_EQ(PageText(), "No times.");
    // The voice was heard once for the cover and once for the page.
    EXPECT_EQ(heard.count("voice"), 2);
    EXPECT_EQ(heard.count("page-turn"), 1);
}

TEST_F(BookReader, ATurnEndsTheReadingAndNoTapDuringItCounts)
{
    Open({{.pageText = "One fish", .wordHighlightDelays = {0, 2}}, {.pageText = "Two", .wordHighlightDelays = {1}}});
    EXPECT_FALSE(view->LeftButton()->ActiveSelf());
    Turn(view->RightButton());
    Tap(view->AudioButton());
    Advance(0.5F);
    // Half a second into the reading, this tap starts the turn and stops the voice. The tap in the
    // next Turn() falls within that flip; had it counted, the book would have gone past "Two".
    Tap(view->RightButton());
    EXPECT_NE(view->AudioSource()->Clip().Name(), "voice");
    Turn(view->RightButton());
    EXPECT_EQ(PageText(), "Two");

    Tap(view->LeftButton());
    // This tap comes during the flip back. Had it started the voice, the first word would be
    // coloured, since its delay is 0.
    Tap(view->AudioButton());
    Advance(1.5F);
    EXPECT_EQ(PageText(), "One fish");
    Tap(view->LeftButton());
    EXPECT_FALSE(view->LeftButton()->ActiveSelf());
    Advance(1);
    EXPECT_EQ(view->Book()->CurrentPaper(), 0);
}

TEST_F(BookReader, TheNextPageShowsBeyondTheFold)
{
    Open({{}});
    // Samples the picture 8 pixels in from the lower right corner of the book, where the next page
    // comes into view first.
    const auto corner = [&] {
        const PageCurlBook* book = view->Book();
        return Camera::Capture().pixelColor(book->mapToScene({book->width() - 8, book->height() - 8}).toPoint());
    };
    EXPECT_EQ(corner(), QColor{Qt::darkCyan});
    Tap(view->RightButton());
    Advance(view->PageTurner()->FlipTime() / 2);
    // Half way through the flip the corner has changed from dark cyan to the light page beneath;
    // 255 would be pure white.
    EXPECT_GT(corner().lightness(), 230);
}

TEST_F(BookReader, TheLastTurnCompletesTheBookOnceAndShutsOutInput)
{
    // With no pages the cover is also the last one, so the first turn completes the book.
    Open({});
    Tap(view->RightButton());
    Tap(view->BackButton());
    Advance(view->PageTurner()->FlipTime() - 0.2F);
    EXPECT_THAT(events, testing::IsEmpty());
    // The wait is now 0.1 seconds past the flip time. The Back tap made during the flip has left
    // no event, and the further turn below must not complete the book again.
    Advance(0.3F);
    Turn(view->RightButton());
    EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(BookReader, ABookThatDoesNotLoadGoesBack)
{
    const LogRecorder log;
    // Nothing was added to the server, so loading fails. The recorder already exists at this point
    // and catches the message.
    Start();
    Advance(2);
    EXPECT_THAT(events, ElementsAre("back"));
    EXPECT_EQ(Find<LoadingView>(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be opened"));
}

} // namespace
} // namespace Quillby
