#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// The items of one unit box: each row's shown name, its stored (untranslated) name and what a
// screen reader says for it, then the user's own units by their names. Those are one list shared
// with the other box of the panel and taken in as one step, with nothing made per unit: a
// standard item per row cost a start with 10 000 custom units more than the rest of the window.
class unit_list_model : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // The user's own units after all other rows, in place of those there before.
    void set_custom_names(const QStringList &names);
    int custom_count() const { return int(custom_names_.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

  private:
    struct Row {
        QString shown;
        QString stored;
        QString heard;
    };
    // The user's own units as rows of their own, before a change among them.
    void take_in_custom_names();

    QList<Row> rows_;
    QStringList custom_names_;
};
