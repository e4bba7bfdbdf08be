/*
 * Opens a list over the stage on a click and keeps one index into the options. The cover object
 * stands for the open state: it exists exactly while the list is shown, and the list lives inside
 * it. Every change of index goes through ShowValue, which limits it and updates the caption, while
 * OnValueChanged is raised by SetValue alone.
 */
#include "engine/ui/Dropdown.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Quillby {
namespace {

constexpr int LIST_SORTING_ORDER = 50000;
constexpr qreal LIST_GAP = 8;

} // namespace

Dropdown::Dropdown(QQuickItem* parent) : Button(parent)
{
    OnClick.Subscribe(this, &Dropdown::Show);
    connect(this, &QQuickItem::visibleChanged, this, &Dropdown::Hide);
    connect(this, &QQuickItem::activeFocusChanged, this, &Dropdown::Hide);
}

Dropdown::~Dropdown()
{
    // The focus and the visibility change while the base classes are taken down.
    disconnect(this);
}

QStringList Dropdown::OptionTexts() const
{
    QStringList texts;
    for (const DropdownOption& option : options)
        texts << option.text;
    return texts;
}

void Dropdown::SetOptions(QList<DropdownOption> list)
{
    options = std::move(list);
    Q_EMIT optionsChanged();
    // Limits the index to the new list and refreshes the caption. OnValueChanged stays silent even
    // if the index moves.
    ShowValue(value);
}

void Dropdown::SetOptionTexts(const QStringList& texts)
{
    // Cleared directly, not through SetOptions, which would limit the index against an empty list
    // and lose the choice.
    options.clear();
    AddOptions(texts);
}

void Dropdown::AddOptions(const QStringList& texts)
{
    QList<DropdownOption> list = options;
    for (const QString& text : texts)
        list.append({.text = text});
    SetOptions(std::move(list));
}

void Dropdown::SetValue(int index)
{
    const int before = value;
    ShowValue(index);
    // Compares the limited result: with three options and index 2, asking for 5 gives 2 again and
    // raises nothing.
    if (value != before)
        OnValueChanged.Raise(value);
}

void Dropdown::Show()
{
    if (cover || !listTemplate || options.isEmpty())
        return;
    // Must come before the cover is made, because a change of focus calls Hide.
    Select();
    cover = Scene::CreateObject("DropdownCover");
    // It stands on the stage, clear of any mask, but ends with the dropdown.
    cover->setParent(this);
    cover->SetSortingOrder(LIST_SORTING_ORDER);
    cover->SetBlocksInput(true);
    cover->Pointer().OnClick.Subscribe(this, &Dropdown::Hide);

    SceneObject* list = Scene::Instantiate(listTemplate, cover);
    const QRectF own = mapRectToItem(cover, boundingRect());
    // Measured in the cover's space. With a cover 600 high, a dropdown from 460 to 500 and a list
    // of 120, 500 + 8 + 120 = 628 does not fit, so the list goes to 460 - 8 - 120 = 332.
    const bool fitsBelow = own.bottom() + LIST_GAP + list->height() <= cover->height();
    list->setPosition(
        {own.left(), fitsBelow ? own.bottom() + LIST_GAP : std::max(0.0, own.top() - LIST_GAP - list->height())});
    Q_EMIT expandedChanged();
}

void Dropdown::Hide()
{
    if (!cover)
        return;
    // The pointer is emptied first, so a nested call of Hide finds nothing left to do.
    Destroy(std::exchange(cover, nullptr));
    Q_EMIT expandedChanged();
}

void Dropdown::choose(int index)
{
    Hide();
    Guarded([&] { SetValue(index); });
}

void Dropdown::componentComplete()
{
    Button::componentComplete();
    ShowValue(value);
}

void Dropdown::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // An open list is enough for the arrow keys; a closed dropdown must be reachable.
        if (CanInteract() && (cover || IsReachable()))
            Guarded([&] { SetValue(value + (key == Qt::Key_Up ? -1 : 1)); });
    } else if (cover && QList<int>{Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}.contains(key)) {
        Hide();
    } else {
        Button::keyPressEvent(event);
    }
}

// With no options the upper limit is -1, which the lower one lifts to 0, and the caption becomes
// empty.
void Dropdown::ShowValue(int index)
{
    // A template may give the index before the options.
    value = isComponentComplete() ? std::max(0, std::min(index, static_cast<int>(options.size()) - 1)) : index;
    if (captionText)
        captionText->SetText(options.value(value).text);
    Q_EMIT valueChanged();
}

} // namespace Quillby
