#pragma once
// The pointer's shape on the Line and Point series pages: the style list
// "Style:" and the fields "Width:" and "Height", named prefix + ending
// ("LineSerPointStyle", "PointSerPointWidth"), in the host's form.
#include <memory>

#include <QString>

#include "charteditor/groups/IntegerField.h"

class QComboBox;
class QWidget;

namespace chart {
class TSeriesPointer;
}

namespace charteditor {

class SeriesHandlers;

class PointerFields {
public:
    // The width and height run from 1 to maxSize.
    PointerFields(QWidget* host, const QString& prefix, int maxSize, const gui::KeyPressHandler& keys,
                  SeriesHandlers& handlers);
    ~PointerFields();

    void Load(const chart::TSeriesPointer& pointer);

    QComboBox* Style;
    std::unique_ptr<IntegerField> Width;
    std::unique_ptr<IntegerField> Height;
};

}  // namespace charteditor
