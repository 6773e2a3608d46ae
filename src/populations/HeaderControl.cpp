/*
 * Implements a horizontal header whose sections are the columns of an owned item model, each with
 * its own minimum width. Inserting and clearing update the model and minWidths_ together, so their
 * indices stay aligned. Every resize, by the user or by code, passes through KeepMinimum, which
 * pushes a section back up to its stored minimum.
 */
#include "populations/HeaderControl.h"

#include <algorithm>

#include <QStandardItemModel>

namespace populations {

HeaderControl::HeaderControl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), model_(new QStandardItemModel(0, 0, this))
{
    setModel(model_);
    setSectionsClickable(false);
    setStretchLastSection(false);
    // Setting the built-in minimum to zero leaves only the per-section minimums to limit widths.
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSectionResizeMode(QHeaderView::Interactive);
    connect(this, &QHeaderView::sectionResized, this,
            [this](int index, int, int newWidth) { KeepMinimum(index, newWidth); });
}

void HeaderControl::ClearSections()
{
    model_->setColumnCount(0);
    minWidths_.clear();
}

void HeaderControl::InsertSection(int index, const QString& text)
{
    model_->insertColumn(index);
    model_->setHeaderData(index, Qt::Horizontal, text);
    // A new section starts with no minimum, and the insert shifts later minimums along with their
    // columns.
    minWidths_.insert(index, 0);
    resizeSection(index, kNewSectionWidth);
}

int HeaderControl::SectionCount() const
{
    return model_->columnCount();
}

QString HeaderControl::SectionText(int index) const
{
    return model_->headerData(index, Qt::Horizontal).toString();
}

int HeaderControl::SectionWidth(int index) const
{
    return sectionSize(index);
}

int HeaderControl::SectionMinWidth(int index) const
{
    return minWidths_.value(index);
}

void HeaderControl::SetSectionMinWidth(int index, int minWidth)
{
    minWidths_[index] = minWidth;
    if (sectionSize(index) < minWidth)
        resizeSection(index, minWidth);
}

QSize HeaderControl::sizeHint() const
{
    // The width is the total length of all sections, so layouts size the header to fit them.
    return {length(), QHeaderView::sizeHint().height()};
}

void HeaderControl::KeepMinimum(int index, int newWidth)
{
    // Sections with no stored minimum are left as resized; the resize back emits sectionResized
    // again, but the new width then equals the minimum, so it stops there.
    if (index < minWidths_.size() && newWidth < minWidths_[index])
        resizeSection(index, minWidths_[index]);
}

}  // namespace populations
