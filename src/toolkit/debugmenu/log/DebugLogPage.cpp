#include "toolkit/debugmenu/log/DebugLogPage.h"

#include "engine/async/Waits.h"
#include "toolkit/debugmenu/DebugMenu.h"
#include "toolkit/debugmenu/email/EmailPage.h"

namespace Quillby {

QString DebugLogPage::GenerateEmailBody(const QString& log, const QString& stackTrace)
{
    return Format("{0}\n{1}\n\n{0}\n{2}\n", EmailPage::SEPERATOR, log, stackTrace);
}

void DebugLogPage::Awake()
{
    ShowStackTrace(false);
    clearButton->OnClick.Subscribe(this, &DebugLogPage::Clear);
    BindFilter(LogLevel::Error, toggleErrorButton, errorIcon);
    BindFilter(LogLevel::Info, toggleInfoButton, infoIcon);
    BindFilter(LogLevel::Warning, toggleWarningsButton, warningIcon);
    stackTraceBackButton->OnClick.Subscribe(this, [this] { ShowStackTrace(false); });
    emailStackTraceButton->OnClick.Subscribe(this, &DebugLogPage::EmailStackTrace);
    Log::OnMessage().Subscribe(this, [this](const LogMessage& message) { pendingLogs.push_back(message); });
}

void DebugLogPage::Replay(std::vector<LogMessage> earlier)
{
    pendingLogs.insert(pendingLogs.begin(), std::make_move_iterator(earlier.begin()),
                       std::make_move_iterator(earlier.end()));
}

void DebugLogPage::Update()
{
    if (pendingLogs.empty())
        return;
    for (const LogMessage& message : std::exchange(pendingLogs, {}))
        AddLog(message);
    Restripe();
}

DebugLogPage::LogTypeData& DebugLogPage::FilterOf(LogLevel level)
{
    return logTypeDatas[std::min(level, LogLevel::Error)];
}

void DebugLogPage::BindFilter(LogLevel level, Button* button, const Sprite& icon)
{
    FilterOf(level).icon = icon;
    button->OnClick.Subscribe(this, [this, button, &filter = FilterOf(level)] {
        filter.isVisible = !filter.isVisible;
        button->setOpacity(filter.isVisible ? 1 : 0.5);
        for (const LogEntryElement* row : std::as_const(filter.logs))
            row->Object()->SetActive(filter.isVisible);
        Restripe();
    });
}

void DebugLogPage::AddLog(const LogMessage& message)
{
    LogTypeData& filter = FilterOf(message.level);
    auto* row = SceneObjectExtensions::CreateChild<LogEntryElement>(container, entryTemplate);
    row->ButtonComponent()->OnClick.Subscribe(this, [this, message] {
        stackTraceLogText->SetText(message.text);
        stackTraceText->SetText(message.stackTrace);
        ShowStackTrace(true);
    });
    row->TextComponent()->SetText(message.text);
    row->IconComponent()->SetSprite(filter.icon);
    row->Object()->SetActive(filter.isVisible);
    filter.logs << row;
    allLogs << row;
}

void DebugLogPage::Clear()
{
    for (auto& [level, filter] : logTypeDatas)
        filter.logs.clear();
    for (const LogEntryElement* row : std::exchange(allLogs, {}))
        DestroyObjectOf(row);
    Restripe();
}

void DebugLogPage::Restripe()
{
    int shown = 0;
    for (const LogEntryElement* row : std::as_const(allLogs)) {
        if (row->Object()->ActiveSelf())
            row->Background()->SetColor(shown++ % 2 == 0 ? QColor(Qt::white) : oddBackgroundColor);
    }
    scrollRect->SetActive(shown > 0 && !stackTraceContainer->ActiveSelf());
    ScrollToBottom();
}

Task<> DebugLogPage::ScrollToBottom()
{
    co_await WaitForEndOfFrame();
    scrollRect->SetVerticalNormalizedPosition(0);
}

void DebugLogPage::ShowStackTrace(bool shown)
{
    stackTraceContainer->SetActive(shown);
    scrollRect->SetActive(!shown && !allLogs.isEmpty());
}

void DebugLogPage::EmailStackTrace()
{
    Object()->SetActive(false);
    DebugMenu::Instance().GetPage<EmailPage>()->Show(
        "Kelvo DebugMenu has reported a log.", GenerateEmailBody(stackTraceLogText->Text(), stackTraceText->Text()),
        {this, [this] { Object()->SetActive(true); }});
}

} // namespace Quillby
