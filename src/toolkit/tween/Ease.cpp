/*
 * Computes the easing curves and builds the table that finds them by name. Each function in Curves
 * is an In form, from which Family in Ease.h derives Out and InOut, while the PingPong functions
 * stand alone and are back at 0 when the pass ends. The curves run from 0 to 1, though Back and
 * Elastic leave that range on the way.
 */
#include "toolkit/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Quillby {
namespace Ease {
namespace {

constexpr float FANCY_VALUE = 1.70158F;
constexpr float FANCY_IN_OUT_VALUE = 1.525F;
constexpr float PI_2 = 2 * std::numbers::pi_v<float>;
constexpr float HALF_PI = std::numbers::pi_v<float> / 2;

// Stays below 0 until k passes s / (s + 1): with s = 1.70158 that is about 0.63, and k = 0.5 gives
// about -0.088.
float Overshoot(float k, float s)
{
    return k * k * ((s + 1) * k - s);
}

float Spring(float k, float period)
{
    if (k <= 0 || k >= 1)
        return k <= 0 ? 0 : 1;
    // The shift by a quarter period makes the sine -1 at k = 1, so the curve meets its end value
    // of 1.
    return -Curves::Expo(k) * std::sin((k - 1 - period / 4) * PI_2 / period);
}

/// A ball that drops and bounces three times.
float EaseOut(float t)
{
    // For t = 0.5 the second arc applies: 7.5625 * (0.5 - 0.5455)^2 + 0.75 is about 0.766.
    const auto arc = [t](float centre, float floor) { return 7.5625F * Curves::Quad(t - centre / 2.75F) + floor; };
    if (t < 1 / 2.75F)
        return arc(0, 0);
    if (t < 2 / 2.75F)
        return arc(1.5F, 0.75F);
    return t < 2.5F / 2.75F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

} // namespace

float Curves::Back(float k)
{
    return Overshoot(k, FANCY_VALUE);
}
float Curves::BackHalf(float k)
{
    return Overshoot(k, FANCY_VALUE * FANCY_IN_OUT_VALUE);
}
float Curves::Bounce(float k)
{
    return 1 - EaseOut(1 - k);
}
float Curves::Circ(float k)
{
    // Beyond 1 the root would be taken of a negative number and give NaN.
    return 1 - std::sqrt(1 - k * k);
}
float Curves::Cubic(float k)
{
    return k * k * k;
}
float Curves::Elastic(float k)
{
    return Spring(k, 0.4F);
}
float Curves::ElasticHalf(float k)
{
    return Spring(k, 0.45F);
}
float Curves::Expo(float k)
{
    // At 0 the power would still be about 0.001, so the start is set to exactly 0.
    return k <= 0 ? 0 : std::exp2(10 * (k - 1));
}
float Curves::Quad(float k)
{
    return k * k;
}
float Curves::Quart(float k)
{
    return k * k * k * k;
}
float Curves::Quint(float k)
{
    return k * k * k * k * k;
}
float Curves::Sine(float k)
{
    return 1 - std::cos(k * HALF_PI);
}
float Linear::None(float k)
{
    return k;
}
float PingPong::Linear(float k)
{
    return 1 - std::abs(2 * k - 1);
}
float PingPong::Parabola(float k)
{
    return 1 - Curves::Quad(2 * k - 1);
}
float PingPong::Sine(float k)
{
    return (1 - std::cos(PI_2 * k)) / 2;
}

} // namespace Ease

const QMap<QString, EasingFunction>& EasingFunctionStore::EasingFunctions()
{
    static const QMap<QString, EasingFunction> functions = [] {
        using namespace Ease;
        QMap<QString, EasingFunction> named{{"Linear", Linear::None},
                                            {"PingPong.Linear", PingPong::Linear},
                                            {"PingPong.Parabola", PingPong::Parabola},
                                            {"PingPong.Sine", PingPong::Sine}};
        // The family is passed as an empty object just to name the type whose static functions are
        // stored.
        const auto add = [&named](const QString& name, auto family) {
            named[name + ".In"] = family.In;
            named[name + ".Out"] = family.Out;
            named[name + ".InOut"] = family.InOut;
        };
        add("Back", Back{});
        add("Bounce", Bounce{});
        add("Circ", Circ{});
        add("Cubic", Cubic{});
        add("Elastic", Elastic{});
        add("Expo", Expo{});
        add("Quad", Quad{});
        add("Quart", Quart{});
        add("Quint", Quint{});
        add("Sine", Sine{});
        return named;
    }();
    return functions;
}

} // namespace Quillby
