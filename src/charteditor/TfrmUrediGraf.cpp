#include "charteditor/TfrmUrediGraf.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "gui/WindowFont.h"

TfrmUrediGraf* frmUrediGraf = nullptr;

TfrmUrediGraf::TfrmUrediGraf(chart::TChart& chart) : QDialog(nullptr), chart_(chart)
{
    setObjectName(QStringLiteral("frmUrediGraf"));
    setWindowTitle(QStringLiteral("Editing Graph"));
    // System menu only: no minimise or maximise button; the window resizes.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    gui::UseWindowFont(this);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Close1 = MainMenu1->addAction(QStringLiteral("Close"));
    Close1->setObjectName(QStringLiteral("Close1"));
    connect(Close1, &QAction::triggered, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenu1);

    resize(659, 416 + MainMenu1->sizeHint().height());
    move(0, 0);
    frmUrediGraf = this;
}

TfrmUrediGraf::~TfrmUrediGraf()
{
    if (frmUrediGraf == this)
        frmUrediGraf = nullptr;
}

std::unique_ptr<QDialog> CreateUrediGraf(chart::TChart& chart)
{
    return std::make_unique<TfrmUrediGraf>(chart);
}
