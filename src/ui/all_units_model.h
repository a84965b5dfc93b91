#pragma once

#include "every_unit.h"

#include <QAbstractTableModel>

#include <vector>

// One value in every unit of its category, as a table: the unit's name, then the answer. The
// unit the value was typed in is in bold and says so to a screen reader.
class all_units_model : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { unit_column, answer_column };

    explicit all_units_model(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // New answers: the same units answered again keep the rows (and the view's selection).
    void set_rows(std::vector<units::UnitAnswer> rows);
    const units::UnitAnswer *answer_at(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<units::UnitAnswer> rows_;
};
