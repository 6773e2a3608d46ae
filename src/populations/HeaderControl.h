#pragma once
// The column header above a particle list: one section per column name,
// each with a text, a minimum width and a width. A new section is 50 pixels
// wide; no section gets narrower than its minimum, also when the user drags.
#include <QHeaderView>
#include <QVector>

class QStandardItemModel;

namespace populations {

class HeaderControl : public QHeaderView {
    Q_OBJECT
public:
    static const int kNewSectionWidth = 50;

    explicit HeaderControl(QWidget* parent = nullptr);

    void ClearSections();
    // Inserts a section of the new width before index.
    void InsertSection(int index, const QString& text);
    int SectionCount() const;
    QString SectionText(int index) const;
    int SectionWidth(int index) const;
    int SectionMinWidth(int index) const;
    // Sets the minimum; the section widens to it when it is narrower.
    void SetSectionMinWidth(int index, int minWidth);

    QSize sizeHint() const override;

private:
    void KeepMinimum(int index, int newWidth);

    QStandardItemModel* model_;
    QVector<int> minWidths_;
};

}  // namespace populations
