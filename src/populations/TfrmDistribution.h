#pragma once
// The distribution-formula window: shows the density formula of one
// distribution as a picture, sized to that picture.
#include <QDialog>

class QLabel;

class TfrmDistribution : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDistribution(QWidget* parent = nullptr);

    QLabel* Image1;  // Uniform
    QLabel* Image2;  // Normal
    QLabel* Image3;  // Exponential
    QLabel* Image4;  // Weibull

    // 1 Uniform, 2 Normal, 3 Exponential, 4 Weibull; 0 shows nothing.
    int ImageNumber = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ShowImage(QLabel* image);
};

// The start-up instance; each "Distribution" command makes its own window
// the current one while it is shown.
extern TfrmDistribution* frmDistribution;
