/*
 * Maps values to pixels and back for one axis, using the draw range set by SetDrawRange and the
 * pixel extent of the last drawing. Both directions are logarithmic or linear, apply Inverted, and
 * measure vertical axes upward from IEndPos. The file also turns a value into label text, as a
 * date, as a power of ten, or as a plain formatted number.
 */
#include "ChartAxis.h"

#include "runtime/Format.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace chart {

void TChartAxis::SetDrawRange(double minimum, double maximum)
{
    iMin_ = minimum;
    iMax_ = maximum;
}

// Where the value lies between the ends of the range, 0 at the minimum.
double TChartAxis::Fraction(double value) const
{
    // The logarithmic scale is used only when the range is positive and increasing; otherwise the
    // linear formula below applies.
    if (Logarithmic() && iMin_ > 0 && iMax_ > iMin_) {
        // A value with no logarithm is placed far below the axis, and RoundPixel clamps its pixel.
        if (value <= 0)
            return -1e9;
        // With a range of 1 to 100, the value 10 gives 0.5.
        return (std::log(value) - std::log(iMin_)) / (std::log(iMax_) - std::log(iMin_));
    }
    // A range of zero width puts every value at the minimum's end.
    if (iMax_ == iMin_)
        return 0;
    return (value - iMin_) / (iMax_ - iMin_);
}

double TChartAxis::CalcPosValue(double value) const
{
    double t = Fraction(value);
    if (Inverted())
        t = 1 - t;
    if (horizontal_)
        return IStartPos + t * IAxisSize;
    // A vertical axis grows upward: with IEndPos 220, a size of 200 and a fraction of 0.25, the
    // pixel is 170.
    return IEndPos - t * IAxisSize;
}

namespace {

// A pixel far outside any device stays a valid integer: values far beyond
// the axis range land at a distant pixel instead of overflowing.
int RoundPixel(double pixel)
{
    // 2^30 fits in an int with room to spare.
    constexpr double kFar = 1 << 30;
    if (std::isnan(pixel))
        return 0;
    return static_cast<int>(std::lround(std::clamp(pixel, -kFar, kFar)));
}

}  // namespace

int TChartAxis::CalcXPosValue(double value) const
{
    return RoundPixel(CalcPosValue(value));
}

int TChartAxis::CalcYPosValue(double value) const
{
    return RoundPixel(CalcPosValue(value));
}

double TChartAxis::CalcPosPointF(double pixel) const
{
    // Before the first layout every pixel reads as the minimum.
    if (IAxisSize == 0)
        return iMin_;
    // The inverse of CalcPosValue, taking the same route for the axis direction and Inverted.
    double t = horizontal_ ? (pixel - IStartPos) / IAxisSize : (IEndPos - pixel) / IAxisSize;
    if (Inverted())
        t = 1 - t;
    if (Logarithmic() && iMin_ > 0 && iMax_ > iMin_)
        return std::exp(std::log(iMin_) + t * (std::log(iMax_) - std::log(iMin_)));
    return iMin_ + t * (iMax_ - iMin_);
}

double TChartAxis::CalcPosPoint(int pixel) const
{
    return CalcPosPointF(pixel);
}

namespace {

QString DateTimeText(double days)
{
    // Day counts that are not finite, or beyond 3e6 in size, give no text.
    if (!std::isfinite(days) || std::fabs(days) > 3e6)
        return QString();
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    // Whole days count from the base and the fraction is the time of day: 1.5 is 31 Dec 1899 at
    // noon.
    const QDateTime at = base.addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
    const QLocale locale;
    // Midnight shows the date alone.
    if (at.time() == QTime(0, 0))
        return locale.toString(at.date(), QLocale::ShortFormat);
    return locale.toString(at, QLocale::ShortFormat);
}

// "1.5×10³": the mantissa in the axis format and a raised power of ten.
QString ExponentText(const std::string& format, double value)
{
    if (value == 0 || !std::isfinite(value))
        return QString::fromStdString(rt::FormatFloat(format, value));
    // 1500 gives e = 3 and mantissa 1.5; 0.02 gives e = -2 and mantissa 2.
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const QString mantissa = QString::fromStdString(rt::FormatFloat(format, value / std::pow(10.0, e)));
    if (e == 0)
        return mantissa;
    static const QString kRaised[] = {QStringLiteral("\u2070"), QStringLiteral("\u00B9"), QStringLiteral("\u00B2"),
                                      QStringLiteral("\u00B3"), QStringLiteral("\u2074"), QStringLiteral("\u2075"),
                                      QStringLiteral("\u2076"), QStringLiteral("\u2077"), QStringLiteral("\u2078"),
                                      QStringLiteral("\u2079")};
    QString power = e < 0 ? QStringLiteral("\u207B") : QString();
    // Each decimal digit of the exponent's magnitude is replaced by its raised form from kRaised.
    for (QChar digit : QString::number(std::abs(e)))
        power += kRaised[digit.digitValue()];
    return mantissa + QStringLiteral("\u00D710") + power;
}

}  // namespace

QString TChartAxis::LabelValue(double value) const
{
    if (DateTimeLabels)
        return DateTimeText(value);
    if (LabelsExponent())
        return ExponentText(AxisValuesFormat().toStdString(), value);
    return QString::fromStdString(rt::FormatFloat(AxisValuesFormat().toStdString(), value));
}

void TChartAxis::SetMinMax(double minimum, double maximum)
{
    // Each assignment notifies unless the caller holds a Quiet, as zoom and scroll do.
    Automatic = false;
    AutomaticMinimum = false;
    AutomaticMaximum = false;
    Minimum = minimum;
    Maximum = maximum;
}

}  // namespace chart
