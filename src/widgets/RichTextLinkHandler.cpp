/*
 * A click's position gives a link ID through LinkAt, and Follow looks that ID up in the table that
 * AddLinkAction fills.
 */
#include "widgets/RichTextLinkHandler.h"

#include "engine/base/Errors.h"

namespace Quillby {

void RichTextLinkHandler::Awake()
{
    label = Object()->GetComponent<Label>();
    if (!label)
        throw InvalidOperationException("A RichTextLinkHandler must stand inside a Label.");
    label->Pointer().OnClick.Subscribe(this, &RichTextLinkHandler::Follow);
}

void RichTextLinkHandler::AddLinkAction(const QString& linkID, Action action)
{
    textLinks.insert(linkID, std::move(action));
}

void RichTextLinkHandler::Follow(const PointerEvent& click) const
{
    const QString link = label->LinkAt(click.position);
    // An unregistered link yields an empty Action, which is skipped; an empty link ID runs nothing
    // either, even if an action was registered under it.
    if (const Action action = textLinks.value(link); action && !link.isEmpty())
        action();
}

} // namespace Quillby
