#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Quillby {

struct DropdownOption {
    QString text;
    Sprite image;
};

/// One choice out of a list that opens over everything else. The up and down keys change the choice, open or not.
class Dropdown : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList options READ OptionTexts WRITE SetOptionTexts NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(bool expanded READ IsExpanded NOTIFY expandedChanged)
    /// Shows the chosen option.
    Q_PROPERTY(Quillby::Label* captionText MEMBER captionText)
    /// The open list. It is put below the dropdown, or above when there is no room, and its rows call `choose`.
    Q_PROPERTY(QQmlComponent* listTemplate MEMBER listTemplate)

public:
    explicit Dropdown(QQuickItem* parent = nullptr);
    ~Dropdown() override;

    const QList<DropdownOption>& Options() const { return options; }
    QStringList OptionTexts() const;
    /// Keeps the chosen index, as far as the new list reaches.
    void SetOptions(QList<DropdownOption> list);
    void SetOptionTexts(const QStringList& texts);
    void AddOptions(const QStringList& texts);

    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);
    Label* CaptionText() const { return captionText; }

    bool IsExpanded() const { return cover; }
    void Show();
    void Hide();
    Q_INVOKABLE void choose(int index);

    Event<int> OnValueChanged;

Q_SIGNALS:
    void optionsChanged();
    void valueChanged();
    void expandedChanged();

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowValue(int index);

    QList<DropdownOption> options;
    int value = 0;
    Label* captionText = nullptr;
    QQmlComponent* listTemplate = nullptr;
    /// Fills the window behind the open list, and closes it when touched.
    QPointer<SceneObject> cover;
};

} // namespace Quillby
