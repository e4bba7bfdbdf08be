#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/machine/StateMachine.h"

namespace Quillby {

/// The base of the records through which a game reaches the variables of one of its machines. Each variable is looked
/// up once, as its field is initialised:
///
///     struct EchoLoopVariables : Binder {
///         using Binder::Binder;
///         Value<QString> Word = Bind("word");
///         Array<AudioClip> WordsAudio = Bind("wordsAudioArray");
///     };
class Binder {
public:
    template <class T>
    class Value {
    public:
        Value(MachineVariable variable) : variable(std::move(variable)) {}

        T Get() const { return variable.Get<T>(); }
        void Set(const T& value) const { variable.Set(value); }

    private:
        MachineVariable variable;
    };

    template <class T>
    class Array {
    public:
        Array(MachineVariable variable) : variable(std::move(variable)) {}

        /// Replaces the whole array with the elements, each passed through `project`.
        template <std::ranges::range Range, class Projection = std::identity>
        void Set(const Range& elements, Projection project = {}) const
        {
            QVariantList values;
            for (const auto& element : elements)
                values.append(QVariant::fromValue<T>(std::invoke(project, element)));
            variable.SetValue(values);
        }

    private:
        MachineVariable variable;
    };

    explicit Binder(StateMachine& machine) : machine(&machine) {}

protected:
    MachineVariable Bind(const char* name) const { return machine->Variable(name); }

    StateMachine* machine;
};

} // namespace Quillby
