#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ProfileFormView;
struct Profile;

/// The name and avatar of a learner's form. It can be confirmed while there is a name, which is kept as typed.
class ProfileFormController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;

protected:
    /// Wires everything of `form` but what its confirm button does, and shows the name and avatar.
    void SetUpForm(ProfileFormView* form, const QString& name, const QString& avatar);
    void OpenAvatarPicker();
    void WriteFormTo(Profile& profile) const;

private:
    void HandleNameChanged(const QString& name);

    ProfileFormView* formView = nullptr;
    QString profileName;
};

} // namespace Quillby
