/*
 * Keeps one list of answers and shows it as a table, one row for each answer. set_rows() replaces
 * the whole list and tells the views either that the table is new or that only its contents
 * changed. data() and the window both read a row through answer_at(), which turns a row number
 * into a pointer or null.
 */
#include "all_units_model.h"

#include <QFont>

#include <algorithm>

void all_units_model::set_rows(std::vector<units::UnitAnswer> rows) {
    // The sizes are compared first, because std::equal with three iterators would read past the
    // end of a shorter rows_. Order counts: the same units in another order reset the model.
    const bool same_units = rows.size() == rows_.size() &&
                            std::equal(rows.begin(), rows.end(), rows_.begin(),
                                       [](const units::UnitAnswer &a, const units::UnitAnswer &b) {
                                           return a.unit == b.unit && a.source == b.source;
                                       });
    if (!same_units) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    rows_ = std::move(rows);
    // When an empty list replaces an empty one there is no last row to name, so nothing is
    // announced.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// The pointer holds until the next set_rows(). A view without a current row passes -1 and gets
// null.
const units::UnitAnswer *all_units_model::answer_at(int row) const {
    return row >= 0 && row < rowCount() ? &rows_[std::size_t(row)] : nullptr;
}

int all_units_model::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int all_units_model::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant all_units_model::data(const QModelIndex &index, int role) const {
    const units::UnitAnswer *answer = answer_at(index.row());
    if (!answer)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == unit_column ? answer->name : answer->text;
    case Qt::TextAlignmentRole:
        return index.column() == answer_column ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (answer->source) {
            // Only the weight is set, so the delegate takes the rest from the view's own font.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::ToolTipRole:
        // The whole name, which a narrow window shortens in its middle.
        if (index.column() == unit_column)
            return answer->source ? tr("%1: the unit the value was typed in").arg(answer->name)
                                  : answer->name;
        return answer->source ? tr("The unit the value was typed in") : QVariant();
    case Qt::AccessibleTextRole:
        // A row is heard once: the unit, then its value.
        if (index.column() == unit_column && answer->source)
            return tr("%1, typed in").arg(answer->name);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant all_units_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == unit_column ? tr("Unit") : tr("Value");
}
