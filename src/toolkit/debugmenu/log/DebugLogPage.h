#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/debugmenu/AbstractDebugMenuTabPage.h"
#include "toolkit/debugmenu/log/LogEntryElement.h"

namespace Quillby {

/// Every message of the log stream as a row, filtered by severity, with its stack trace one tap away.
/// Messages wait in a queue until the page is visible.
class DebugLogPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl infoIcon MEMBER infoIcon)
    Q_PROPERTY(QUrl warningIcon MEMBER warningIcon)
    Q_PROPERTY(QUrl errorIcon MEMBER errorIcon)
    Q_PROPERTY(Quillby::ScrollView* scrollRect MEMBER scrollRect REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* entryTemplate MEMBER entryTemplate REQUIRED)
    Q_PROPERTY(Quillby::Button* clearButton MEMBER clearButton REQUIRED)
    Q_PROPERTY(Quillby::Button* toggleInfoButton MEMBER toggleInfoButton REQUIRED)
    Q_PROPERTY(Quillby::Button* toggleWarningsButton MEMBER toggleWarningsButton REQUIRED)
    Q_PROPERTY(Quillby::Button* toggleErrorButton MEMBER toggleErrorButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* stackTraceContainer MEMBER stackTraceContainer REQUIRED)
    Q_PROPERTY(Quillby::Button* stackTraceBackButton MEMBER stackTraceBackButton REQUIRED)
    Q_PROPERTY(Quillby::Label* stackTraceText MEMBER stackTraceText REQUIRED)
    Q_PROPERTY(Quillby::Label* stackTraceLogText MEMBER stackTraceLogText REQUIRED)
    Q_PROPERTY(Quillby::Button* emailStackTraceButton MEMBER emailStackTraceButton REQUIRED)
    Q_PROPERTY(QColor oddBackgroundColor MEMBER oddBackgroundColor)

public:
    static QString GenerateEmailBody(const QString& log, const QString& stackTrace);
    /// Puts what was logged before the page was made ahead of what it has heard since.
    void Replay(std::vector<LogMessage> earlier);

protected:
    void Awake() override;
    void OnEnable() override { ScrollToBottom(); }
    void Update() override;

private:
    /// One filter, and the rows that follow it.
    struct LogTypeData {
        Sprite icon;
        bool isVisible = true;
        QList<LogEntryElement*> logs;
    };

    LogTypeData& FilterOf(LogLevel level);
    void BindFilter(LogLevel level, Button* button, const Sprite& icon);
    void AddLog(const LogMessage& message);
    void Clear();
    void Restripe();
    Task<> ScrollToBottom();
    void ShowStackTrace(bool shown);
    void EmailStackTrace();

    Sprite infoIcon;
    Sprite warningIcon;
    Sprite errorIcon;
    ScrollView* scrollRect = nullptr;
    SceneObject* container = nullptr;
    Template* entryTemplate = nullptr;
    Button* clearButton = nullptr;
    Button* toggleInfoButton = nullptr;
    Button* toggleWarningsButton = nullptr;
    Button* toggleErrorButton = nullptr;
    SceneObject* stackTraceContainer = nullptr;
    Button* stackTraceBackButton = nullptr;
    Label* stackTraceText = nullptr;
    Label* stackTraceLogText = nullptr;
    Button* emailStackTraceButton = nullptr;
    QColor oddBackgroundColor = QColor::fromRgbF(0.95F, 0.95F, 0.95F);
    std::vector<LogMessage> pendingLogs;
    QList<LogEntryElement*> allLogs;
    std::map<LogLevel, LogTypeData> logTypeDatas;
};

} // namespace Quillby
