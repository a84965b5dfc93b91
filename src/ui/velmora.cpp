#include "velmora.h"

#include "all_units_window.h"
#include "build_config.h"
#include "conversion.h"
#include "convert_text_window.h"
#include "custom_unit_records.h"
#include "dialogs/help_window.h"
#include "dialogs/settings.h"
#include "display_log.h"
#include "escape_key.h"
#include "field_marks.h"
#include "language.h"
#include "my_spin_box.h"
#include "options.h"
#include "phrase.h"
#include "screen_room.h"
#include "settings_store.h"
#include "unit_name_edit.h"
#include "update_prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

using units::Category;
using units::Side;

velmora::velmora(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("velmora"));

    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(600, 600);
    setMaximumSize(600, 600);
    setBaseSize(600, 570);
    setMouseTracking(true);
    update_prompt_ = new update_prompt(this);
    for (const units::CategoryRow &row : units::panel_categories())
        models_.emplace_back(row.category);

    create_widgets();
    set_up_keyboard();
    languageChange();
    fill_unit_lists();
    window_form::fit_to_font(panels_, controls_);
    resize(QSize(600, 600).expandedTo(minimumSizeHint()));
    make_connections();
    window_form::show_pictures(this, controls_);
    // A setting written anywhere that could not be kept is told once it is written, after
    // whatever wrote it is done.
    settings_store::on_write_failure(&velmora::tell_settings_not_kept_later);
    initialise_from_settings();
    // After the catalogue units are hidden or taken out, so that those go before the user's own
    // are listed behind them.
    load_custom_units();
    choose_remembered_units();
}

velmora::~velmora() {
    // The widgets outlive this part of the window: a field losing the focus as they go must
    // no longer reach it.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // Nor the application's word that the focus moved, as the window closes.
    QObject::disconnect(qApp, nullptr, this, nullptr);
}

void velmora::create_widgets() {
    window_form::make(this, panels_, controls_);
    display_ = new display_log(controls_.display, this);
    unit_lists::Boxes boxes{};
    for (const PanelWidgets &each : panels_)
        boxes[std::size_t(each.category)] = {each.english_box, each.metric_box};
    lists_.emplace(boxes);
}

void velmora::set_up_keyboard() {
    window_form::set_keyboard_order(this, panels_, controls_);
    std::vector<QComboBox *> boxes;
    for (const PanelWidgets &each : panels_)
        boxes.insert(boxes.end(), {each.english_box, each.metric_box});
    // Escape starts afresh; in a unit box holding no unit, it brings back the box's unit first.
    new escape_key(this, boxes, [this] {
        if (!bring_back_unit())
            clear_all();
    });
    auto *quit_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit_key, &QShortcut::activated, this, &QWidget::close);
    auto *all_units_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(all_units_key, &QShortcut::activated, this, &velmora::show_all_units);
    // Every category by keyboard: the phrase field of All units.
    auto *ask_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    connect(ask_key, &QShortcut::activated, this, [this] { ask_in_all_units(QString()); });
    auto *convert_text_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(convert_text_key, &QShortcut::activated, this, &velmora::show_convert_text);
    // Undo brings back what clearing emptied: anywhere in the window, and in a value field that
    // has nothing of its own to undo.
    auto *undo_key = new QShortcut(QKeySequence::Undo, this);
    connect(undo_key, &QShortcut::activated, this, &velmora::undo_clearing);
    for (const PanelWidgets &each : panels_) {
        each.english_value->installEventFilter(this);
        each.metric_value->installEventFilter(this);
    }
    auto *help_key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help_key, &QShortcut::activated, this, &velmora::showHelp);
}

void velmora::fill_unit_lists() {
    lists_->fill_with_catalogue();
    for (const PanelWidgets &each : panels_) {
        for (QComboBox *box : {each.english_box, each.metric_box})
            field_marks::fit_unit_tool_tip(box);
    }
}

void velmora::load_custom_units() {
    lists_->show_custom_units(units::read_custom_units(options().custom_unit_records()));
}

void velmora::reload_custom_units() {
    load_custom_units();
    // A unit that changed or went away changes the answers that use it.
    for (const PanelWidgets &each : panels_)
        refresh(each.category);
}

void velmora::languageChange() {
    window_form::name(this, panels_, controls_);
}

PanelWidgets velmora::panel(Category category) const {
    for (const PanelWidgets &each : panels_) {
        if (each.category == category)
            return each;
    }
    return {};
}

WindowControls velmora::controls() const {
    return controls_;
}

void velmora::make_connections() {
    connect(controls_.about, &QPushButton::clicked, this, &velmora::show_about);

    // Every copy button selects its whole field first, so the first click copies the value.
    for (const auto &[button, field] : window_form::copy_buttons(panels_)) {
        connect(button, &QPushButton::clicked, field, &QLineEdit::selectAll);
        connect(button, &QPushButton::clicked, field, &QLineEdit::copy);
    }

    connect(controls_.precision, &QSpinBox::valueChanged, this, &velmora::change_precision);
    connect(controls_.quit, &QPushButton::clicked, this, &QWidget::close);
    connect(controls_.settings, &QPushButton::clicked, this, &velmora::show_settings);
    connect(controls_.clear_display, &QPushButton::clicked, display_, &display_log::empty_all);

    // Each panel answers when the person changes either field or either unit box. The program's
    // own writes into the fields are made with their signals blocked.
    for (const units::CategoryRow &row : units::panel_categories()) {
        const Category category = row.category;
        const PanelWidgets widgets = panel(category);
        for (Side side : {Side::English, Side::Metric}) {
            QLineEdit *field = widgets.value_field(side);
            connect(field, &QLineEdit::textChanged, this, [this, field, category, side] {
                field_marks::fit_value_tool_tip(field);
                value_changed(category, side);
            });
            // Enter, or the focus leaving the field, ends the entry: its line stays.
            connect(field, &QLineEdit::editingFinished, this,
                    [this, category] { model_of(category).finish_entry(); });
            QComboBox *box = widgets.unit_box(side);
            // The whole unit in the tool tip while the closed box shows it shortened.
            if (auto *name = qobject_cast<unit_name_edit *>(box->lineEdit()))
                connect(name, &unit_name_edit::cut_changed, box,
                        [box] { field_marks::fit_unit_tool_tip(box); });
            connect(box, &QComboBox::editTextChanged, box,
                    [box] { field_marks::fit_unit_tool_tip(box); });
            auto unit_edited = [this, category, side] { unit_changed(category, side); };
            connect(box, &QComboBox::editTextChanged, this, unit_edited);
            connect(box, &QComboBox::currentIndexChanged, this, unit_edited);
            // A unit chosen from the list, or left after typing, shows its start, as values do.
            QLineEdit *unit_text = box->lineEdit();
            connect(box, &QComboBox::textActivated, unit_text, [unit_text] {
                QMetaObject::invokeMethod(
                    unit_text, [unit_text] { unit_text->setCursorPosition(0); },
                    Qt::QueuedConnection);
            });
            connect(unit_text, &QLineEdit::editingFinished, unit_text,
                    [unit_text] { unit_text->setCursorPosition(0); });
            connect(unit_text, &QLineEdit::editingFinished, this, [this, category, box] {
                model_of(category).finish_entry();
                show_unit_name(category, box);
            });
        }
    }
    connect(controls_.help, &QPushButton::clicked, this, &velmora::showHelp);
    connect(controls_.all_units, &QPushButton::clicked, this, &velmora::show_all_units);
    connect(controls_.convert_text, &QPushButton::clicked, this, &velmora::show_convert_text);
}

units::PanelModel &velmora::model_of(Category category) {
    return models_[std::size_t(category)];
}

void velmora::initialise_from_settings() {
    bool tutorial_wanted = false;
    {
        options stored;
        QString reason;
        const bool kept = stored.settings_kept(reason);
        if (!kept)
            tell_settings_not_kept(this, reason);
        if (!stored.first_start()) {
            apply_later_run(stored);
            return;
        }
        // A store that keeps nothing would bring the question back at every start.
        tutorial_wanted = apply_first_run(stored, kept);
        if (kept && !stored.settings_kept(reason))
            tell_settings_not_kept(this, reason);
    }
    // Opened once the first-run defaults are stored.
    if (tutorial_wanted)
        showHelp();
}

void velmora::tell_settings_not_kept_later(const QString &reason) {
    // After whatever wrote the setting is done.
    QMetaObject::invokeMethod(
        qApp, [reason] { tell_settings_not_kept(QApplication::activeWindow(), reason); },
        Qt::QueuedConnection);
}

void velmora::tell_settings_not_kept(QWidget *parent, const QString &reason) {
    // Once per run for each fault, however many windows are built or writes fail.
    static QSet<QString> told;
    if (told.contains(reason))
        return;
    told.insert(reason);
    QMessageBox::warning(parent, tr("Settings"),
                         tr("Velmora cannot keep its settings:\n%1\n\nThe options you choose "
                            "now are lost when Velmora closes.")
                             .arg(reason));
}

bool velmora::apply_first_run(options &stored, bool ask) {
    stored.set_last_update_check(QDate::currentDate().toString(Qt::TextDate));
    const auto answer =
        !ask ? QMessageBox::No
             : QMessageBox::information(
                   this, tr("Notice"),
                   tr("It looks like this is the first time you are starting this program. You "
                      "are strongly encouraged to view a short tutorial. Do you want to do it "
                      "now?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Only what the store lacks (or cannot read) is filled in; the user's own choices stay.
    const std::optional<bool> two_way = stored.two_way();
    if (!two_way.value_or(false))
        keep_own_systems_only();
    if (!two_way)
        stored.set_two_way(false);
    for (const units::UnitRow *row : options::units_in_key_order()) {
        if (stored.unit_shown(*row))
            continue;
        if (!options::shown_at_first_run(*row))
            lists_->take_out(row->category, units::unit_name(*row));
        stored.set_unit_shown(*row, options::shown_at_first_run(*row));
    }
    // Last: a first start interrupted before this point starts over with the question.
    stored.set_first_start_done();
    return answer == QMessageBox::Yes;
}

void velmora::apply_later_run(options &stored) {
    if (stored.keep_display())
        display_->restore();
    // The cursor at the newest line, which the display shows when it first appears.
    controls_.display->moveCursor(QTextCursor::End);
    if (!stored.two_way().value_or(true))
        keep_own_systems_only();
    for (const units::UnitRow *row : options::units_in_key_order()) {
        if (!stored.unit_visible(*row))
            lists_->take_out(row->category, units::unit_name(*row));
    }
}

void velmora::choose_remembered_units() {
    const options stored;
    if (const std::optional<int> precision = stored.precision())
        controls_.precision->setValue(*precision);
    for (const PanelWidgets &each : panels_) {
        const units::UnitPair first = units::first_run_units(each.category);
        for (Side side : {Side::English, Side::Metric}) {
            const QString fallback =
                QString::fromUtf8(side == Side::English ? first.english : first.metric);
            QComboBox *box = panel(each.category).unit_box(side);
            // A unit since hidden or deleted leaves the box empty rather than guessing.
            QString &remembered =
                remembered_units_[std::size_t(each.category)][units::side_index(side)];
            remembered = stored.unit(each.category, side, fallback);
            const int index = unit_lists::row_of(box, remembered);
            box->setCurrentIndex(std::max(index, 0));
            // The start of the unit's name, as a unit chosen from the list shows.
            box->lineEdit()->setCursorPosition(0);
        }
    }
    remembering_units_ = true;
}

void velmora::remember_unit(Category category, Side side, const QString &unit) {
    if (!remembering_units_)
        return;
    // Only a unit the panel knows, and only once: a half-typed name is not worth keeping, and
    // typing in a box should not read the store at every key.
    QString &remembered = remembered_units_[std::size_t(category)][units::side_index(side)];
    if (unit != remembered &&
        units::lookup(category, side, units::Role::Source, unit, lists_->custom_units())) {
        remembered = unit;
        options().set_unit(category, side, unit);
    }
}

void velmora::show_unit(Category category, const QString &unit) {
    const units::UnitRow *row = nullptr;
    for (const units::UnitRow *each : units::units_of(category)) {
        if (units::unit_name(*each) == unit)
            row = each;
    }
    if (!row)
        return;
    const Side side = row->home == units::Home::English ? Side::English : Side::Metric;
    QComboBox *box = panel(category).unit_box(side);
    if (unit_lists::row_of(box, unit) < 0) {
        const auto answer = QMessageBox::question(
            this, tr("Visible Units"),
            tr("%1 is hidden in the unit lists. Show it again?").arg(units::shown_name(*row)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
        options().set_unit_shown(*row, true);
        lists_->put_back(*row, options().two_way().value_or(true));
    }
    box->setCurrentIndex(unit_lists::row_of(box, unit));
    box->lineEdit()->setCursorPosition(0);
}

void velmora::keep_own_systems_only() {
    lists_->keep_own_systems();
}

void velmora::clear_all() {
    std::vector<ClearedValue> cleared;
    for (const PanelWidgets &each : panels_) {
        const std::optional<Side> source = model_of(each.category).source();
        if (source && !each.value_field(*source)->text().isEmpty())
            cleared.push_back({each.category, *source, each.value_field(*source)->text()});
    }
    // A click that empties nothing keeps what an earlier one emptied.
    if (!cleared.empty())
        cleared_ = std::move(cleared);
    for (const PanelWidgets &each : panels_) {
        const QSignalBlocker quiet_english(each.english_value);
        const QSignalBlocker quiet_metric(each.metric_value);
        // setText, not clear(): the fields' own undo history goes too, so that Ctrl+Z in any of
        // them brings back every panel, not the one field's text alone.
        each.english_value->setText(QString());
        each.metric_value->setText(QString());
        field_marks::show_reading_problem(each.english_value, QString());
        field_marks::show_reading_problem(each.metric_value, QString());
        field_marks::fit_value_tool_tip(each.english_value);
        field_marks::fit_value_tool_tip(each.metric_value);
        model_of(each.category).clear_values();
    }
    show_in_every_unit();
}

bool velmora::undo_clearing() {
    if (cleared_.empty())
        return false;
    for (const ClearedValue &value : cleared_) {
        QLineEdit *field = panel(value.category).value_field(value.side);
        {
            const QSignalBlocker quiet(field);
            field->setText(value.text);
        }
        field_marks::fit_value_tool_tip(field);
        model_of(value.category).carry_source(value.side, value.text);
        // The same answer as before the click, without its line again.
        std::optional<units::PanelAnswer> answer =
            model_of(value.category).refreshed(panel_options(value.category));
        if (answer)
            answer->line.reset();
        show_answer(value.category, answer);
    }
    cleared_.clear();
    show_in_every_unit();
    return true;
}

bool velmora::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (key->matches(QKeySequence::Undo) && field && !field->isUndoAvailable() &&
            !cleared_.empty()) {
            if (event->type() == QEvent::KeyPress)
                undo_clearing();
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void velmora::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && controls_.pictures.front())
        window_form::show_pictures(this, controls_);
}

void velmora::mousePressEvent(QMouseEvent *event) {
    // Presses on the background, the titles and the pictures reach the window: start afresh.
    clear_all();
    event->accept();
}

std::optional<Category> velmora::panel_holding(const QWidget *widget) const {
    for (const PanelWidgets &each : panels_) {
        for (const QWidget *part : std::initializer_list<const QWidget *>{
                 each.english_value, each.english_box, each.english_copy, each.metric_value,
                 each.metric_box, each.metric_copy}) {
            if (widget && (widget == part || part->isAncestorOf(widget)))
                return each.category;
        }
    }
    return std::nullopt;
}

void velmora::follow_focus(QWidget *now) {
    const std::optional<Category> category = panel_holding(now);
    if (!category || *category == all_units_panel_)
        return;
    all_units_panel_ = *category;
    show_in_every_unit();
}

void velmora::show_all_units() {
    // The panel being worked in: the one with the focus, else the one last used.
    if (const std::optional<Category> focused = panel_holding(focusWidget()))
        all_units_panel_ = *focused;
    // Made when first asked for: starting the program builds none of it.
    if (!all_units_) {
        all_units_ = new all_units_window(this);
        connect(all_units_, &all_units_window::unit_chosen, this, [this](const QString &unit) {
            if (!all_units_->showing_phrase())
                choose_in_other_box(all_units_panel_, unit);
        });
        connect(all_units_, &all_units_window::line_noted, display_, &display_log::note);
        connect(all_units_, &all_units_window::phrase_cleared, this, &velmora::show_in_every_unit);
        all_units_->set_phrase_options([this] { return phrase_options(); });
        // Once open, it follows the focus from panel to panel.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { follow_focus(now); });
    }
    all_units_->show();
    all_units_->raise();
    all_units_->activateWindow();
    show_in_every_unit();
}

units::PhraseOptions velmora::phrase_options() const {
    return {panel_options(Category::Distance), lists_->custom_units(), {}};
}

bool velmora::open_phrase(const QString &phrase) {
    const units::PhraseAnswer answer = units::PhraseReader(phrase_options()).read(phrase);
    // Brought forward as it is, minimized or behind others, whatever the answer.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!answer.answered()) {
        // Told in the window too; the box waits for no answer, so the caller is not held.
        auto *box = new QMessageBox(QMessageBox::Information, tr("Velmora"), answer.message,
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return false;
    }
    const Category category = answer.category;
    // A quantity without a panel, or an ingredient weighed, is answered in All units.
    if (!units::has_panel(category) || !answer.ingredient.isEmpty()) {
        ask_in_all_units(phrase);
        return true;
    }
    // The value's unit in the box of its own system, the unit asked for in the other one.
    Side source = Side::Metric;
    for (const units::UnitRow *row : units::units_of(category)) {
        if (answer.source_unit == QLatin1String(row->name) && row->home == units::Home::English)
            source = Side::English;
    }
    finish_other_entries(category);
    all_units_panel_ = category;
    choose_in_box(category, source, answer.source_unit);
    if (!answer.target_unit.isEmpty())
        choose_in_box(category, units::other_side(source), answer.target_unit);
    QLineEdit *field = panel(category).value_field(source);
    field->setText(answer.value_text);
    model_of(category).finish_entry();
    field->setFocus();
    return true;
}

void velmora::show_convert_text() {
    if (!convert_text_)
        convert_text_ = new convert_text_window(this);
    convert_text_->show();
    convert_text_->raise();
    convert_text_->activateWindow();
}

void velmora::ask_in_all_units(const QString &phrase) {
    show_all_units();
    all_units_->ask(phrase.isNull() ? all_units_->phrase_field()->text() : phrase);
}

void velmora::show_in_every_unit() {
    if (!all_units_ || !all_units_->isVisible() || all_units_->showing_phrase())
        return;
    const Category category = all_units_panel_;
    units::PanelModel &panel_model = model_of(category);
    const std::optional<units::SourceValue> value = panel_model.source_value();
    const QString title = units::shown_title(units::category_row(category));
    // A source box holding no unit says so here too, not an empty table.
    if (const std::optional<Side> source = panel_model.source()) {
        const QComboBox *source_box = panel(category).unit_box(*source);
        if (source_box->property("unit_problem").toBool()) {
            all_units_->show_message(
                tr("%1: %2").arg(title, source_box->property("unit_reason").toString()));
            return;
        }
    }
    if (!value) {
        all_units_->show_message(tr("%1: type a value to see it in every unit.").arg(title));
        return;
    }
    const QString typed = panel(category).value_field(*panel_model.source())->text().trimmed();
    const QString unit = units::shown_name(category, value->unit);
    all_units_->show_answers(value->unit == panel_model.unit(*panel_model.source())
                                 ? tr("%1: %2 %3 in every unit").arg(title, typed, unit)
                                 : tr("%1: %2 in every unit").arg(title, typed),
                             units::answers_in_every_unit(category, *value,
                                                          lists_->visible_units(category),
                                                          panel_options(category)));
}

void velmora::choose_in_other_box(Category category, const QString &unit) {
    const std::optional<Side> source = model_of(category).source();
    if (source)
        choose_in_box(category, units::other_side(*source), unit);
}

void velmora::choose_in_box(Category category, Side side, const QString &unit) {
    QComboBox *box = panel(category).unit_box(side);
    const int index = unit_lists::row_of(box, unit);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(units::shown_name(category, unit));
    box->lineEdit()->setCursorPosition(0);
}

void velmora::show_settings() {
    {
        settings dialog(this);
        connect(&dialog, &settings::stay_on_top_changed, this, [this](bool on_top) {
            if (on_top)
                stay_on_top_as_set();
            else
                stop_staying_on_top();
        });
        connect(&dialog, &settings::unit_chosen, this, &velmora::show_unit);
        connect(&dialog, &settings::custom_units_changed, this, &velmora::reload_custom_units);
        connect(&dialog, &settings::visible_units_changed, this, &velmora::show_visible_units);
        dialog.exec();
    }
    // Feet and inches may have been switched: the answers follow at once.
    const TypingOptions before = typing_options_.last_read();
    typing_options_.forget();
    const TypingOptions &after = typing_options_.current();
    if (after.feet_and_inches != before.feet_and_inches ||
        after.inch_denominator != before.inch_denominator)
        refresh(Category::Distance);
}

void velmora::show_visible_units() {
    const options stored;
    lists_->show_only([&stored](const units::UnitRow &row) { return stored.unit_visible(row); },
                      stored.two_way().value_or(true));
    // A panel whose box lost its unit answers without it; no panel logs a line for this.
    for (const PanelWidgets &each : panels_) {
        const Category category = each.category;
        units::PanelModel &panel_model = model_of(category);
        panel_model.finish_entry();
        for (Side side : {Side::English, Side::Metric}) {
            QComboBox *box = each.unit_box(side);
            const QString unit = unit_in(category, box);
            field_marks::show_unit_problem(box, QString());
            if (unit == panel_model.unit(side))
                continue;
            std::optional<units::PanelAnswer> answer =
                panel_model.unit_changed(side, unit, panel_options(category));
            if (answer) {
                answer->line.reset();
                answer->take_back_line = false;
            }
            show_answer(category, answer);
        }
        panel_model.finish_entry();
    }
    show_in_every_unit();
}

void velmora::stay_on_top_as_set() {
    if (!options().on_top())
        return;
    const QPoint position = pos();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    move(position);
    show();
}

void velmora::stop_staying_on_top() {
    const QPoint position = pos();
    setWindowFlags(Qt::Window);
    move(position);
    show();
}

void velmora::showHelp() {
    // One help window per main window, brought forward when asked for again.
    auto *help = findChild<help_window *>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new help_window(this);
        help->setSource(help_window::page(language::current()));
    }
    help->show();
    help->raise();
    help->activateWindow();
}

updater &velmora::updates() {
    return update_prompt_->updates();
}

void velmora::check_for_updates() {
    update_prompt_->check();
}

void velmora::show_about() {
    const QString text =
        tr("<h2>Velmora %4</h2><p>Copyright &copy; %1</p>"
           "<p>Velmora is a unit converter designed specially for non-technical users.  For more "
           "free programs like this visit %2"
           "<p>If you want to report any bugs or suggest\nimprovements, please contact me at %3")
            .arg(QStringLiteral(VELMORA_COPYRIGHT), QStringLiteral(VELMORA_MAKER_WEB),
                 QStringLiteral(VELMORA_MAKER_CONTACT), QStringLiteral(VELMORA_VERSION));
    QMessageBox::about(this, tr("About Velmora"), text);
}

units::PanelOptions velmora::panel_options(Category category) const {
    units::PanelOptions panel;
    panel.precision = controls_.precision->value();
    if (category == Category::Distance) {
        const TypingOptions &kept = typing_options_.current();
        panel.feet_and_inches = kept.feet_and_inches;
        panel.inch_denominator = kept.feet_and_inches ? kept.inch_denominator : 0;
    }
    panel.custom_units = &lists_->custom_units();
    const QString decimal_point = QLocale().decimalPoint();
    if (decimal_point.size() == 1)
        panel.decimal_mark = decimal_point.front();
    return panel;
}

void velmora::fit_screen_height() {
    const QScreen *shown_on = screen();
    if (!shown_on)
        return;
    const int frame = frameGeometry().height() - height();
    const int over = height() + frame - shown_on->availableGeometry().height();
    QTextEdit *display = controls_.display;
    // The display gives up its height down to one line (it scrolls); what stands below it moves
    // up with it.
    const int most = display->height() - display->fontMetrics().lineSpacing() - 10;
    const int shrink = std::min(over, most);
    if (shrink <= 0)
        return;
    const int display_bottom = display->geometry().bottom();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        if (child->isWindow())
            continue;
        if (place.top() > display_bottom)
            child->move(place.left(), place.top() - shrink);
        else if (place.bottom() >= display_bottom && place.top() >= display->geometry().top())
            child->resize(place.width(), place.height() - shrink); // the display, its button
    }
    setMinimumSize(width(), height() - shrink);
    setMaximumSize(width(), height() - shrink);
}

void velmora::keep_on_screen_as_placed() {
    being_placed_ = true;
    fit_screen_height();
    screen_room::keep_within(this);
    // The frame and the place come from the desktop soon after the window is shown.
    QTimer::singleShot(1000, this, [this] { being_placed_ = false; });
}

void velmora::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    if (being_placed_) {
        fit_screen_height();
        screen_room::keep_within(this);
    }
}

bool velmora::is_known_unit(Category category, const QString &unit) const {
    if (units::unit_named(category, unit))
        return true;
    const std::vector<units::CustomUnit> &custom = lists_->custom_units();
    return std::any_of(custom.begin(), custom.end(), [&](const units::CustomUnit &each) {
        return each.category == category && each.name == unit;
    });
}

bool velmora::bring_back_unit() {
    for (const PanelWidgets &each : panels_) {
        for (Side side : {Side::English, Side::Metric}) {
            QComboBox *box = each.unit_box(side);
            if (!box->hasFocus() && !box->lineEdit()->hasFocus())
                continue;
            const QString last = box->property("last_unit").toString();
            if (!box->property("unit_problem").toBool() || last.isEmpty())
                return false;
            const int index = box->findText(last, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                box->setCurrentIndex(index);
            box->setEditText(last);
            box->lineEdit()->setCursorPosition(0);
            return true;
        }
    }
    return false;
}

QString velmora::unit_in(Category category, const QComboBox *box) const {
    const QString text = box->currentText();
    int index = box->currentIndex();
    // Two items may read the same (a custom unit named like a translated one): the one chosen.
    if (index < 0 || box->itemText(index) != text)
        index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QVariant stored = index >= 0 ? box->itemData(index) : QVariant();
    if (stored.isValid())
        return stored.toString();
    // A symbol, or a name in any letter case; anything else (a custom unit) as it is.
    return units::unit_named(category, text).value_or(text);
}

void velmora::finish_other_entries(Category category) {
    for (units::PanelModel &each : models_) {
        if (each.category() != category)
            each.finish_entry();
    }
}

void velmora::value_changed(Category category, Side side) {
    // Typing starts afresh: what a clearing emptied is no longer brought back.
    cleared_.clear();
    all_units_panel_ = category;
    finish_other_entries(category);
    show_answer(category,
                model_of(category).text_changed(side, panel(category).value_field(side)->text(),
                                                panel_options(category)));
    show_in_every_unit();
}

void velmora::unit_changed(Category category, Side side) {
    all_units_panel_ = category;
    finish_other_entries(category);
    QComboBox *box = panel(category).unit_box(side);
    QString unit = unit_in(category, box);
    // A hidden unit typed by name is refused, not used unseen and remembered unseen; a text that
    // names no unit is marked with its reason, as a value field is.
    const bool hidden = lists_->is_hidden(category, unit);
    const QString typed = box->currentText().trimmed();
    const bool unknown = !hidden && !typed.isEmpty() && !is_known_unit(category, unit);
    field_marks::show_unit_problem(
        box, hidden ? field_marks::hidden_unit_reason(category, unit)
             : unknown
                 ? field_marks::unknown_unit_reason(typed, box->property("last_unit").toString())
                 : QString());
    if (!hidden && !unknown && !typed.isEmpty())
        box->setProperty("last_unit", box->currentText());
    if (hidden || unknown)
        unit.clear();
    remember_unit(category, side, unit);
    show_answer(category, model_of(category).unit_changed(side, unit, panel_options(category)));
    show_in_every_unit();
}

void velmora::refresh(Category category) {
    const std::optional<units::PanelAnswer> answer =
        model_of(category).refreshed(panel_options(category));
    if (category == all_units_panel_)
        show_in_every_unit();
    // Only the panel that logged last says so again; the others just show their new answers.
    if (answer && display_->latest_panel() != category) {
        units::PanelAnswer quiet = *answer;
        quiet.line.reset();
        show_answer(category, quiet);
        return;
    }
    show_answer(category, answer);
}

void velmora::show_unit_name(Category category, QComboBox *box) {
    // A unit typed by its symbol or in another letter case shows its name once typing is done.
    const std::optional<QString> unit = units::unit_named(category, box->currentText());
    if (!unit || box->currentText() == units::shown_name(category, *unit))
        return;
    const int index = unit_lists::row_of(box, *unit);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(units::shown_name(category, *unit));
    box->lineEdit()->setCursorPosition(0);
}

void velmora::show_answer(Category category, const std::optional<units::PanelAnswer> &answer) {
    if (!answer)
        return;
    QLineEdit *field = panel(category).value_field(answer->target);
    field_marks::show_reading_problem(
        panel(category).value_field(units::other_side(answer->target)),
        field_marks::reading_problem(*answer, category));
    field_marks::show_reading_problem(field, QString());
    if (field->text() != answer->text) {
        const QSignalBlocker quiet(field);
        field->setText(answer->text);
        // The start of the number matters more than its last digits.
        field->setCursorPosition(0);
        field_marks::fit_value_tool_tip(field);
    }
    if (answer->take_back_line)
        display_->take_back(category);
    if (!answer->line)
        return;
    display_->log(category, *answer->line, answer->same_entry);
}

void velmora::change_precision() {
    if (remembering_units_)
        options().set_precision(controls_.precision->value());
    for (const PanelWidgets &each : panels_)
        refresh(each.category);
}

void velmora::closeEvent(QCloseEvent *event) {
    if (!options().keep_display() || display_->save())
        event->accept();
    else
        event->ignore();
}
