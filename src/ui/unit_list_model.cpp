#include "unit_list_model.h"

void unit_list_model::set_custom_names(const QStringList &names) {
    const int first = int(rows_.size());
    if (!custom_names_.isEmpty()) {
        beginRemoveRows(QModelIndex(), first, first + int(custom_names_.size()) - 1);
        custom_names_.clear();
        endRemoveRows();
    }
    if (names.isEmpty())
        return;
    beginInsertRows(QModelIndex(), first, first + int(names.size()) - 1);
    custom_names_ = names;
    endInsertRows();
}

void unit_list_model::take_in_custom_names() {
    // The same rows with the same data: no view needs telling.
    rows_.reserve(rows_.size() + custom_names_.size());
    for (const QString &name : std::as_const(custom_names_))
        rows_.append(Row{name, name, QString()});
    custom_names_.clear();
}

int unit_list_model::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size() + custom_names_.size());
}

QVariant unit_list_model::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (index.row() >= rows_.size()) {
        const QString &name = custom_names_[index.row() - rows_.size()];
        const bool named = role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole;
        return named ? QVariant(name) : QVariant();
    }
    const Row &row = rows_[index.row()];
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
    if (index.row() >= rows_.size())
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
    if (row > rows_.size())
        take_in_custom_names();
    beginInsertRows(parent, row, row + count - 1);
    rows_.insert(row, count, Row{});
    endInsertRows();
    return true;
}

bool unit_list_model::removeRows(int row, int count, const QModelIndex &parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    if (row + count > rows_.size())
        take_in_custom_names();
    beginRemoveRows(parent, row, row + count - 1);
    rows_.remove(row, count);
    endRemoveRows();
    return true;
}
