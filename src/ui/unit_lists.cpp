/*
 * Fills and maintains the pair of unit boxes of each panel, and gives those boxes their popup and
 * accessibility behaviour. Catalogue units are added as items, then thinned by take_out() and
 * keep_own_systems(); custom units go to each box's unit_list_model as one sorted list. hidden_
 * records what was taken out and, with sorted_custom_names_, lets visible_units() answer without
 * reading a box. A rebuild has a fixed order: save the texts, clear, fill, take out, add the
 * custom units, restore the texts.
 */
#include "unit_lists.h"

#include "unit_list_model.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

using units::Category;
using units::Side;

// Appends to the boxes without clearing them, so they must be empty beforehand. Forgetting the
// hidden units here is why show_only() takes units out only after this call.
void unit_lists::fill_with_catalogue() {
    hidden_ = {};
    for (const units::CategoryRow &row : units::panel_categories()) {
        for (QComboBox *box : boxes_[std::size_t(row.category)]) {
            box->addItem(QString());
            // The empty first row is heard as such, not as a blank.
            box->setItemData(0, QCoreApplication::translate("unit_lists", "no unit"),
                             Qt::AccessibleTextRole);
            // Shown translated; the untranslated name is what conversions and settings use.
            for (const units::UnitRow *unit : units::units_in_shown_order(row.category))
                box->addItem(units::shown_name(*unit), units::unit_name(*unit));
            box->setCurrentIndex(0);
            box->clearEditText();
        }
    }
}

// Rebuilds every list from nothing, then puts back what each box showed. The choice is remembered
// by stored name, as row numbers change with the units left out.
void unit_lists::show_only(const std::function<bool(const units::UnitRow &)> &shown, bool two_way) {
    struct Shown {
        Category category;
        QComboBox *box;
        QString unit; // the chosen item's stored name; empty when typed
        QString text;
    };
    std::vector<Shown> before;
    std::vector<QSignalBlocker> quiet;
    const units::ShownOrder order;
    for (const units::CategoryRow &row : units::panel_categories()) {
        for (QComboBox *box : boxes_[std::size_t(row.category)]) {
            const int index = box->currentIndex();
            // Typing in an editable box can leave its current index on the earlier item, so the
            // item counts as chosen only while its text is still what the box shows. Row 0 is the
            // empty item.
            const bool chosen = index > 0 && box->itemText(index) == box->currentText();
            before.push_back({row.category, box,
                              chosen ? box->itemData(index).toString() : QString(),
                              box->currentText()});
            // Held until the function returns, so that nobody hears the passing states of the
            // rebuild. Only the box's own signals are blocked; its model's still reach the view.
            quiet.emplace_back(box);
            // The user's own rows first, in one step, so that clearing copies none of them.
            if (auto *model = qobject_cast<unit_list_model *>(box->model()))
                model->set_custom_names({}, order);
            box->clear();
        }
    }
    fill_with_catalogue();
    if (!two_way)
        keep_own_systems();
    for (const units::UnitRow &row : units::unit_table()) {
        if (units::has_panel(row.category) && !shown(row))
            take_out(row.category, units::unit_name(row));
    }
    // Last of the changes to the items: removing an item while the model holds custom names would
    // first turn every name into a row.
    add_custom_units();
    for (const Shown &each : before) {
        const int index = each.unit.isEmpty() ? -1 : row_of(each.box, each.unit);
        const std::optional<QString> typed = units::unit_named(each.category, each.text);
        if (index >= 0)
            each.box->setCurrentIndex(index);
        else if (!is_hidden(each.category,
                            each.unit.isEmpty() ? typed.value_or(QString()) : each.unit))
            each.box->setEditText(each.text);
        else
            each.box->setCurrentIndex(0);
        each.box->lineEdit()->setCursorPosition(0);
    }
}

void unit_lists::put_back(const units::UnitRow &row, bool two_way) {
    // In the lists' order, after the empty item: among the catalogue's by their order, among the
    // user's own by name.
    const std::vector<const units::UnitRow *> order = units::units_in_shown_order(row.category);
    // The place of a name in the catalogue's shown order, or -1 for a name that is not the
    // catalogue's, which is how the user's own units are told apart below.
    const auto rank = [&order](const QString &name) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (units::unit_name(*order[i]) == name)
                return int(i);
        }
        return -1;
    };
    const int own_rank = rank(units::unit_name(row));
    const QString shown = units::shown_name(row);
    const units::ShownOrder before;
    hidden_[std::size_t(row.category)].removeAll(units::unit_name(row));
    for (Side side : {Side::English, Side::Metric}) {
        const units::Home foreign =
            side == Side::English ? units::Home::Metric : units::Home::English;
        QComboBox *box = boxes_[std::size_t(row.category)][units::side_index(side)];
        // A box that lists the name already is left as it is, so calling this twice adds nothing.
        if ((!two_way && row.home == foreign) || row_of(box, units::unit_name(row)) >= 0)
            continue;
        // Starts after the empty item and stops at the first row that belongs after the unit. If
        // rows 1 to 3 have ranks 0, 1 and 3, a unit of rank 2 goes in at row 3. With no such row
        // it goes at the end.
        int index = 1;
        while (index < box->count()) {
            const int other = rank(box->itemData(index).toString());
            if (other >= 0 ? other > own_rank : !before(box->itemText(index), shown))
                break;
            ++index;
        }
        const QSignalBlocker quiet(box);
        const QString text = box->currentText();
        box->insertItem(index, shown, units::unit_name(row));
        box->setEditText(text);
    }
}

// Clears the text of both boxes, whatever unit they showed, so a caller that wants to keep it must
// save it first, as show_only() does.
void unit_lists::take_out(Category category, const QString &unit) {
    if (!hidden_[std::size_t(category)].contains(unit))
        hidden_[std::size_t(category)].append(unit);
    for (QComboBox *box : boxes_[std::size_t(category)]) {
        const int index = row_of(box, unit);
        if (index >= 0)
            box->removeItem(index);
    }
    for (QComboBox *box : boxes_[std::size_t(category)])
        box->clearEditText();
}

// Merges two lists in the same order in one pass. A custom name that ranks equal to a catalogue
// unit comes after it, as in set_custom_names().
QStringList unit_lists::visible_units(Category category) const {
    QStringList units;
    for (const units::UnitRow *row : units::units_in_shown_order(category)) {
        if (!is_hidden(category, units::unit_name(*row)))
            units << units::unit_name(*row);
    }
    // The user's own in their places by name, as in the lists.
    const QStringList &own = sorted_custom_names_[std::size_t(category)];
    if (own.isEmpty())
        return units;
    const units::ShownOrder before;
    QStringList merged;
    merged.reserve(units.size() + own.size());
    qsizetype next = 0;
    for (const QString &unit : std::as_const(units)) {
        // The stored name is what is returned, but the order is that of the shown names, so each
        // unit is compared by its translation.
        const QString shown = units::shown_name(category, unit);
        while (next < own.size() && before(own[next], shown))
            merged << own[next++];
        merged << unit;
    }
    while (next < own.size())
        merged << own[next++];
    return merged;
}

bool unit_lists::is_hidden(Category category, const QString &unit) const {
    return hidden_[std::size_t(category)].contains(unit);
}

// Leaves hidden_ alone: a unit dropped here is missing from one box only and still counts as
// visible for its panel. Units whose home is neither system stay in both boxes.
void unit_lists::keep_own_systems() {
    for (const units::CategoryRow &category : units::panel_categories()) {
        for (Side side : {Side::English, Side::Metric}) {
            const units::Home foreign =
                side == Side::English ? units::Home::Metric : units::Home::English;
            QComboBox *box = boxes_[std::size_t(category.category)][units::side_index(side)];
            for (const units::UnitRow *row : units::units_of(category.category)) {
                if (row->home != foreign)
                    continue;
                const int index = row_of(box, units::unit_name(*row));
                // Row 0 is the empty item and must stay, so only later rows are removed.
                if (index > 0)
                    box->removeItem(index);
            }
            box->clearEditText();
        }
    }
}

void unit_lists::show_custom_units(std::vector<units::CustomUnit> units) {
    custom_units_ = std::move(units);
    add_custom_units();
}

void unit_lists::add_custom_units() {
    // Linear in the number of units, each name looked up once: one pass sorts the names into
    // their panels, and a panel's names are one sorted list, shared by both of its boxes and
    // taken in by each at once. The lists are measured when they open (unit_box).
    std::array<QStringList, units::panel_category_count> panel_names;
    std::array<QSet<QString>, units::panel_category_count> panel_seen;
    for (const units::CustomUnit &unit : custom_units_) {
        QSet<QString> &seen = panel_seen[std::size_t(unit.category)];
        if (seen.isEmpty())
            seen.reserve(qsizetype(custom_units_.size()));
        // The set grows only for a new name, so comparing its size before and after the insertion
        // finds duplicates with a single lookup.
        const qsizetype before = seen.size();
        seen.insert(unit.name);
        if (seen.size() != before)
            panel_names[std::size_t(unit.category)] << unit.name;
    }
    const units::ShownOrder order;
    for (const units::CategoryRow &category : units::panel_categories()) {
        QStringList &names = panel_names[std::size_t(category.category)];
        order.sort(names);
        sorted_custom_names_[std::size_t(category.category)] = names;
        for (QComboBox *box : boxes_[std::size_t(category.category)]) {
            auto *model = qobject_cast<unit_list_model *>(box->model());
            if (!model)
                continue;
            // A name the box lists already (a catalogue unit's) is not listed twice.
            QStringList own = names;
            const QSet<QString> &seen = panel_seen[std::size_t(category.category)];
            for (const QString &name : model->listed_names()) {
                if (seen.contains(name))
                    own.removeAll(name);
            }
            // Every box keeps its text (and so its chosen unit) while its items change.
            const QSignalBlocker quiet(box);
            const QString text = box->currentText();
            // Replacing the rows can remove the current one and change the text with it, hence the
            // text saved before and compared after.
            model->set_custom_names(own, order);
            if (box->currentText() != text)
                box->setEditText(text);
        }
    }
}

// Asks the model directly where it can; findData() serves boxes with another model.
int unit_lists::row_of(const QComboBox *box, const QString &stored) {
    if (const auto *model = qobject_cast<const unit_list_model *>(box->model()))
        return model->row_of(stored);
    return box->findData(stored);
}

void unit_lists::fit(QComboBox *box) {
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    // The two scroll bar widths leave room for the bar and the space around the names: a widest
    // name of 180 pixels and a bar of 16 give 212.
    box->view()->setMinimumWidth(widest +
                                 2 * box->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

namespace {

// Qt's own combo box interface, but heard by the box's accessible name. Its children are Qt's:
// the list (so that list navigation reaches every unit) and the field typed in.
class unit_box_accessible : public QAccessibleWidget {
  public:
    explicit unit_box_accessible(QWidget *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override {
        auto *box = static_cast<unit_box *>(widget());
        if (index == 0) {
            // The view is named before its interface is handed out, as a screen reader may reach
            // the list without the popup ever having been opened.
            box->name_list();
            return QAccessible::queryAccessibleInterface(box->view());
        }
        return index == 1 ? QAccessible::queryAccessibleInterface(box->lineEdit()) : nullptr;
    }
    // Must number the children as child() does: 0 for the list, 1 for the field.
    int indexOfChild(const QAccessibleInterface *child) const override {
        const auto *box = static_cast<const QComboBox *>(widget());
        if (!child)
            return -1;
        if (child->object() == box->view())
            return 0;
        return child->object() == box->lineEdit() ? 1 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = static_cast<const QComboBox *>(widget())->view()->isVisible();
        state.editable = true;
        return state;
    }

    QString text(QAccessible::Text which) const override {
        const auto *box = static_cast<const QComboBox *>(widget());
        // Without an accessible name the box falls back to what Qt would say.
        if (which == QAccessible::Name && !box->accessibleName().isEmpty())
            return box->accessibleName();
        if (which == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(which);
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (action == showMenuAction())
            static_cast<QComboBox *>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt offers an object's class names to the factories, and null leaves the object to the others.
// The string must match the class's name, or unit boxes would silently get Qt's own interface. The
// match also makes the casts to unit_box above valid.
QAccessibleInterface *unit_box_interface(const QString &class_name, QObject *object) {
    if (class_name == QLatin1String("unit_box") && object && object->isWidgetType())
        return new unit_box_accessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

unit_box::unit_box(QWidget *parent) : QComboBox(parent) {
    setModel(new unit_list_model(this));
    // A static initialiser runs once, so the first box made installs the factory for all of them.
    static const bool installed = [] {
        QAccessible::installFactory(unit_box_interface);
        return true;
    }();
    Q_UNUSED(installed);
}

void unit_box::name_list() {
    view()->setAccessibleName(tr("%1: list").arg(accessibleName()));
}

// The width and the name are set before the base class opens the list, so that it is laid out and
// announced with them.
void unit_box::showPopup() {
    unit_lists::fit(this);
    name_list();
    // Installing the same filter at each opening does not make it run twice, as Qt drops the
    // earlier entry. The guarded pointer is null once the filter is destroyed.
    if (popup_key_filter_)
        view()->installEventFilter(popup_key_filter_);
    QComboBox::showPopup();
}
