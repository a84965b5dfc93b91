#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace units {
class ShownOrder;
}

// The items of one unit box: each row's shown name, its stored (untranslated) name and what a
// screen reader says for it, and the user's own units by their names, each in its alphabetical
// place among the others. Those are one list shared with the other box of the panel and taken in
// as one step, with nothing made per unit: a standard item per row cost a start with 10 000
// custom units more than the rest of the window.
class unit_list_model : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // The user's own units (sorted in `order`) in place of those there before, each before the
    // first other row that `order` puts after it.
    void set_custom_names(const QStringList &names, const units::ShownOrder &order);
    // The stored names of the rows that are not the user's own units.
    QStringList listed_names() const;
    // The first row whose stored name is `stored`, or -1: what findData() finds, without asking
    // every row for its data (a box of 10 000 custom units did so at every start).
    int row_of(const QString &stored) const;
    // Whether a row other than `name` shows a longer name that begins with `start` and ends with
    // `end`: a name cut to start…end would read as that one too.
    bool shows_alike(const QString &name, QStringView start, QStringView end) const;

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
        bool custom = false;
    };
    // Where a model row is: a row of rows_, else one of the custom names not yet taken in.
    struct Place {
        int row = -1;
        int custom = -1;
    };
    Place place_of(int model_row) const;
    // The custom names as rows of their own, in their places, before a change among the rows.
    void take_in_custom_names();
    void remove_custom_rows();

    QList<Row> rows_;
    // The custom names not yet taken in (sorted); the first `custom_shown_` of them are rows.
    QStringList custom_names_;
    int custom_shown_ = 0;
    // For each of rows_, how many of the custom names come before it.
    std::vector<int> customs_before_;
};
