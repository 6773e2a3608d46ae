#pragma once
// Reading numbers from controls' texts and writing numbers back, with the
// runtime's conversions (the locale's decimal separator, its error texts).
#include <string>

#include <QString>

class QLabel;
class QLineEdit;

namespace calculator {

// The number in an edit's text or a label's caption; raises the runtime's
// conversion error "'<text>' is not a valid floating point value".
long double NumberIn(const QLineEdit* edit);
long double NumberIn(const QLabel* label);

inline QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace calculator
