#pragma once
// A colour gradient fill. A MidColor that is not valid means no middle colour.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"

#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <QRect>

#include <vector>

class QPainter;

namespace chart {

class TTeeGradient : public ChartElement {
public:
    explicit TTeeGradient(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<TGradientDirection> Direction{notifier_};
    Prop<QColor> StartColor{notifier_};
    Prop<QColor> MidColor{notifier_};
    Prop<QColor> EndColor{notifier_};
    Prop<int> Angle{notifier_};

    // The named direction runs from EndColor to StartColor: gdBottomTop has
    // StartColor at the top edge and EndColor at the bottom edge. The
    // directions that grow from a point have EndColor there: gdFromCenter
    // as rectangles about the centre, gdRadial as ellipses about it (the
    // last through the corners), gdFromTopLeft and gdFromBottomLeft as
    // rectangles from that corner. gdDiagonalUp and gdDiagonalDown are
    // straight bands from corner to corner. Angle turns a linear direction
    // counter-clockwise by that many degrees; the others have no axis to turn.
    //
    // A fill is a few polygons, each with a linear or radial brush, so that
    // every device (screen, bitmap, metafile, printer) draws the same.
    struct Piece {
        QPolygonF area;
        QBrush brush;
    };
    std::vector<Piece> Pieces(const QRect& rect) const;
    // Fills rect with the gradient.
    void Draw(QPainter& painter, const QRect& rect) const;
};

}  // namespace chart
