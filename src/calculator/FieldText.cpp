/*
 * Reads a control's text as a long double through the runtime's conversion, which raises on
 * non-numbers.
 */
#include "calculator/FieldText.h"

#include <QLabel>
#include <QLineEdit>

#include "runtime/NumberText.h"

namespace calculator {

long double NumberIn(const QLineEdit* edit) { return rt::StrToFloat(edit->text().toStdString()); }

long double NumberIn(const QLabel* label) { return rt::StrToFloat(label->text().toStdString()); }

}  // namespace calculator
