#pragma once

#include "catalogue.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

#include <QComboBox>
#include <QPointer>

// The twelve unit lists, two per panel: which units each offers (the catalogue's in the order
// of the language in use, those hidden or of the other system taken out, the user's own after
// them) and how wide each opens.
class unit_lists {
  public:
    // Each panel's English and metric box, in catalogue category order.
    using Boxes = std::array<std::array<QComboBox *, 2>, units::panel_category_count>;
    explicit unit_lists(const Boxes &boxes) : boxes_(boxes) {}

    // Every catalogue unit in both lists of its panel, each list showing nothing chosen.
    void fill_with_catalogue();
    // A unit back into the lists that offer its system (both, with two-way conversion), in its
    // place; the boxes keep their text.
    void put_back(const units::UnitRow &row, bool two_way);
    // A unit out of both lists of its panel: hidden.
    void take_out(units::Category category, const QString &unit);
    // The units a panel offers, whichever box: the catalogue's not hidden and the user's own,
    // in the lists' order (untranslated names).
    QStringList visible_units(units::Category category) const;
    // Whether the catalogue unit (by its untranslated name) is hidden in its panel's lists.
    bool is_hidden(units::Category category, const QString &unit) const;
    // The lists again with the catalogue units `shown` says (only those of each list's own system
    // and those of both, with two-way conversion off), then the user's own. Each box keeps its
    // unit, or its typed text, unless that is a unit hidden now: that box is emptied.
    void show_only(const std::function<bool(const units::UnitRow &)> &shown, bool two_way);
    // Two-way conversion off: each list keeps the units of its own system and those of both.
    void keep_own_systems();

    // The user's own units, as the store holds them now: in both lists of their panel, in
    // alphabetical order with the rest; each box keeps its text.
    void show_custom_units(std::vector<units::CustomUnit> units);
    const std::vector<units::CustomUnit> &custom_units() const { return custom_units_; }

    // The list opens as wide as its longest unit, whatever the closed box's width.
    static void fit(QComboBox *box);
    // The row of the unit stored as `stored` in the box, or -1.
    static int row_of(const QComboBox *box, const QString &stored);

  private:
    void add_custom_units();

    Boxes boxes_;
    std::vector<units::CustomUnit> custom_units_;
    std::array<QStringList, units::panel_category_count> hidden_;
    // Each panel's own units by name, in the lists' order.
    std::array<QStringList, units::panel_category_count> sorted_custom_names_;
};

// A unit box: its list is measured when it opens, not when the window starts, so that thousands
// of the user's own units cost nothing until a list is looked at. A screen reader hears it by its
// accessible name ("Speed, metric unit") with its unit as the value: Qt's own combo box gives
// its text as its name on Linux, so two boxes showing "Knots" sounded alike.
class unit_box : public QComboBox {
    Q_OBJECT

  public:
    explicit unit_box(QWidget *parent = nullptr);
    void showPopup() override;
    // Watches the keys of the list's view, from when the list is first opened: making the view
    // sooner would cost every start.
    void set_popup_key_filter(QObject *filter) { popup_key_filter_ = filter; }
    // The list is heard by the box's panel and side ("Speed, metric unit: list"). Named when it
    // is first shown or reached, as it is made only then.
    void name_list();

  private:
    QPointer<QObject> popup_key_filter_;
};
