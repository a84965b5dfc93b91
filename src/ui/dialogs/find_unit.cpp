#include "dialogs/find_unit.h"

#include "catalogue.h"
#include "dialogs/fit_text.h"
#include "image_source_factory.h"
#include "placed_widget.h"
#include "unit_spellings.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Each entry's name and symbols, which typing is matched against.
constexpr int searched_role = Qt::UserRole + 1;

// Matches what is typed against names and symbols, accents and case aside ("metre" finds
// "Mètres"), and completes to the entry's name.
class name_and_symbol_completer : public QCompleter {
  public:
    using QCompleter::QCompleter;
    QString pathFromIndex(const QModelIndex &index) const override {
        return index.data(Qt::DisplayRole).toString();
    }
    QStringList splitPath(const QString &path) const override { return {units::folded(path)}; }
};

bool finds(const QVariant &searched, const QString &typed) {
    return searched.toString().contains(units::folded(typed));
}
} // namespace

find_unit::find_unit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setModal(modal);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("find_unit"));
    setWindowIcon(image_source_factory::shown(QStringLiteral("icon1.png")));

    textLabel1 = placed<QLabel>(this, "textLabel1", 20, 30, 140, 20);
    pushButton18_2 = placed<QPushButton>(this, "pushButton18_2", 510, 190, 70, 25);
    units_box = placed<QComboBox>(this, "units_box", 160, 30, 420, 20);
    units_box->setEditable(true);
    units_box->setInsertPolicy(QComboBox::NoInsert);
    units_box->setCompleter(new name_and_symbol_completer(units_box->model(), units_box));
    // "hour" finds every unit per hour, "oun" every kind of ounce, in any letter case.
    units_box->completer()->setFilterMode(Qt::MatchContains);
    units_box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    units_box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    units_box->completer()->setMaxVisibleItems(12);
    // Symbols find their units too ("km", "°F"), though the list shows only names.
    units_box->completer()->setCompletionRole(searched_role);
    no_match_label = placed<QLabel>(this, "no_match_label", 160, 56, 420, 20);
    use_button = placed<QPushButton>(this, "use_button", 430, 190, 70, 25);
    use_button->setDefault(true);
    pushButton18_2->setAutoDefault(false);
    no_match_label->hide();
    connect(units_box, &QComboBox::editTextChanged, this, [this](const QString &text) {
        no_match_label->setText(tr("No unit matches."));
        const QString typed = text.trimmed();
        bool found = typed.isEmpty();
        for (int i = 1; !found && i < units_box->count(); ++i)
            found = finds(units_box->itemData(i, searched_role), typed);
        no_match_label->setVisible(!found);
    });

    languageChange();
    // A wide font: the label takes what it needs and the list starts after it.
    fit_text::rightwards(textLabel1);
    if (textLabel1->geometry().right() + 1 > units_box->x()) {
        const int left = textLabel1->geometry().right() + 5;
        units_box->setGeometry(left, 30, 580 - left, 20);
        no_match_label->setGeometry(left, 56, 580 - left, 20);
    }
    // Close keeps its right edge, Use stands left of it.
    fit_text::leftwards(pushButton18_2);
    fit_text::leftwards(use_button);
    fit_text::fit_heights(this);
    use_button->move(pushButton18_2->x() - 10 - use_button->width(), use_button->y());
    resize(QSize(600, 229).expandedTo(minimumSizeHint()));
    connect(pushButton18_2, &QPushButton::clicked, this, &QWidget::close);
    connect(use_button, &QPushButton::clicked, this, &find_unit::use_unit);
    // Typing goes to the unit's name at once.
    units_box->setFocus();
}

void find_unit::use_unit() {
    // The entry typed or chosen, read as the list shows it; else the one entry whose name or
    // symbols hold what was typed.
    const QString typed = units_box->currentText().trimmed();
    int index = typed.isEmpty() ? -1 : units_box->findText(typed, Qt::MatchFixedString);
    if (index <= 0 && !typed.isEmpty()) {
        // A unit's whole name or symbol, in any case and without accents, is that unit, though
        // longer names contain it ("Miles" is not "Miles/hour"); one naming units of two
        // categories ("Ounces") lists them.
        const QList<units::UnitRef> named = units::UnitSpellings().named(typed);
        QStringList entries;
        for (int i = 1; i < units_box->count(); ++i) {
            const units::UnitRow &row =
                units::unit_table()[std::size_t(units_box->itemData(i).toInt())];
            if (named.contains(units::UnitRef{row.category, units::unit_name(row)})) {
                index = i;
                entries << units_box->itemText(i);
            }
        }
        if (entries.size() > 1) {
            no_match_label->setText(tr("\"%1\" names units of more than one kind: %2. Choose one.")
                                        .arg(typed, entries.join(QStringLiteral(", "))));
            no_match_label->setVisible(true);
            return;
        }
    }
    if (index <= 0 && !typed.isEmpty()) {
        int matches = 0;
        for (int i = 1; i < units_box->count(); ++i) {
            if (finds(units_box->itemData(i, searched_role), typed)) {
                index = i;
                ++matches;
            }
        }
        if (matches != 1)
            index = -1;
    }
    const int row_index = index > 0 ? units_box->itemData(index).toInt() : -1;
    if (row_index < 0) {
        no_match_label->setText(tr("No unit matches."));
        no_match_label->setVisible(true);
        return;
    }
    const units::UnitRow &row = units::unit_table()[std::size_t(row_index)];
    emit unit_chosen(row.category, units::unit_name(row));
    accept();
}

void find_unit::languageChange() {
    setWindowTitle(tr("Find Unit"));
    textLabel1->setText(tr("Enter the name of the unit:"));
    pushButton18_2->setText(tr("Close"));
    use_button->setText(tr("Use"));
    use_button->setToolTip(tr("Show this unit in its panel of the main window."));
    no_match_label->setText(tr("No unit matches."));
    units_box->clear();
    units_box->addItem(QString());
    units_box->setItemData(0, -1);
    units_box->setItemData(0, QString(), searched_role);
    const units::UnitRow *first = units::unit_table().data();
    for (const units::UnitRow *row : units::all_units_in_shown_order()) {
        // Finding a unit puts it into its panel: only the panels' units are found.
        if (!units::has_panel(row->category))
            continue;
        // Its name and, as units of every category stand in one list, its category's tag.
        const QString shown = QStringLiteral("%1 [%2]").arg(
            units::shown_name(*row), units::shown_tag(units::category_row(row->category)));
        units_box->addItem(shown, int(row - first));
        // Its shown name, its English name and its symbols.
        QStringList searched{shown, units::unit_name(*row)};
        searched << units::unit_symbols(*row);
        units_box->setItemData(units_box->count() - 1,
                               units::folded(searched.join(QLatin1Char(' '))), searched_role);
    }
    units_box->setCurrentIndex(0);
}

void find_unit::mousePressEvent(QMouseEvent *event) {
    units_box->clearEditText();
    event->accept();
}
