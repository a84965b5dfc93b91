#include "unit_list_model.h"

void unit_list_model::append(const QList<std::pair<QString, QString>> &rows) {
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + rows.size() - 1));
    rows_.reserve(rows_.size() + rows.size());
    for (const auto &[shown, stored] : rows)
        rows_.append(Row{shown, stored, QString()});
    endInsertRows();
}

int unit_list_model::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant unit_list_model::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return QVariant();
    const Row &row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.shown;
    case Qt::UserRole:
        return row.stored;
    case Qt::AccessibleTextRole:
        return row.heard.isEmpty() ? QVariant() : QVariant(row.heard);
    default:
        return QVariant();
    }
}

bool unit_list_model::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || index.row() >= rows_.size())
        return false;
    Row &row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        row.shown = value.toString();
        break;
    case Qt::UserRole:
        row.stored = value;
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
    if (parent.isValid() || row < 0 || row > rows_.size() || count <= 0)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    rows_.insert(row, count, Row{});
    endInsertRows();
    return true;
}

bool unit_list_model::removeRows(int row, int count, const QModelIndex &parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rows_.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    rows_.remove(row, count);
    endRemoveRows();
    return true;
}
