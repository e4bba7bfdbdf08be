#pragma once

// The easing functions: each maps a progress in [0, 1] to an eased progress.

#include <QMap>
#include <QString>

#include <functional>

namespace Quillby {

/// Empty stands for Ease::Linear::None.
using EasingFunction = std::function<float(float)>;

namespace Ease {

/// The three forms of a curve, given its In form and the curve that InOut mirrors.
template <float (*in)(float), float (*half)(float) = in>
struct Family {
    static float In(float k) { return in(k); }
    static float Out(float k) { return 1 - in(1 - k); }
    static float InOut(float k) { return k < 0.5F ? half(2 * k) / 2 : 1 - half(2 - 2 * k) / 2; }
};

namespace Curves {
float Back(float k);
float BackHalf(float k);
float Bounce(float k);
float Circ(float k);
float Cubic(float k);
float Elastic(float k);
float ElasticHalf(float k);
float Expo(float k);
float Quad(float k);
float Quart(float k);
float Quint(float k);
float Sine(float k);
} // namespace Curves

using Back = Family<Curves::Back, Curves::BackHalf>;
using Bounce = Family<Curves::Bounce>;
using Circ = Family<Curves::Circ>;
using Cubic = Family<Curves::Cubic>;
using Elastic = Family<Curves::Elastic, Curves::ElasticHalf>;
using Expo = Family<Curves::Expo>;
using Quad = Family<Curves::Quad>;
using Quart = Family<Curves::Quart>;
using Quint = Family<Curves::Quint>;
using Sine = Family<Curves::Sine>;

namespace Linear {
float None(float k);
}

/// There and back within one pass.
namespace PingPong {
float Linear(float k);
float Parabola(float k);
float Sine(float k);
} // namespace PingPong

} // namespace Ease

namespace EasingFunctionStore {

/// By name: "Linear", "Back.Out", "PingPong.Sine".
const QMap<QString, EasingFunction>& EasingFunctions();

} // namespace EasingFunctionStore
} // namespace Quillby
