#include "velmora.h"

#include "all_units_window.h"
#include "build_config.h"
#include "conversion.h"
#include "custom_unit_records.h"
#include "data_folder.h"
#include "dialogs/fit_text.h"
#include "dialogs/help_window.h"
#include "dialogs/placed_widget.h"
#include "dialogs/settings.h"
#include "display_log.h"
#include "image_source_factory.h"
#include "language.h"
#include "my_spin_box.h"
#include "options.h"
#include "settings_store.h"
#include "theme_icon.h"
#include "unit_name_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QWindow>

#include <climits>
#include <map>

using units::Category;
using units::Side;

namespace {

QLineEdit *value_field(QWidget *parent, const char *name, int x, int y, int w) {
    auto *field = placed<QLineEdit>(parent, name, x, y, w, 22);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QPushButton *copy_button(QWidget *parent, const char *name, int x, int y) {
    auto *button = placed<QPushButton>(parent, name, x, y, 30, 30);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFlat(false);
    return button;
}

QComboBox *unit_list(QWidget *parent, const char *name, int x, int y) {
    auto *box = placed<unit_box>(parent, name, x, y, 90, 22);
    box->setEditable(true);
    box->setLineEdit(new unit_name_edit(box));
    box->setInsertPolicy(QComboBox::NoInsert);
    // Qt 6 completes an editable combo box's text inline against its items by default.
    return box;
}

// The picture itself is set once the window's widgets are made (see show_pictures), in the
// language the window speaks.
QLabel *picture(QWidget *parent, const char *name, const char *picture_name, int x, int y, int w,
                int h) {
    auto *label = placed<QLabel>(parent, name, x, y, w, h);
    label->setProperty("picture", QByteArray(picture_name));
    label->setScaledContents(true);
    return label;
}

} // namespace

velmora::velmora(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : velmora(parent, name, flags, nullptr) {}

velmora::velmora(QWidget *parent, const char *name, Qt::WindowFlags flags, const QString *display)
    : QWidget(parent, flags) {
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("velmora"));

    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(600, 600);
    setMaximumSize(600, 600);
    setBaseSize(600, 570);
    setMouseTracking(true);
    for (const units::CategoryRow &row : units::category_table())
        models_.emplace_back(row.category);

    create_widgets();
    set_up_keyboard();
    languageChange();
    fill_unit_lists();
    fit_captions();
    resize(QSize(600, 600).expandedTo(minimumSizeHint()));
    load_custom_units();
    make_connections();
    show_pictures();
    // A setting written anywhere that could not be kept is told once it is written, after
    // whatever wrote it is done.
    settings_store::on_write_failure(&velmora::tell_settings_not_kept_later);
    initialise_from_settings(display);
    choose_remembered_units();
}

void velmora::show_pictures() {
    setWindowIcon(image_source_factory::shown(QStringLiteral("icon1.png")));
    for (QLabel *label : {pixmapLabel1, pixmapLabel2, pixmapLabel3, pixmapLabel4}) {
        const QString name = QString::fromLatin1(label->property("picture").toByteArray());
        // The side captions are words: english_de.png in German, and so on.
        QPixmap picture = image_source_factory::shown(QString(name).replace(
            QLatin1String(".png"), QLatin1Char('_') + language::current() + QLatin1String(".png")));
        label->setPixmap(picture.isNull() ? image_source_factory::shown(name) : picture);
    }
}

velmora *velmora::replacing(velmora *previous) {
    const QString display = previous->display_->text();
    auto *replacement = new velmora(nullptr, nullptr, {}, &display);
    replacement->display_->carry_on_from(*previous->display_);
    replacement->carry_values_from(*previous);
    replacement->setAttribute(Qt::WA_DeleteOnClose);
    return replacement;
}

void velmora::carry_values_from(velmora &previous) {
    precision_spin_box->setValue(previous.precision_spin_box->value());
    for (const Panel &each : panels_) {
        const Category category = each.category;
        units::PanelModel &before = previous.model(category);
        for (Side side : {Side::English, Side::Metric}) {
            QComboBox *box = panel(category).unit_box(side);
            const QString &unit = before.unit(side);
            const int index = box->findData(unit);
            // A unit since hidden leaves its box as the stored options have it.
            if (index >= 0)
                box->setCurrentIndex(index);
            else if (!unit.isEmpty() && !lists_->is_hidden(category, unit))
                box->setEditText(previous.panel(category).unit_box(side)->currentText());
            box->lineEdit()->setCursorPosition(0);
        }
        const std::optional<Side> source = before.source();
        if (!source)
            continue;
        QLineEdit *field = panel(category).value_field(*source);
        {
            const QSignalBlocker quiet(field);
            field->setText(previous.panel(category).value_field(*source)->text());
        }
        fit_value_tool_tip(field);
        model(category).carry_source(*source, field->text());
        // The same answer as before, without a new line.
        std::optional<units::PanelAnswer> answer =
            model(category).refreshed(panel_options(category));
        if (answer)
            answer->line.reset();
        show_answer(category, answer);
    }
}

velmora *velmora::rebuilt() {
    // The new window carries on with the display of this one, in its place.
    velmora *replacement = replacing(this);
    replacement->move(pos());
    replacement->show();
    replacement->display_->show_newest();
    replacement->stay_on_top_as_set();
    // The dialogs open over this window stay over the new one, on top or not.
    for (QDialog *dialog : findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (!dialog->isVisible())
            continue;
        if (dialog->windowHandle() && replacement->windowHandle()) {
            dialog->windowHandle()->setTransientParent(replacement->windowHandle());
            // A window kept on top would cover a dialog that is not. Set on the native window:
            // changing the widget's flags would hide the dialog and end it.
            if (replacement->windowFlags() & Qt::WindowStaysOnTopHint)
                dialog->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
        }
        dialog->raise();
        dialog->activateWindow();
    }
    retire();
    return replacement;
}

void velmora::retire() {
    hide();
    retired_ = true;
    // Still running the settings dialog: go once it has returned.
    if (!running_settings_)
        deleteLater();
}

velmora::~velmora() {
    // The widgets outlive this part of the window: a field losing the focus as they go must
    // no longer reach it.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void velmora::create_widgets() {
    textLabel1_3 = placed<QLabel>(this, "textLabel1_3", 0, 580, 260, 20);
    textLabel1_3->setEnabled(false);
    About_button = placed<QPushButton>(this, "About_button", 10, 550, 80, 23);
    pixmapLabel1 = picture(this, "pixmapLabel1", "english.png", 40, 10, 144, 50);
    precision_spin_box = placed<My_Spin_Box>(this, "precision_spin_box", 122, 422, 60, 20);
    precision_spin_box->setMaximum(8);
    precision_spin_box->setReadOnly(true);
    precision_spin_box->setValue(2);
    Precision_2 = placed<QLabel>(this, "Precision_2", 122, 402, 60, 16);
    pixmapLabel3 = picture(this, "pixmapLabel3", "arrow.png", 240, 30, 140, 13);
    Help_button = placed<QPushButton>(this, "Help_button", 330, 550, 80, 23);
    settings_button = placed<QPushButton>(this, "settings_button", 416, 550, 80, 23);
    pixmapLabel2 = picture(this, "pixmapLabel2", "metric.png", 430, 10, 127, 35);
    Quit_button = placed<QPushButton>(this, "Quit_button", 502, 550, 80, 23);
    all_units_button = placed<QPushButton>(this, "all_units_button", 244, 550, 80, 23);
    text_edit_clear_button = placed<QPushButton>(this, "text_edit_clear_button", 510, 480, 16, 61);
    pixmapLabel4 = picture(this, "pixmapLabel4", "globe.png", 190, 50, 240, 430);
    m_value_for_volume = value_field(this, "m_value_for_volume", 360, 347, 93);
    m_value_for_speed = value_field(this, "m_value_for_speed", 360, 298, 93);
    m_value_for_temperature = value_field(this, "m_value_for_temperature", 360, 249, 93);
    m_value_for_mass = value_field(this, "m_value_for_mass", 360, 200, 93);
    m_value_for_distance = value_field(this, "m_value_for_distance", 359, 153, 93);
    m_value_for_distance->setMouseTracking(true);
    m_value_for_area = value_field(this, "m_value_for_area", 360, 102, 93);
    copy_e_area = copy_button(this, "copy_e_area", 10, 102);
    copy_e_distance = copy_button(this, "copy_e_distance", 10, 153);
    copy_e_mass = copy_button(this, "copy_e_mass", 10, 200);
    copy_e_temperature = copy_button(this, "copy_e_temperature", 10, 249);
    copye_e_speed = copy_button(this, "copye_e_speed", 10, 298);
    copy_e_volume = copy_button(this, "copy_e_volume", 10, 347);
    e_value_for_speed = value_field(this, "e_value_for_speed", 51, 298, 95);
    e_value_for_temperature = value_field(this, "e_value_for_temperature", 50, 249, 95);
    Temperature_2 = placed<QLabel>(this, "Temperature_2", 50, 231, 100, 16);
    Mass_2 = placed<QLabel>(this, "Mass_2", 50, 182, 100, 16);
    e_value_for_mass = value_field(this, "e_value_for_mass", 51, 200, 95);
    e_value_for_distance = value_field(this, "e_value_for_distance", 51, 153, 95);
    e_value_for_distance->setMouseTracking(true);
    e_value_for_distance->setCursorPosition(0);
    Distance_2 = placed<QLabel>(this, "Distance_2", 50, 135, 100, 16);
    e_value_for_area = value_field(this, "e_value_for_area", 50, 102, 95);
    Area_2 = placed<QLabel>(this, "Area_2", 50, 84, 100, 16);
    Velocity_2 = placed<QLabel>(this, "Velocity_2", 50, 280, 100, 16);
    e_value_for_volume = value_field(this, "e_value_for_volume", 50, 347, 95);
    Velocity_2_2 = placed<QLabel>(this, "Velocity_2_2", 50, 329, 100, 16);
    m_area_combo_box = unit_list(this, "m_area_combo_box", 459, 102);
    copy_m_area = copy_button(this, "copy_m_area", 560, 102);
    copy_m_distance = copy_button(this, "copy_m_distance", 560, 152);
    m_mass_combo_box = unit_list(this, "m_mass_combo_box", 459, 200);
    m_mass_combo_box->setMaxVisibleItems(20);
    m_mass_combo_box->setDuplicatesEnabled(false);
    copy_m_mass = copy_button(this, "copy_m_mass", 560, 200);
    m_temperature_combo_box = unit_list(this, "m_temperature_combo_box", 459, 249);
    copy_m_temperature = copy_button(this, "copy_m_temperature", 560, 249);
    m_speed_combo_box = unit_list(this, "m_speed_combo_box", 459, 298);
    copy_m_speed = copy_button(this, "copy_m_speed", 560, 298);
    m_volume_combo_box = unit_list(this, "m_volume_combo_box", 459, 347);
    copy_m_volume = copy_button(this, "copy_m_volume", 560, 347);
    e_volume_combo_box = unit_list(this, "e_volume_combo_box", 150, 347);
    e_speed_combo_box = unit_list(this, "e_speed_combo_box", 152, 298);
    e_temperature_combo_box = unit_list(this, "e_temperature_combo_box", 150, 249);
    e_mass_combo_box = unit_list(this, "e_mass_combo_box", 152, 200);
    e_mass_combo_box->setFocusPolicy(Qt::StrongFocus);
    e_mass_combo_box->setMaxVisibleItems(20);
    e_mass_combo_box->setDuplicatesEnabled(false);
    e_area_combo_box = unit_list(this, "e_area_combo_box", 152, 102);
    e_distance_combo_box = unit_list(this, "e_distance_combo_box", 152, 153);
    m_distance_combo_box = unit_list(this, "m_distance_combo_box", 459, 153);
    text_edit = placed<QTextEdit>(this, "text_edit", 90, 480, 420, 60);
    text_edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    text_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_edit->setLineWrapMode(QTextEdit::WidgetWidth);
    // The display holds plain text only: pasted formatting would not survive the file anyway.
    text_edit->setAcceptRichText(false);
    display_ = new display_log(text_edit, this);

    // The seven fields that have always set their frame explicitly keep Qt's usual frame.
    for (QLineEdit *field :
         {m_value_for_volume, m_value_for_area, e_value_for_speed, e_value_for_temperature,
          e_value_for_mass, e_value_for_area, e_value_for_volume})
        field->setFrame(true);
    panels_ = {{
        {Category::Area, Area_2, e_value_for_area, e_area_combo_box, copy_e_area, m_value_for_area,
         m_area_combo_box, copy_m_area},
        {Category::Distance, Distance_2, e_value_for_distance, e_distance_combo_box,
         copy_e_distance, m_value_for_distance, m_distance_combo_box, copy_m_distance},
        {Category::Mass, Mass_2, e_value_for_mass, e_mass_combo_box, copy_e_mass, m_value_for_mass,
         m_mass_combo_box, copy_m_mass},
        {Category::Temperature, Temperature_2, e_value_for_temperature, e_temperature_combo_box,
         copy_e_temperature, m_value_for_temperature, m_temperature_combo_box, copy_m_temperature},
        {Category::Speed, Velocity_2, e_value_for_speed, e_speed_combo_box, copye_e_speed,
         m_value_for_speed, m_speed_combo_box, copy_m_speed},
        {Category::Volume, Velocity_2_2, e_value_for_volume, e_volume_combo_box, copy_e_volume,
         m_value_for_volume, m_volume_combo_box, copy_m_volume},
    }};
    unit_lists::Boxes boxes{};
    for (const Panel &each : panels_)
        boxes[std::size_t(each.category)] = {each.english_box, each.metric_box};
    lists_.emplace(boxes);

    const QIcon copy_icon = theme_icon::copy();
    for (const auto &[button, field] : copy_buttons()) {
        button->setBackgroundRole(QPalette::Window);
        button->setIcon(copy_icon);
    }
    text_edit_clear_button->setIcon(theme_icon::clear());
    text_edit_clear_button->setIconSize(QSize(12, 12));
}

void velmora::fit_captions() {
    // At the default font everything stands where it always has; a larger desktop font widens
    // a caption into the free space beside it instead of cutting it off.
    for (const Panel &each : panels_)
        fit_text::rightwards(each.title, 360);
    fit_text::rightwards(Precision_2, 360);
    fit_text::rightwards(textLabel1_3, 600);
    fit_text::rightwards(About_button, 320);
    fit_unit_boxes();
    // All units, Help, Settings and Quit stay right-aligned, 6 pixels apart.
    int right = Quit_button->geometry().right() + 1;
    for (QPushButton *button : {Quit_button, settings_button, Help_button, all_units_button}) {
        const int width = std::max(80, fit_text::needed_width(button));
        button->setGeometry(right - width, button->y(), width, button->height());
        right -= width + 6;
    }
}

void velmora::fit_unit_boxes() {
    // Each unit box as wide as its longest name at the font in use, where the panel has room: the
    // English box grows towards the middle, the metric box grows leftwards and its value field
    // moves along into the middle (over the globe); the two sides keep 6 pixels apart. A name
    // still too long is shortened in the middle by the box (unit_name_edit).
    const auto wanted = [](QComboBox *box) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        // The field's own margins and the text's, as the line edit keeps them.
        return widest + box->width() - field.width() + 6;
    };
    // One width for each column, so that the rows stay aligned.
    int english_grows = 0;
    int metric_grows = 0;
    int room = INT_MAX;
    for (const Panel &each : panels_) {
        english_grows =
            std::max(english_grows, wanted(each.english_box) - each.english_box->width());
        metric_grows = std::max(metric_grows, wanted(each.metric_box) - each.metric_box->width());
        room =
            std::min(room, each.metric_value->x() - (each.english_box->geometry().right() + 1) - 6);
    }
    room = std::max(0, room);
    int english = english_grows;
    int metric = metric_grows;
    if (english + metric > room) {
        english = room * english_grows / (english_grows + metric_grows);
        metric = room - english;
    }
    for (const Panel &each : panels_) {
        each.english_box->resize(each.english_box->width() + english, each.english_box->height());
        each.metric_box->setGeometry(each.metric_box->x() - metric, each.metric_box->y(),
                                     each.metric_box->width() + metric, each.metric_box->height());
        each.metric_value->move(each.metric_value->x() - metric, each.metric_value->y());
    }
}

void velmora::set_up_keyboard() {
    // Row by row as the panels stand on screen, left to right, then the precision, the display
    // and the buttons along the bottom. The copy and clear buttons work with the mouse; the
    // keyboard copies with Ctrl+C and clears with Ctrl+A, Delete.
    QList<QWidget *> order;
    for (const Panel &each : panels_)
        order << each.english_value << each.english_box << each.metric_value << each.metric_box;
    order << precision_spin_box << text_edit << About_button << all_units_button << Help_button
          << settings_button << Quit_button;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QPushButton *button : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
        if (!order.contains(button))
            button->setFocusPolicy(Qt::NoFocus);
    }
    // Tab leaves the display instead of typing a tab into it.
    text_edit->setTabChangesFocus(true);

    auto *clear_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(clear_key, &QShortcut::activated, this, [this] {
        // Escape that closes an open list or completion only closes it. The list has closed
        // itself by now, so whether one was open is noted as the key arrives.
        const bool for_popup = escape_for_popup_;
        escape_for_popup_ = false;
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        else if (!for_popup)
            clear_all();
    });
    qApp->installEventFilter(this);
    auto *quit_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit_key, &QShortcut::activated, this, &QWidget::close);
    auto *all_units_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(all_units_key, &QShortcut::activated, this, &velmora::show_all_units);
    auto *help_key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help_key, &QShortcut::activated, this, &velmora::showHelp);
}

void velmora::fill_unit_lists() {
    lists_->fill_with_catalogue();
    for (const Panel &each : panels_) {
        for (QComboBox *box : {each.english_box, each.metric_box})
            box->setToolTip(tr("Type the name of the unit here or choose it from the list."));
    }
}

void velmora::load_custom_units() {
    lists_->show_custom_units(units::read_custom_units(options().custom_unit_records()));
}

void velmora::reload_custom_units() {
    load_custom_units();
    // A unit that changed or went away changes the answers that use it.
    for (const Panel &each : panels_)
        refresh(each.category);
}

void velmora::languageChange() {
    setWindowTitle(tr("Velmora"));
    setToolTip(QString());
    textLabel1_3->setText(
        tr("By %1, %2").arg(QStringLiteral(VELMORA_MAKER_NAME), QStringLiteral(VELMORA_MAKER_WEB)));
    About_button->setText(tr("About"));
    About_button->setToolTip(tr("Display information about the program."));
    Precision_2->setText(tr("Precision"));
    all_units_button->setText(tr("&All units"));
    all_units_button->setToolTip(
        tr("Show the value last typed in every unit of its panel (Ctrl+L)."));
    Help_button->setText(tr("Help"));
    Help_button->setToolTip(tr("Display help."));
    settings_button->setText(tr("Settings"));
    settings_button->setToolTip(tr("Change the options, the visible units and find a unit."));
    Quit_button->setText(tr("Quit"));
    Quit_button->setToolTip(tr("Leave the program."));
    text_edit_clear_button->setText(QString());

    for (const auto &[button, field] : copy_buttons()) {
        field->setText(QString());
        field->setToolTip(tr("Type in a number."));
        button->setText(QString());
        button->setToolTip(tr("Copy the value beside this button."));
    }
    text_edit_clear_button->setToolTip(tr("Clear the display (Ctrl+Z brings it back)."));
    Temperature_2->setText(tr("Temperature"));
    Mass_2->setText(tr("Mass"));
    Distance_2->setText(tr("Distance"));
    Area_2->setText(tr("Area"));
    Velocity_2->setText(tr("Speed"));
    Velocity_2_2->setText(tr("Volume"));
    e_value_for_mass->setWhatsThis(QString());
    e_volume_combo_box->setWhatsThis(QString());

    // What a screen reader says for the controls without a caption of their own.
    for (const units::CategoryRow &row : units::category_table()) {
        const PanelWidgets widgets = panel(row.category);
        const QString title = units::shown_title(row);
        widgets.english_value->setAccessibleName(tr("%1, English value").arg(title));
        widgets.metric_value->setAccessibleName(tr("%1, metric value").arg(title));
        widgets.english_box->setAccessibleName(tr("%1, English unit").arg(title));
        widgets.metric_box->setAccessibleName(tr("%1, metric unit").arg(title));
        // The box's text field is what has the focus while a unit is typed: it says the same,
        // its text (the unit) being its value.
        for (QComboBox *box : {widgets.english_box, widgets.metric_box})
            box->lineEdit()->setAccessibleName(box->accessibleName());
    }
    for (const auto &[button, field] : copy_buttons()) {
        const bool english = field->objectName().startsWith(QLatin1Char('e'));
        const QString title = field->accessibleName().section(QLatin1Char(','), 0, 0);
        button->setAccessibleName(english ? tr("Copy the %1 English value").arg(title)
                                          : tr("Copy the %1 metric value").arg(title));
    }
    text_edit->setAccessibleName(tr("Conversions"));
    text_edit_clear_button->setAccessibleName(tr("Clear the display"));
    precision_spin_box->setAccessibleName(tr("Precision"));
}

void velmora::make_connections() {
    connect(&updates, &updater::version_fetched, this, &velmora::show_fetched_version);
    connect(&updates, &updater::setup_downloaded, this, &velmora::show_downloaded_setup);
    connect(&updates, &updater::rejected, this, &velmora::reject_update);
    connect(About_button, &QPushButton::clicked, this, &velmora::show_about);

    // Every copy button selects its whole field first, so the first click copies the value.
    for (const auto &[button, field] : copy_buttons()) {
        connect(button, &QPushButton::clicked, field, &QLineEdit::selectAll);
        connect(button, &QPushButton::clicked, field, &QLineEdit::copy);
    }

    connect(precision_spin_box, &QSpinBox::valueChanged, this, &velmora::change_precision);
    connect(Quit_button, &QPushButton::clicked, this, &QWidget::close);
    connect(settings_button, &QPushButton::clicked, this, &velmora::show_settings);
    connect(text_edit_clear_button, &QPushButton::clicked, display_, &display_log::empty_all);

    // Each panel answers when the person changes either field or either unit box. The program's
    // own writes into the fields are made with their signals blocked.
    for (const units::CategoryRow &row : units::category_table()) {
        const Category category = row.category;
        const PanelWidgets widgets = panel(category);
        for (Side side : {Side::English, Side::Metric}) {
            QLineEdit *field = widgets.value_field(side);
            connect(field, &QLineEdit::textChanged, this, [this, field, category, side] {
                fit_value_tool_tip(field);
                value_changed(category, side);
            });
            // Enter, or the focus leaving the field, ends the entry: its line stays.
            connect(field, &QLineEdit::editingFinished, this,
                    [this, category] { model(category).finish_entry(); });
            QComboBox *box = widgets.unit_box(side);
            connect(box, &QComboBox::editTextChanged, this, [this, box](const QString &text) {
                // The whole unit in the tool tip when the closed box is too narrow for it.
                const bool cut = box->lineEdit() && box->fontMetrics().horizontalAdvance(text) >
                                                        box->lineEdit()->width() - 4;
                box->setToolTip(cut ? text
                                    : tr("Type the name of the unit here or choose it from the "
                                         "list."));
            });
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
                model(category).finish_entry();
                show_unit_name(category, box);
            });
        }
    }
    connect(Help_button, &QPushButton::clicked, this, &velmora::showHelp);
    connect(all_units_button, &QPushButton::clicked, this, &velmora::show_all_units);
}

std::vector<std::pair<QPushButton *, QLineEdit *>> velmora::copy_buttons() const {
    std::vector<std::pair<QPushButton *, QLineEdit *>> pairs;
    for (const Panel &each : panels_) {
        pairs.emplace_back(each.english_copy, each.english_value);
        pairs.emplace_back(each.metric_copy, each.metric_value);
    }
    return pairs;
}

PanelWidgets velmora::panel(Category category) const {
    for (const Panel &each : panels_) {
        if (each.category == category)
            return {each.english_value, each.english_box,  each.metric_value, each.metric_box,
                    each.title,         each.english_copy, each.metric_copy};
    }
    return {};
}

WindowControls velmora::controls() const {
    return {text_edit,          text_edit_clear_button,
            precision_spin_box, About_button,
            Help_button,        settings_button,
            Quit_button,        all_units_button,
            textLabel1_3,       {pixmapLabel1, pixmapLabel2, pixmapLabel3, pixmapLabel4}};
}

units::PanelModel &velmora::model(Category category) {
    return models_[std::size_t(category)];
}

void velmora::initialise_from_settings(const QString *carried_display) {
    bool tutorial_wanted = false;
    {
        options stored;
        QString reason;
        const bool kept = stored.settings_kept(reason);
        if (!kept)
            tell_settings_not_kept(this, reason);
        if (!stored.first_start()) {
            apply_later_run(stored, carried_display);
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
    for (const units::UnitRow *row : units::units_in_key_order()) {
        if (stored.unit_shown(*row))
            continue;
        if (!row->shown_at_first_run)
            lists_->take_out(row->category, units::unit_name(*row));
        stored.set_unit_shown(*row, row->shown_at_first_run);
    }
    // Last: a first start interrupted before this point starts over with the question.
    stored.set_first_start_done();
    return answer == QMessageBox::Yes;
}

void velmora::apply_later_run(options &stored, const QString *carried_display) {
    if (carried_display)
        text_edit->setPlainText(*carried_display);
    else if (stored.keep_display())
        display_->restore();
    // The cursor at the newest line, which the display shows when it first appears.
    text_edit->moveCursor(QTextCursor::End);
    if (!stored.two_way().value_or(true))
        keep_own_systems_only();
    // A key the store lacks (an administrator's preset, say) counts as its first-run default.
    for (const units::UnitRow *row : units::units_in_key_order()) {
        if (!stored.unit_shown(*row).value_or(row->shown_at_first_run))
            lists_->take_out(row->category, units::unit_name(*row));
    }
}

void velmora::choose_remembered_units() {
    const options stored;
    if (const std::optional<int> precision = stored.precision())
        precision_spin_box->setValue(*precision);
    for (const Panel &each : panels_) {
        const units::UnitPair first = units::first_run_units(each.category);
        for (Side side : {Side::English, Side::Metric}) {
            const QString fallback =
                QString::fromUtf8(side == Side::English ? first.english : first.metric);
            QComboBox *box = panel(each.category).unit_box(side);
            // A unit since hidden or deleted leaves the box empty rather than guessing.
            QString &remembered =
                remembered_units_[std::size_t(each.category)][units::side_index(side)];
            remembered = stored.unit(each.category, side, fallback);
            const int index = box->findData(remembered);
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
    if (box->findData(unit) < 0) {
        const auto answer = QMessageBox::question(
            this, tr("Visible Units"),
            tr("%1 is hidden in the unit lists. Show it again?").arg(units::shown_name(*row)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
        options().set_unit_shown(*row, true);
        lists_->put_back(*row, options().two_way().value_or(true));
    }
    box->setCurrentIndex(box->findData(unit));
    box->lineEdit()->setCursorPosition(0);
}

void velmora::keep_own_systems_only() {
    lists_->keep_own_systems();
}

void velmora::clear_all() {
    for (const Panel &each : panels_) {
        const QSignalBlocker quiet_english(each.english_value);
        const QSignalBlocker quiet_metric(each.metric_value);
        each.english_value->clear();
        each.metric_value->clear();
        show_reading_problem(each.english_value, QString());
        show_reading_problem(each.metric_value, QString());
        fit_value_tool_tip(each.english_value);
        fit_value_tool_tip(each.metric_value);
        model(each.category).clear_values();
    }
    show_in_every_unit();
}

bool velmora::eventFilter(QObject *watched, QEvent *event) {
    // A list's popup closes itself on the Escape that the window's shortcut then also sees, as
    // the key goes on to the popup's parents: noted while the popup is still open, for that
    // one key event.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        const auto timestamp = static_cast<QKeyEvent *>(event)->timestamp();
        if (QApplication::activePopupWidget()) {
            escape_for_popup_ = true;
            escape_event_ = event;
            escape_timestamp_ = timestamp;
        } else if (event != escape_event_ || timestamp != escape_timestamp_) {
            escape_for_popup_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void velmora::mousePressEvent(QMouseEvent *event) {
    // Presses on the background, the titles and the pictures reach the window: start afresh.
    clear_all();
    event->accept();
}

void velmora::show_all_units() {
    // Made when first asked for: starting the program builds none of it.
    if (!all_units_) {
        all_units_ = new all_units_window(this);
        connect(all_units_, &all_units_window::unit_chosen, this,
                [this](const QString &unit) { choose_in_other_box(all_units_panel_, unit); });
    }
    all_units_->show();
    all_units_->raise();
    all_units_->activateWindow();
    show_in_every_unit();
}

void velmora::show_in_every_unit() {
    if (!all_units_ || !all_units_->isVisible())
        return;
    const Category category = all_units_panel_;
    units::PanelModel &panel_model = model(category);
    const std::optional<units::SourceValue> value = panel_model.source_value();
    const QString title = units::shown_title(units::category_row(category));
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
    const std::optional<Side> source = model(category).source();
    if (!source)
        return;
    QComboBox *box = panel(category).unit_box(units::other_side(*source));
    const int index = box->findData(unit);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(units::shown_name(category, unit));
    box->lineEdit()->setCursorPosition(0);
}

void velmora::show_settings() {
    running_settings_ = true;
    {
        settings dialog(this);
        // The window the options act on: Visible Units replaces it with one built afresh.
        velmora *current = this;
        connect(&dialog, &settings::stay_on_top_changed, &dialog, [&current](bool on_top) {
            if (on_top)
                current->stay_on_top_as_set();
            else
                current->stop_staying_on_top();
        });
        connect(&dialog, &settings::unit_chosen, &dialog,
                [&current](Category category, const QString &unit) {
                    current->show_unit(category, unit);
                });
        connect(&dialog, &settings::custom_units_changed, &dialog,
                [&current] { current->reload_custom_units(); });
        connect(&dialog, &settings::visible_units_changed, &dialog,
                [&current] { current = current->rebuilt(); });
        dialog.exec();
    }
    running_settings_ = false;
    // Feet and inches may have been switched: the answers follow at once.
    const TypingOptions before = typing_options_;
    forget_typing_options();
    const TypingOptions &after = typing_options();
    if (!retired_ && (after.feet_and_inches != before.feet_and_inches ||
                      after.inch_denominator != before.inch_denominator))
        refresh(Category::Distance);
    if (retired_)
        deleteLater();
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

void velmora::show_about() {
    QMessageBox::about(
        this, tr("About Velmora"),
        tr("<h2>Velmora %4</h2><p>Copyright &copy; %1</p>"
           "<p>Velmora is a unit converter designed specially for non-technical users.  For more "
           "free programs like this visit %2"
           "<p>If you want to report any bugs or suggest\nimprovements, please contact me at %3")
            .arg(QStringLiteral(VELMORA_COPYRIGHT), QStringLiteral(VELMORA_MAKER_WEB),
                 QStringLiteral(VELMORA_MAKER_CONTACT), QStringLiteral(VELMORA_VERSION)));
}

void velmora::fit_value_tool_tip(QLineEdit *field) {
    const QString problem = field->property("reading_problem").toString();
    if (!problem.isEmpty()) {
        field->setToolTip(problem);
        return;
    }
    const QString text = field->text();
    const int room = field->width() -
                     2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                     field->textMargins().left() - field->textMargins().right() - 4;
    field->setToolTip(
        field->fontMetrics().horizontalAdvance(text) > room ? text : tr("Type in a number."));
}

const velmora::TypingOptions &velmora::typing_options() const {
    // Kept, so that typing opens no file: read again only when the file changed, which is
    // looked at no more than once a second (another program may have changed it).
    if (typing_options_stamp_.isNull() || typing_options_checked_.hasExpired(1000)) {
        typing_options_checked_.start();
        const QString stamp = settings_store::file_stamp();
        if (stamp != typing_options_stamp_ || stamp.isEmpty()) {
            const options stored;
            typing_options_.feet_and_inches = stored.feet_and_inches();
            typing_options_.inch_denominator = stored.inch_denominator();
            typing_options_stamp_ = settings_store::file_stamp();
        }
    }
    return typing_options_;
}

void velmora::forget_typing_options() {
    typing_options_stamp_ = QString();
}

units::PanelOptions velmora::panel_options(Category category) const {
    units::PanelOptions panel;
    panel.precision = precision_spin_box->value();
    if (category == Category::Distance) {
        const TypingOptions &kept = typing_options();
        panel.feet_and_inches = kept.feet_and_inches;
        panel.inch_denominator = kept.feet_and_inches ? kept.inch_denominator : 0;
    }
    panel.custom_units = &lists_->custom_units();
    const QString decimal_point = QLocale().decimalPoint();
    if (decimal_point.size() == 1)
        panel.decimal_mark = decimal_point.front();
    return panel;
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
    all_units_panel_ = category;
    finish_other_entries(category);
    show_answer(category,
                model(category).text_changed(side, panel(category).value_field(side)->text(),
                                             panel_options(category)));
    show_in_every_unit();
}

void velmora::unit_changed(Category category, Side side) {
    all_units_panel_ = category;
    finish_other_entries(category);
    QComboBox *box = panel(category).unit_box(side);
    QString unit = unit_in(category, box);
    // A hidden unit typed by name is refused, not used unseen and remembered unseen.
    const bool hidden = lists_->is_hidden(category, unit);
    show_hidden_unit(category, box, hidden ? unit : QString());
    if (hidden)
        unit.clear();
    remember_unit(category, side, unit);
    show_answer(category, model(category).unit_changed(side, unit, panel_options(category)));
    show_in_every_unit();
}

void velmora::show_hidden_unit(Category category, QComboBox *box, const QString &unit) {
    const bool marked = box->property("hidden_unit").toBool();
    if (unit.isEmpty() && !marked)
        return;
    box->setProperty("hidden_unit", !unit.isEmpty());
    if (!unit.isEmpty())
        box->setToolTip(tr("%1 is hidden in the unit lists. Settings, Visible Units shows it "
                           "again.")
                            .arg(units::shown_name(category, unit)));
    box->lineEdit()->setPalette(marked_palette(!unit.isEmpty()));
}

void velmora::refresh(Category category) {
    const std::optional<units::PanelAnswer> answer =
        model(category).refreshed(panel_options(category));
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
    const int index = box->findData(*unit);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(units::shown_name(category, *unit));
    box->lineEdit()->setCursorPosition(0);
}

QString velmora::reading_problem(const units::PanelAnswer &answer) {
    if (!answer.unreadable)
        return QString();
    switch (answer.problem) {
    case units::ReadProblem::ambiguous_point:
        return tr("Write %1 or %2").arg(answer.as_grouped, answer.as_decimal);
    case units::ReadProblem::too_long:
        return tr("This text is too long: Velmora reads up to %1 characters.")
            .arg(QLocale().toString(int(units::longest_value_text)));
    case units::ReadProblem::none:
        break;
    }
    return tr("Velmora reads numbers, fractions like 3/4, mixed numbers like "
              "1 1/2, feet and inches like 5'6\" and sums like 2+3.");
}

QPalette velmora::marked_palette(bool marked) const {
    QPalette palette = this->palette();
    if (marked)
        palette.setColor(QPalette::Text, QColor(0xc0, 0x1c, 0x28));
    return palette;
}

void velmora::show_reading_problem(QLineEdit *field, const QString &problem) {
    if (field->property("reading_problem").toString() == problem)
        return;
    const bool unreadable = !problem.isEmpty();
    field->setProperty("reading_problem", problem);
    field->setProperty("unreadable", unreadable);
    // A screen reader tells a marked field by its description, which starts with the reason.
    field->setAccessibleDescription(unreadable ? tr("Not a value: %1").arg(problem) : QString());
    field->setPalette(marked_palette(unreadable));
    fit_value_tool_tip(field);
}

void velmora::show_answer(Category category, const std::optional<units::PanelAnswer> &answer) {
    if (!answer)
        return;
    QLineEdit *field = panel(category).value_field(answer->target);
    show_reading_problem(panel(category).value_field(units::other_side(answer->target)),
                         reading_problem(*answer));
    show_reading_problem(field, QString());
    if (field->text() != answer->text) {
        const QSignalBlocker quiet(field);
        field->setText(answer->text);
        // The start of the number matters more than its last digits.
        field->setCursorPosition(0);
        fit_value_tool_tip(field);
    }
    if (answer->take_back_line)
        display_->take_back(category);
    if (!answer->line)
        return;
    display_->log(category, *answer->line, answer->same_entry);
}

void velmora::change_precision() {
    if (remembering_units_)
        options().set_precision(precision_spin_box->value());
    for (const Panel &each : panels_)
        refresh(each.category);
}

void velmora::closeEvent(QCloseEvent *event) {
    if (!options().keep_display() || display_->save())
        event->accept();
    else
        event->ignore();
}
