/*
 * Serves a list's items from two stores read as one: rows_, and a sorted list of custom names
 * woven between them with no row made for each. customs_before_ and custom_shown_ say where the
 * names fall, and place_of() uses them to turn a model row into an entry of one store or the
 * other. set_custom_names() swaps all the names, announcing one change per gap between rows. The
 * first edit through setData(), insertRows() or removeRows() turns the names into ordinary rows,
 * after which a model row is an index into rows_.
 */
#include "unit_list_model.h"

#include "catalogue.h"

#include <algorithm>

// Finds the first of rows_ that stands at or after model_row; if it stands later, a custom name is
// there. With rows A, C, E and names B, D, customs_before_ is 0, 1, 2 and the rows stand at 0, 2,
// 4. Model row 3 ends with low at 2, which stands at 4, so the answer is custom name 3 - 2 = 1, D.
unit_list_model::Place unit_list_model::place_of(int model_row) const {
    if (custom_shown_ == 0)
        return {model_row, -1};
    // Rows of rows_ stand at i + customs_before_[i], which grows with i: search it.
    int low = 0, high = int(rows_.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        // The cap at custom_shown_ keeps the places right halfway through an insertion or removal,
        // when a view may ask for data while only some of the names are rows.
        if (middle + std::min(customs_before_[std::size_t(middle)], custom_shown_) < model_row)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < rows_.size() &&
        low + std::min(customs_before_[std::size_t(low)], custom_shown_) == model_row)
        return {low, -1};
    return {-1, model_row - low};
}

void unit_list_model::remove_custom_rows() {
    // Custom names not taken in: from the last gap to the first, each gap as one removal.
    for (int gap = int(rows_.size()); gap >= 0 && custom_shown_ > 0; --gap) {
        const int from =
            gap > 0 ? std::min(customs_before_[std::size_t(gap - 1)], custom_shown_) : 0;
        if (from == custom_shown_)
            continue;
        // Working backwards, the names still shown from `from` on all lie in this gap, so their
        // rows are adjacent. With A, C, E and B, D, gap 2 removes row 3 (D), then gap 1 removes
        // row 1 (B).
        beginRemoveRows(QModelIndex(), gap + from, gap + custom_shown_ - 1);
        custom_shown_ = from;
        endRemoveRows();
    }
    custom_names_.clear();
    customs_before_.clear();
    // Custom rows taken in, one run at a time from the end.
    for (int row = int(rows_.size()) - 1; row >= 0; --row) {
        if (!rows_[row].custom)
            continue;
        int first = row;
        while (first > 0 && rows_[first - 1].custom)
            --first;
        beginRemoveRows(QModelIndex(), first, row);
        rows_.remove(first, row - first + 1);
        endRemoveRows();
        // The loop goes on at first - 1, which is no custom row, so each run is removed once.
        row = first;
    }
}

void unit_list_model::set_custom_names(const QStringList &names, const units::ShownOrder &order) {
    remove_custom_rows();
    if (names.isEmpty())
        return;
    custom_names_ = names;
    customs_before_.assign(std::size_t(rows_.size()), 0);
    int before = 0;
    for (int i = 0; i < rows_.size(); ++i) {
        const QString &shown = rows_[i].shown;
        // Starting at the previous row's count means the counts never fall, which the binary
        // searches in place_of() and row_of() need. A name that ranks equal to the row goes after
        // it.
        const auto first_after = std::lower_bound(
            names.begin() + before, names.end(), shown,
            [&order](const QString &custom, const QString &other) { return order(custom, other); });
        before = int(first_after - names.begin());
        customs_before_[std::size_t(i)] = before;
    }
    // Each gap between two rows as one insertion, first to last.
    for (int gap = 0; gap <= rows_.size(); ++gap) {
        const int until =
            gap < rows_.size() ? customs_before_[std::size_t(gap)] : int(names.size());
        if (until == custom_shown_)
            continue;
        // The count of shown names changes between begin and end, so that rowCount() gives the old
        // number before the signal pair and the new one after it.
        beginInsertRows(QModelIndex(), gap + custom_shown_, gap + until - 1);
        custom_shown_ = until;
        endInsertRows();
    }
}

QStringList unit_list_model::listed_names() const {
    QStringList names;
    for (const Row &row : rows_) {
        if (!row.custom)
            names << row.stored;
    }
    return names;
}

void unit_list_model::take_in_custom_names() {
    if (custom_shown_ == 0)
        return;
    // The same rows with the same data: no view needs telling.
    QList<Row> rows;
    rows.reserve(rows_.size() + custom_shown_);
    // place_of() and rowCount() still read the old state here, so the names and counts are reset
    // only once the new list is complete.
    for (int model_row = 0; model_row < rowCount(); ++model_row) {
        const Place place = place_of(model_row);
        if (place.row >= 0) {
            rows.append(rows_[place.row]);
        } else {
            const QString &name = custom_names_[place.custom];
            rows.append(Row{name, name, QString(), true});
        }
    }
    rows_ = std::move(rows);
    custom_names_.clear();
    custom_shown_ = 0;
    customs_before_.clear();
}

int unit_list_model::row_of(const QString &stored) const {
    int found = -1;
    for (int i = 0; i < rows_.size(); ++i) {
        // A null stored name marks a row without one. It has to be ruled out first, because a null
        // QString compares equal to an empty one.
        if (!rows_[i].stored.isNull() && rows_[i].stored == stored) {
            found = custom_shown_ == 0
                        ? i
                        : i + std::min(customs_before_[std::size_t(i)], custom_shown_);
            break;
        }
    }
    const qsizetype custom = custom_names_.indexOf(stored);
    if (custom < 0 || custom >= custom_shown_)
        return found;
    // The rows of rows_ before it are those with no more custom names before them than it has.
    const auto rows_before =
        std::upper_bound(customs_before_.begin(), customs_before_.end(), int(custom)) -
        customs_before_.begin();
    // With counts 0, 1, 2, the name at index 1 has two rows whose count is not above 1, so it
    // stands at 1 + 2 = 3.
    const int custom_row = int(custom + rows_before);
    return found < 0 ? custom_row : std::min(found, custom_row);
}

bool unit_list_model::shows_alike(const QString &name, QStringView start, QStringView end) const {
    const auto alike = [&](const QString &other) {
        // Longer than both ends together means that the ends do not overlap in the other name and
        // that at least one character of it would be cut.
        return other != name && other.size() > start.size() + end.size() &&
               other.startsWith(start) && other.endsWith(end);
    };
    return std::any_of(rows_.begin(), rows_.end(),
                       [&](const Row &row) { return alike(row.shown); }) ||
           std::any_of(custom_names_.begin(), custom_names_.begin() + custom_shown_, alike);
}

int unit_list_model::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size()) + custom_shown_;
}

QVariant unit_list_model::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Place place = place_of(index.row());
    if (place.row < 0) {
        const QString &name = custom_names_[place.custom];
        const bool named = role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole;
        return named ? QVariant(name) : QVariant();
    }
    const Row &row = rows_[place.row];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.shown;
    case Qt::UserRole:
        return row.stored.isNull() ? QVariant() : QVariant(row.stored);
    case Qt::AccessibleTextRole:
        return row.heard.isEmpty() ? QVariant() : QVariant(row.heard);
    default:
        return QVariant();
    }
}

bool unit_list_model::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    // Taking in moves no row, so the index still points at the same item afterwards.
    take_in_custom_names();
    Row &row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        row.shown = value.toString();
        break;
    case Qt::UserRole:
        row.stored = value.toString();
        break;
    case Qt::AccessibleTextRole:
        row.heard = value.toString();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags unit_list_model::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool unit_list_model::insertRows(int row, int count, const QModelIndex &parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0)
        return false;
    take_in_custom_names();
    beginInsertRows(parent, row, row + count - 1);
    // The new rows are blank, with a null stored name, until setData() fills them.
    rows_.insert(row, count, Row{});
    endInsertRows();
    return true;
}

bool unit_list_model::removeRows(int row, int count, const QModelIndex &parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    take_in_custom_names();
    beginRemoveRows(parent, row, row + count - 1);
    rows_.remove(row, count);
    endRemoveRows();
    return true;
}
