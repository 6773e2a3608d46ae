// Marks: a framed label with the point's value (or its label) above each
// point, joined to it by an arrow line.
#include "BarSeries.h"
#include "BubbleSeries.h"
#include "ChartSeries.h"
#include "CoverageMask.h"
#include "MarksApart.h"
#include "MonochromePainter.h"
#include "RenderParts.h"
#include "RenderText.h"
#include "RenderTools.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace chart {

namespace {

constexpr int kPad = 2;

int BoxHeight(const TSeriesMarks& m, const QFontMetrics& fm)
{
    return fm.height() + 2 * kPad + (PenDraws(m.Frame) ? 2 * Px(m.Frame.Width()) : 0);
}

bool Within(double v, double a, double b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// Marks belong to the points in view: a point scrolled or zoomed out of the
// axes' ranges has no mark.
bool InView(const TChartSeries& s, int i)
{
    const TChartAxis* h = s.GetHorizAxis();
    const TChartAxis* v = s.GetVertAxis();
    return Within(s.XValues[i], h->IMinimum(), h->IMaximum()) && Within(s.YValues[i], v->IMinimum(), v->IMaximum());
}

// The point a mark belongs to, and whether the mark goes below it.
QPointF Anchor(const TChartSeries& s, int i, double barWidth, bool* below)
{
    const TChartAxis* v = s.GetVertAxis();
    *below = s.YValues[i] < 0 && !v->Logarithmic();
    if (v->Inverted())
        *below = !*below;
    if (auto bar = dynamic_cast<const TBarSeries*>(&s)) {
        const QRectF r = bar->BarBounds(i, barWidth);
        return QPointF(r.center().x(), *below ? r.bottom() : r.top());
    }
    const QPointF at(s.GetHorizAxis()->CalcPosValue(s.XValues[i]), v->CalcPosValue(s.YValues[i]));
    // A bubble's mark stands on the bubble, not on its centre.
    if (auto bubble = dynamic_cast<const TBubbleSeries*>(&s)) {
        const double y = s.YValues[i];
        const double r = std::fabs(v->CalcPosValue(y + bubble->RadiusValues[i]) - v->CalcPosValue(y));
        return QPointF(at.x(), at.y() + (*below ? r : -r));
    }
    return at;
}

// The box with its shadow, as far as it reaches.
QRect Footprint(const TSeriesMarks& m, const QRect& box)
{
    if (m.Transparent() || !m.Shadow.Visible())
        return box;
    return box | box.translated(Px(m.Shadow.HorizSize()), Px(m.Shadow.VertSize()));
}

// The pixel row marks standing up may not pass: the plot's top where its
// value there is fixed by hand. An automatic end makes room for the marks
// instead, so there they may stand as high as they need (INT_MIN).
int Ceiling(const TChartAxis& v)
{
    const bool topIsMax = !v.Inverted();
    const bool automatic = v.Automatic() || (topIsMax ? v.AutomaticMaximum() : v.AutomaticMinimum());
    return automatic ? std::numeric_limits<int>::min() : std::min(v.IStartPos, v.IEndPos);
}

// A box moved up clear of the previous one, but no higher than the ceiling
// allows: there it stays as high as it can, over its neighbour, rather than
// leave the plot. It never moves down.
QRect Lifted(const TSeriesMarks& m, const QRect& box, const QRect& previous, int ceiling)
{
    QRect lifted = box;
    lifted.moveBottom(previous.top() - 1);
    const int overTop = box.top() - Footprint(m, box).top();
    const int highest = ceiling == std::numeric_limits<int>::min() ? lifted.top() : ceiling + overTop;
    lifted.moveTop(std::min(box.top(), std::max(lifted.top(), highest)));
    return lifted;
}

// The left edge of a mark moved sideways, if need be, so that the mark and
// its shadow stay between the plot's sides: the marks of the first and last
// bars are wider than their bars and would stand over the axis labels
// beside the plot. A mark wider than the plot starts at its left side.
int KeptBetween(const TSeriesMarks& m, const QRect& box, int left, int right)
{
    const QRect reach = Footprint(m, box);
    const int lowest = left + (box.left() - reach.left());
    const int highest = right - (reach.right() - box.right()) - box.width() + 1;
    return highest < lowest ? lowest : std::clamp(box.left(), lowest, highest);
}

// The marks, less each whose box would cover one before it: those that the
// lift could not take clear, under a fixed top or without AutoMarkPosition.
// (A shadow may fall on the next mark, as it falls on the bars.)
std::vector<PlacedMark> ApartFromEachOther(std::vector<PlacedMark> placed)
{
    std::vector<MarkToPlace> boxes;
    std::vector<size_t> order;
    for (const PlacedMark& mark : placed) {
        order.push_back(boxes.size());
        boxes.push_back({QRectF(mark.box)});
    }
    const std::vector<double> kept = MarksKeptApart(boxes, order);
    std::vector<PlacedMark> apart;
    for (size_t k = 0; k < placed.size(); ++k)
        if (!std::isnan(kept[k]))
            apart.push_back(std::move(placed[k]));
    return apart;
}

}  // namespace

// Where each mark of the series stands in the current layout. With
// AutoMarkPosition a bar's mark that would overlap the previous one moves up
// above it, as far as the plot's fixed top leaves room; a mark that still
// covers another is left out.
std::vector<PlacedMark> PlaceMarks(const TChartSeries& s)
{
    std::vector<PlacedMark> placed;
    const TSeriesMarks& m = s.Marks;
    const QFont font = ToQFont(m.Font);
    const QFontMetrics fm(font);
    const auto* bar = dynamic_cast<const TBarSeries*>(&s);
    const double barWidth = bar != nullptr ? bar->BarWidthPixels() : 0;
    const bool avoidOverlap = bar != nullptr && bar->AutoMarkPosition();
    const int h = BoxHeight(m, fm);
    const int frame = PenDraws(m.Frame) ? Px(m.Frame.Width()) : 0;
    const int arrowLength = std::max(0, Px(m.ArrowLength()));
    const int ceiling = Ceiling(*s.GetVertAxis());
    const TChartAxis& across = *s.GetHorizAxis();
    const int plotLeft = std::min(across.IStartPos, across.IEndPos);
    const int plotRight = std::max(across.IStartPos, across.IEndPos);
    QRect previous;
    // Histograms repeat few distinct counts: format and measure each once.
    struct Text {
        QString text;
        int width;
    };
    QHash<double, Text> byValue;
    for (int i = 0; i < s.Count(); ++i) {
        if (!std::isfinite(s.XValues[i]) || !std::isfinite(s.YValues[i]) || !InView(s, i))
            continue;
        Text labelled;
        const Text* text = &labelled;
        if (s.Label(i).isEmpty()) {
            auto known = byValue.find(s.YValues[i]);
            if (known == byValue.end()) {
                const QString t = s.MarkText(i);
                known = byValue.insert(s.YValues[i], {t, TextWidth(font, t)});
            }
            text = &known.value();
        } else {
            labelled = {s.Label(i), TextWidth(font, s.Label(i))};
        }
        bool below = false;
        const QPointF at = Anchor(s, i, barWidth, &below);
        const int w = text->width + 2 * kPad + 2 * frame + 2;
        const int x = PxF(at.x() - w / 2.0);
        const int y = below ? PxF(at.y()) + arrowLength : PxF(at.y()) - arrowLength - h;
        QRect box(x, y, w, h);
        box.moveLeft(KeptBetween(m, box, plotLeft, plotRight));
        if (avoidOverlap && !below && previous.intersects(box))
            box = Lifted(m, box, previous, ceiling);
        previous = box;
        placed.push_back({i, at, box, text->text, below});
    }
    return ApartFromEachOther(std::move(placed));
}

void DrawMarkBox(QPainter& p, const TSeriesMarks& m, const QRect& box, const QString& text, bool withShadow)
{
    // A transparent mark is its text alone: no background, frame or shadow.
    if (!m.Transparent()) {
        if (withShadow)
            DrawShadow(p, m.Shadow, box);
        p.fillRect(box, m.Color());
        if (PenDraws(m.Frame)) {
            p.setPen(ToQPen(m.Frame));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
    p.setPen(m.Font.Color());
    p.drawText(box, Qt::AlignCenter, text);
}

namespace {

// Thousands of marks on a raster device: each distinct mark is drawn once
// into an image and stamped. Vector devices (metafiles, printers) get text.
constexpr int kStampAbove = 5000;

bool IsRaster(const QPainter& p)
{
    const QPaintDevice* device = p.device();
    if (const MonochromeDevice* mono = MonochromeDevice::Of(device))
        device = mono->TargetDevice();
    const int type = device->devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

bool HasMarksOn(const TChartSeries& s, const TChartAxis& axis)
{
    return s.Active() && s.Marks.Visible() && s.GetVertAxis() == &axis && s.GetHorizAxis() != nullptr &&
           s.Count() > 0;
}

}  // namespace

void MarkStamps::Draw(QPainter& p, const TSeriesMarks& m, const QRect& box, const QString& text)
{
    if (!m.Transparent())
        DrawShadow(p, m.Shadow, box);
    auto it = images_.find(text);
    if (it == images_.end() || it->size() != box.size()) {
        QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter ip(&img);
        // A black and white chart stamps black and white marks, drawn as
        // its painter draws them.
        std::optional<MonochromeDevice> mono;
        std::optional<QPainter> mp;
        if (MonochromeDevice::Of(p.device()) != nullptr) {
            mono.emplace(ip);
            mp.emplace(&*mono);
        }
        QPainter& stamp = mp ? *mp : ip;
        stamp.setFont(p.font());
        DrawMarkBox(stamp, m, QRect(QPoint(0, 0), box.size()), text, false);
        if (mp)
            mp->end();
        ip.end();
        it = images_.insert(text, img);
    }
    p.drawImage(box.topLeft(), *it);
}

bool StampsMarks(const QPainter& p, int count)
{
    return count > kStampAbove && IsRaster(p);
}

int MarksSpace(const TChart& chart, const TChartAxis& axis, bool belowZero)
{
    int space = 0;
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!HasMarksOn(*s, axis))
            continue;
        // Only bars hang their marks below negative values.
        if (belowZero && (dynamic_cast<const TBarSeries*>(s) == nullptr || s->YValues.MinValue() >= 0))
            continue;
        const QFontMetrics fm(ToQFont(s->Marks.Font));
        const int shadow = s->Marks.Shadow.Visible() ? std::abs(Px(s->Marks.Shadow.VertSize())) : 0;
        space = std::max(space, BoxHeight(s->Marks, fm) + std::max(0, Px(s->Marks.ArrowLength())) + shadow + 2);
    }
    return space;
}

const std::vector<PlacedMark>& MarksPlacements::Of(const TChartSeries& s)
{
    const TChartAxis& h = *s.GetHorizAxis();
    const TChartAxis& v = *s.GetVertAxis();
    const std::array<double, 8> layout{double(h.IStartPos), double(h.IEndPos), h.IMinimum(), h.IMaximum(),
                                       double(v.IStartPos), double(v.IEndPos), v.IMinimum(), v.IMaximum()};
    auto known = entries_.find(&s);
    if (known == entries_.end() || known->second.layout != layout)
        known = entries_.insert_or_assign(&s, Entry{layout, PlaceMarks(s)}).first;
    return known->second.marks;
}

MarksRoom MarksOverflow(MarksPlacements& placements, const TChart& chart, const TChartAxis& axis)
{
    MarksRoom over;
    const int top = std::min(axis.IStartPos, axis.IEndPos);
    const int bottom = std::max(axis.IStartPos, axis.IEndPos);
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!HasMarksOn(*s, axis))
            continue;
        for (const PlacedMark& mark : placements.Of(*s)) {
            const QRect reach = Footprint(s->Marks, mark.box);
            // Inside the plot's frame lines, not on them.
            over.above = std::max(over.above, top + 1 - reach.top());
            over.below = std::max(over.below, reach.bottom() + 1 - bottom);
        }
    }
    return over;
}

namespace {

bool OnWholePixels(const QRectF& r)
{
    return r.left() == std::round(r.left()) && r.top() == std::round(r.top()) && r.width() == std::round(r.width()) &&
           r.height() == std::round(r.height());
}

// The pixels a box surely paints over: all of them on whole pixels; else
// those a pixel inside it, wherever the painter rounds its edges to.
QRect SurelyPainted(const QRectF& r)
{
    if (OnWholePixels(r))
        return QRect(PxF(r.left()), PxF(r.top()), PxF(r.width()), PxF(r.height()));
    return QRect(QPoint(static_cast<int>(std::ceil(r.left())) + 1, static_cast<int>(std::ceil(r.top())) + 1),
                 QPoint(static_cast<int>(std::floor(r.right())) - 2, static_cast<int>(std::floor(r.bottom())) - 2));
}

}  // namespace

std::vector<bool> HiddenMarks(const QPainter& p, const TSeriesMarks& m, const std::vector<QRectF>& boxes,
                              const QRect& area)
{
    constexpr long long kLargestMask = 4096LL * 4096LL;
    const bool opaque = !m.Transparent() && m.Color().alpha() == 255;
    if (!opaque || p.transform().type() != QTransform::TxNone ||
        static_cast<long long>(area.width()) * area.height() > kLargestMask)
        return {};
    std::vector<bool> hidden(boxes.size());
    CoverageMask drawnOver(area);
    for (size_t k = boxes.size(); k-- > 0;) {
        hidden[k] = drawnOver.Covers(Footprint(m, boxes[k].toAlignedRect()));
        drawnOver.Add(SurelyPainted(boxes[k]));
    }
    return hidden;
}

void DrawMarks(RenderContext& ctx, TChartSeries& s)
{
    if (s.GetHorizAxis() == nullptr || s.Count() == 0)
        return;
    QPainter& p = ctx.p;
    const TSeriesMarks& m = s.Marks;
    const QFont font = ToQFont(m.Font);
    p.save();
    // Marks never reach over the titles or axis labels around the plot (a
    // zoomed chart cuts them as its bars).
    QRect shown = ctx.rect;
    if (ctx.chart.ClipPoints()) {
        shown &= ctx.chart.ChartRect.adjusted(0, 0, 1, 1);
        p.setClipRect(shown, Qt::IntersectClip);
    }
    p.setFont(font);
    const bool stamp = StampsMarks(p, s.Count());
    const int frame = PenDraws(m.Frame) ? Px(m.Frame.Width()) : 0;
    MarkStamps stamps;
    const std::vector<PlacedMark>& placed = ctx.marks.Of(s);
    std::vector<bool> hidden;
    // Thousands of marks: those wholly covered by later ones are left out,
    // on screen and in picture files alike.
    if (s.Count() > kStampAbove) {
        std::vector<QRectF> boxes;
        for (const PlacedMark& mark : placed)
            boxes.emplace_back(mark.box);
        hidden = HiddenMarks(p, m, boxes, shown);
    }
    for (size_t k = 0; k < placed.size(); ++k) {
        const PlacedMark& mark = placed[k];
        const QRect& box = mark.box;
        // A mark cut away (all but its frame) takes its arrow and shadow
        // with it; one cut in part is cut at the same edge as they are.
        if (!box.adjusted(frame, frame, -frame, -frame).intersects(shown))
            continue;
        const int arrowLength = std::max(0, Px(m.ArrowLength()));
        if (PenDraws(m.Arrow) && arrowLength > 0) {
            p.setPen(ToQPen(m.Arrow));
            p.drawLine(mark.anchor, QPointF(mark.anchor.x(), mark.below ? box.top() : box.bottom() + 1));
        }
        if (!hidden.empty() && hidden[k])
            continue;  // its arrow shows as far as it would, under the later marks
        if (stamp)
            stamps.Draw(p, m, box, mark.text);
        else
            DrawMarkBox(p, m, box, mark.text);
    }
    p.restore();
}

}  // namespace chart
