/*
 * Presents one bin: its labels, its look and the chips of the words sorted into it. A tap is
 * passed on with the bin itself as the argument, and the subscriber judges it and calls back to
 * add the word or change the sprite.
 */
#include "activities/games/spelling/SortGroupBehaviour.h"

#include "content/model/activities/GroupSortingActivityConfig.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {

namespace {

/// The offsets of the title's edges from its anchors, and the room beside it.
struct TitleLayout {
    float left = 0;
    float right = 0;
    float valueWidth = 0;
};

constexpr int LONGEST_SHORT_VALUE = 2;
constexpr TitleLayout WITH_SHORT_VALUE{.left = 100, .right = -100, .valueWidth = 72};
constexpr TitleLayout WITH_LONG_VALUE{.left = 20, .right = -130, .valueWidth = 110};

TitleLayout LayoutFor(const QString& value)
{
    if (value.isEmpty())
        return {};
    // A value of two characters gets the 72 wide background, one of three the 110 wide one.
    return value.size() <= LONGEST_SHORT_VALUE ? WITH_SHORT_VALUE : WITH_LONG_VALUE;
}

} // namespace

void SortGroupBehaviour::Awake()
{
    button->OnClick.Subscribe(this, [this] { OnGroupClicked.Raise(this); });
}

void SortGroupBehaviour::SetSortGroup(const SortGroup& sortGroup)
{
    // The list is emptied as its chips are destroyed, so AddWord does not compare against words of
    // the last round.
    for (const auto& chip : std::exchange(sortedWords, {}))
        DestroyObjectOf(chip);
    group = sortGroup.group;
    title->SetText(sortGroup.title);
    value->SetText(sortGroup.value);
    SetupVisualLayout(sortGroup.value);
    Object()->SetActive(true);
}

void SortGroupBehaviour::SetupVisualLayout(const QString& valueText)
{
    const auto [left, right, valueWidth] = LayoutFor(valueText);
    // For a long value the width is -130 - 20 = -150, which is 150 less than the anchor span. With
    // a pivot of 0.5 the position is -55.
    title->SetSizeDelta({right - left, title->SizeDelta().y()});
    title->SetAnchoredPosition({std::lerp(left, right, title->Pivot().x()), title->AnchoredPosition().y()});

    valueBackground->SetActive(!valueText.isEmpty());
    if (!valueText.isEmpty())
        valueBackground->SetSizeDelta({valueWidth, valueBackground->SizeDelta().y()});
}

void SortGroupBehaviour::AddWord(const QString& word)
{
    // The pointer check passes over chips that have been destroyed elsewhere.
    if (std::ranges::any_of(sortedWords, [&](const auto& chip) { return chip && chip->WordText() == word; }))
        return;
    auto* chip = SceneObjectExtensions::CreateChild<SortWordBehaviour>(wordParent, wordTemplate);
    chip->SetWord(word);
    sortedWords.append(chip);
}

} // namespace Quillby
