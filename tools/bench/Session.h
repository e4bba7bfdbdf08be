#pragma once

#include "content/model/catalogue/CourseDefinition.h"

#include <QObject>

namespace Quillby {

/// The running app on the manual clock. It draws a frame whenever something has changed, as the real window does,
/// and times what it is asked to. Work is processor time, so waiting for the next frame costs nothing.
class Session {
public:
    using Item = std::shared_ptr<ContentDefinition>;

    /// Starts the app and waits for its first screen.
    Session();
    Q_DISABLE_COPY_MOVE(Session)
    ~Session();

    /// Every item that a lesson of these courses holds.
    static ContentList Items();
    static std::vector<std::shared_ptr<CourseDefinition>> CoursesWithMaps();
    /// Fetches the item's lesson.
    void Download(const Item& item);

    // Each of these gives the milliseconds of work until the new screen was drawn.

    double OpenMap(const std::shared_ptr<CourseDefinition>& course);
    /// As a tap on its card does.
    double Open(const Item& item);
    /// Back to the map.
    double Leave();

    /// Records every frame of `steps`: its logic, and under `row` the whole of each frame that was drawn.
    void RecordFrames(const char* row, const QString& what, const std::function<void()>& steps);
    /// Lets time pass quickly.
    void WithoutDrawing(const std::function<void()>& steps);

private:
    void RunFrame();
    double WorkUntilMapIsDrawn(const std::function<void()>& cause);

    const char* frameRow = nullptr;
    QString subject;
    bool isDrawing = true;
};

} // namespace Quillby
