#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <utility>

// The items of one unit box: each row's shown name, its stored (untranslated) name and what a
// screen reader says for it. Thousands of the user's own units go in as one step, each row two
// shared strings: a standard item per row cost a start with 10 000 custom units more than the
// rest of the window.
class unit_list_model : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // Rows at the end: (shown name, stored name).
    void append(const QList<std::pair<QString, QString>> &rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

  private:
    struct Row {
        QString shown;
        QVariant stored;
        QString heard;
    };
    QList<Row> rows_;
};
