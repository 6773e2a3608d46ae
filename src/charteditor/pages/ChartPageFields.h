#pragma once
// What the General, Axis and Titles pages share in showing a value and in
// reading one back: an integer field shows its value with its up-down set
// first (IntegerField::LoadPositionAndText); a real field shows its up-down
// at the value's whole part.
class QLineEdit;

namespace chart {
class TChartFont;
class TChartPen;
class TTeeShadow;
}  // namespace chart

namespace charteditor {

class FontGroup;
class IntegerField;
class PenGroup;
class ShadowGroup;

// Sets the up-down to the value's whole part (truncated, kept to its range),
// then writes the value as the plain number text.
void ShowReal(IntegerField& field, double value);
// A group's controls, their integer fields with their up-downs set first.
void ShowPen(PenGroup& group, const chart::TChartPen& pen);
void ShowFont(FontGroup& group, const chart::TChartFont& font);
void ShowShadow(ShadowGroup& group, const chart::TTeeShadow& shadow);

// The edit's text read as a real (raises the runtime's conversion error).
double EditReal(const QLineEdit* edit);

}  // namespace charteditor
