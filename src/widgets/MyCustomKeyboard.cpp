/*
 * Resolves a theme's indices and hands the results to the keyboard. An index beyond a list yields
 * a default value, so short lists cause no out-of-range access.
 */
#include "widgets/MyCustomKeyboard.h"

namespace Quillby {

void MyCustomKeyboard::Apply(Look look)
{
    const auto colorAt = [this](int index) { return color.value(index).value<QColor>(); };
    oks->SetBackgroundColor(colorAt(look.background));
    oks->SetMainColor(colorAt(look.main));
    oks->SetSpecialColor(colorAt(look.special));
    oks->SetTextColor(colorAt(look.text));
    oks->SetMainSprite(spr.value(look.picture));
    oks->SetSpecialSprite(spr.value(look.picture));
}

} // namespace Quillby
