/*
 * Builds the start-up windows for each test under the decimal separator '.', then shows and
 * activates frmBrzTon. Its helpers find controls inside frmBrzTon's client area and enter text
 * into them, either by focus and keystrokes or by one paste.
 */
#include "CalculatorFixture.h"

#include <QApplication>
#include <QTest>

#include "runtime/NumberText.h"

CalculatorTest::CalculatorTest() : separator_(rt::DecimalSeparator())
{
    rt::SetDecimalSeparator('.');
    windows_ = std::make_unique<calculator::StartUpWindows>();
    frmBrzTon->show();
    frmBrzTon->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmBrzTon));
}

CalculatorTest::~CalculatorTest()
{
    // The windows are destroyed first, while the separator is still '.'. Then the separator saved
    // on construction is restored for later tests.
    windows_.reset();
    rt::SetDecimalSeparator(separator_);
}

QString CalculatorTest::TextOf(const char* name) const { return Find<QLineEdit>(name)->text(); }

QString CalculatorTest::CaptionOf(const char* name) const { return Find<QLabel>(name)->text(); }

void CalculatorTest::Type(const char* field, const QString& keys)
{
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, keys);
}

void CalculatorTest::Retype(const char* field, const QString& keys)
{
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

void CalculatorTest::Paste(const char* field, const QString& text)
{
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    edit->insert(text);
}

void CalculatorTest::SelectShape(int shapeClass)
{
    Find<QListWidget>("PartikShapeList")->setCurrentRow(shapeClass);
}
