#pragma once

#include <QPointer>

#include <vector>

namespace Quillby {

class Behaviour;

/// Takes behaviours through their steps, in the order in which they woke. What a step throws is logged.
class BehaviourSchedule {
public:
    /// Connects the schedule to the frame loop.
    static void Install();

    static void Awaken(Behaviour& behaviour);
    /// Calls OnEnable or OnDisable when the behaviour or its object has been switched.
    static void Refresh(Behaviour& behaviour);
    static void End(Behaviour& behaviour);

private:
    static std::vector<QPointer<Behaviour>>& Awake();
    static void StartNewcomers();
    static void RunStep(void (Behaviour::*step)());
    template <class Notice>
    static void ForEach(Notice notice);
};

} // namespace Quillby
