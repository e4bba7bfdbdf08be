#pragma once

#include <QPointer>

namespace Quillby {

/// Objects that code has put within the inspector's quick reach.
class InspectorShelf {
public:
    struct InspectorShelfItem {
        QString name;
        QPointer<QObject> object;
    };

    /// Without a name, it is listed under its type and its own name.
    void Add(QObject* obj, const QString& name = {});
    void Remove(const QObject* obj);
    const QList<InspectorShelfItem>& Items() const { return shelvedItems; }

private:
    QList<InspectorShelfItem> shelvedItems;
};

} // namespace Quillby
