/*
 * Fills a row with one button a level and turns each click into a clamped level, which the tint
 * shows.
 */
#include "screens/profiles/EditProgressController.h"

#include "screens/profiles/EditProgressElement.h"

namespace Quillby {

void EditProgressController::Initialize(Args args)
{
    args.editProgressElement->ResetButton()->OnClick.Subscribe(this, [this] { SetLevel(1); });
    for (int level = 1; level <= args.maxLevel; ++level) {
        const auto [button, caption] = args.editProgressElement->CreateButton();
        caption->SetText(QString::number(level));
        button->OnClick.Subscribe(this, [this, level] { SetLevel(level); });
        buttons.push_back(button);
    }
    // Comes after the loop, since SetLevel clamps to the number of buttons: with none yet, level 3
    // would become 1.
    SetLevel(args.currentLevel);
}

void EditProgressController::SetLevel(int level)
{
    const int maxLevel = static_cast<int>(buttons.size());
    // Of 5 levels, 9 becomes 5 and 0 becomes 1.
    progressLevel = std::max(1, std::min(level, maxLevel));
    for (int i = 0; i < maxLevel; ++i)
        buttons[i]->TargetGraphic()->SetColor(i < progressLevel ? Qt::gray : Qt::white);
}

} // namespace Quillby
