#include "window_form.h"

#include "build_config.h"
#include "dialogs/fit_text.h"
#include "dialogs/placed_widget.h"
#include "image_source_factory.h"
#include "language.h"
#include "my_spin_box.h"
#include "theme_icon.h"
#include "unit_lists.h"
#include "unit_name_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>

#include <climits>

using units::Category;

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
    // Made editable by its own field: setEditable() first would make and drop a field and a
    // completer of its own for each of the twelve boxes. The field completes inline against the
    // box's items once it is first used (unit_name_edit).
    auto *field = new unit_name_edit(box);
    field->setCompleter(unit_name_edit::stand_in_completer());
    box->setLineEdit(field);
    box->setInsertPolicy(QComboBox::NoInsert);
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

// The picture's shape, every pixel in `colour` with the picture's own opacity.
QPixmap in_colour(const QPixmap &shape, const QColor &colour) {
    QImage painted = shape.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&painted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(painted.rect(), colour);
    painter.end();
    return QPixmap::fromImage(painted);
}

void fit_unit_boxes(const Panels &panels) {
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
    for (const PanelWidgets &each : panels) {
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
    for (const PanelWidgets &each : panels) {
        each.english_box->resize(each.english_box->width() + english, each.english_box->height());
        each.metric_box->setGeometry(each.metric_box->x() - metric, each.metric_box->y(),
                                     each.metric_box->width() + metric, each.metric_box->height());
        each.metric_value->move(each.metric_value->x() - metric, each.metric_value->y());
    }
}

} // namespace

void window_form::make(QWidget *window, Panels &panels, WindowControls &controls) {
    auto *textLabel1_3 = placed<QLabel>(window, "textLabel1_3", 0, 580, 260, 20);
    textLabel1_3->setEnabled(false);
    auto *About_button = placed<QPushButton>(window, "About_button", 10, 550, 80, 23);
    auto *pixmapLabel1 = picture(window, "pixmapLabel1", "english.png", 40, 10, 144, 50);
    auto *precision_spin_box = placed<My_Spin_Box>(window, "precision_spin_box", 122, 422, 60, 20);
    precision_spin_box->setMaximum(8);
    precision_spin_box->setReadOnly(true);
    precision_spin_box->setValue(2);
    auto *Precision_2 = placed<QLabel>(window, "Precision_2", 122, 402, 60, 16);
    auto *pixmapLabel3 = picture(window, "pixmapLabel3", "arrow.png", 240, 30, 140, 13);
    pixmapLabel3->setProperty("shape", true);
    auto *Help_button = placed<QPushButton>(window, "Help_button", 330, 550, 80, 23);
    auto *settings_button = placed<QPushButton>(window, "settings_button", 416, 550, 80, 23);
    auto *pixmapLabel2 = picture(window, "pixmapLabel2", "metric.png", 430, 10, 127, 35);
    auto *Quit_button = placed<QPushButton>(window, "Quit_button", 502, 550, 80, 23);
    auto *all_units_button = placed<QPushButton>(window, "all_units_button", 244, 550, 80, 23);
    auto *convert_text_button =
        placed<QPushButton>(window, "convert_text_button", 480, 430, 110, 26);
    auto *text_edit_clear_button =
        placed<QPushButton>(window, "text_edit_clear_button", 510, 480, 16, 61);
    auto *pixmapLabel4 = picture(window, "pixmapLabel4", "globe.png", 190, 50, 240, 430);
    auto *m_value_for_volume = value_field(window, "m_value_for_volume", 360, 347, 93);
    auto *m_value_for_speed = value_field(window, "m_value_for_speed", 360, 298, 93);
    auto *m_value_for_temperature = value_field(window, "m_value_for_temperature", 360, 249, 93);
    auto *m_value_for_mass = value_field(window, "m_value_for_mass", 360, 200, 93);
    auto *m_value_for_distance = value_field(window, "m_value_for_distance", 359, 153, 93);
    m_value_for_distance->setMouseTracking(true);
    auto *m_value_for_area = value_field(window, "m_value_for_area", 360, 102, 93);
    auto *copy_e_area = copy_button(window, "copy_e_area", 10, 102);
    auto *copy_e_distance = copy_button(window, "copy_e_distance", 10, 153);
    auto *copy_e_mass = copy_button(window, "copy_e_mass", 10, 200);
    auto *copy_e_temperature = copy_button(window, "copy_e_temperature", 10, 249);
    auto *copye_e_speed = copy_button(window, "copye_e_speed", 10, 298);
    auto *copy_e_volume = copy_button(window, "copy_e_volume", 10, 347);
    auto *e_value_for_speed = value_field(window, "e_value_for_speed", 51, 298, 95);
    auto *e_value_for_temperature = value_field(window, "e_value_for_temperature", 50, 249, 95);
    auto *Temperature_2 = placed<QLabel>(window, "Temperature_2", 50, 231, 100, 16);
    auto *Mass_2 = placed<QLabel>(window, "Mass_2", 50, 182, 100, 16);
    auto *e_value_for_mass = value_field(window, "e_value_for_mass", 51, 200, 95);
    auto *e_value_for_distance = value_field(window, "e_value_for_distance", 51, 153, 95);
    e_value_for_distance->setMouseTracking(true);
    e_value_for_distance->setCursorPosition(0);
    auto *Distance_2 = placed<QLabel>(window, "Distance_2", 50, 135, 100, 16);
    auto *e_value_for_area = value_field(window, "e_value_for_area", 50, 102, 95);
    auto *Area_2 = placed<QLabel>(window, "Area_2", 50, 84, 100, 16);
    auto *Velocity_2 = placed<QLabel>(window, "Velocity_2", 50, 280, 100, 16);
    auto *e_value_for_volume = value_field(window, "e_value_for_volume", 50, 347, 95);
    auto *Velocity_2_2 = placed<QLabel>(window, "Velocity_2_2", 50, 329, 100, 16);
    auto *m_area_combo_box = unit_list(window, "m_area_combo_box", 459, 102);
    auto *copy_m_area = copy_button(window, "copy_m_area", 560, 102);
    auto *copy_m_distance = copy_button(window, "copy_m_distance", 560, 152);
    auto *m_mass_combo_box = unit_list(window, "m_mass_combo_box", 459, 200);
    m_mass_combo_box->setMaxVisibleItems(20);
    m_mass_combo_box->setDuplicatesEnabled(false);
    auto *copy_m_mass = copy_button(window, "copy_m_mass", 560, 200);
    auto *m_temperature_combo_box = unit_list(window, "m_temperature_combo_box", 459, 249);
    auto *copy_m_temperature = copy_button(window, "copy_m_temperature", 560, 249);
    auto *m_speed_combo_box = unit_list(window, "m_speed_combo_box", 459, 298);
    auto *copy_m_speed = copy_button(window, "copy_m_speed", 560, 298);
    auto *m_volume_combo_box = unit_list(window, "m_volume_combo_box", 459, 347);
    auto *copy_m_volume = copy_button(window, "copy_m_volume", 560, 347);
    auto *e_volume_combo_box = unit_list(window, "e_volume_combo_box", 150, 347);
    auto *e_speed_combo_box = unit_list(window, "e_speed_combo_box", 152, 298);
    auto *e_temperature_combo_box = unit_list(window, "e_temperature_combo_box", 150, 249);
    auto *e_mass_combo_box = unit_list(window, "e_mass_combo_box", 152, 200);
    e_mass_combo_box->setFocusPolicy(Qt::StrongFocus);
    e_mass_combo_box->setMaxVisibleItems(20);
    e_mass_combo_box->setDuplicatesEnabled(false);
    auto *e_area_combo_box = unit_list(window, "e_area_combo_box", 152, 102);
    auto *e_distance_combo_box = unit_list(window, "e_distance_combo_box", 152, 153);
    auto *m_distance_combo_box = unit_list(window, "m_distance_combo_box", 459, 153);
    auto *text_edit = placed<QTextEdit>(window, "text_edit", 90, 480, 420, 60);
    text_edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    text_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_edit->setLineWrapMode(QTextEdit::WidgetWidth);
    // The display holds plain text only: pasted formatting would not survive the file anyway.
    text_edit->setAcceptRichText(false);

    // The seven fields that have always set their frame explicitly keep Qt's usual frame.
    for (QLineEdit *field :
         {m_value_for_volume, m_value_for_area, e_value_for_speed, e_value_for_temperature,
          e_value_for_mass, e_value_for_area, e_value_for_volume})
        field->setFrame(true);
    panels = {{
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
    controls = {text_edit,           text_edit_clear_button,
                precision_spin_box,  About_button,
                Help_button,         settings_button,
                Quit_button,         all_units_button,
                convert_text_button, textLabel1_3,
                Precision_2,         {pixmapLabel1, pixmapLabel2, pixmapLabel3, pixmapLabel4}};

    const QIcon copy_icon = theme_icon::copy();
    for (const auto &[button, field] : copy_buttons(panels)) {
        button->setBackgroundRole(QPalette::Window);
        button->setIcon(copy_icon);
    }
    text_edit_clear_button->setIcon(theme_icon::clear());
    text_edit_clear_button->setIconSize(QSize(12, 12));
}

void window_form::name(QWidget *window, const Panels &panels, const WindowControls &controls) {
    window->setWindowTitle(tr("Velmora"));
    window->setToolTip(QString());
    controls.by_line->setText(
        tr("By %1, %2").arg(QStringLiteral(VELMORA_MAKER_NAME), QStringLiteral(VELMORA_MAKER_WEB)));
    controls.about->setText(tr("About"));
    controls.about->setToolTip(tr("Display information about the program."));
    controls.precision_caption->setText(tr("Precision"));
    controls.all_units->setText(tr("&All units"));
    controls.all_units->setToolTip(
        tr("Show the value last typed in every unit of its panel (Ctrl+L)."));
    controls.convert_text->setText(tr("Convert &text"));
    controls.convert_text->setToolTip(
        tr("Convert every quantity in a text you type or paste, such as a recipe (Ctrl+T)."));
    controls.help->setText(tr("Help"));
    controls.help->setToolTip(tr("Display help."));
    controls.settings->setText(tr("Settings"));
    controls.settings->setToolTip(tr("Change the options, the visible units and find a unit."));
    controls.quit->setText(tr("Quit"));
    controls.quit->setToolTip(tr("Leave the program."));
    controls.clear_display->setText(QString());

    for (const auto &[button, field] : copy_buttons(panels)) {
        field->setText(QString());
        field->setToolTip(tr("Type in a number."));
        button->setText(QString());
        button->setToolTip(tr("Copy the value beside this button."));
    }
    controls.clear_display->setToolTip(tr("Clear the display (Ctrl+Z brings it back)."));

    // What a screen reader says for the controls without a caption of their own.
    for (const PanelWidgets &widgets : panels) {
        const QString title = units::shown_title(units::category_row(widgets.category));
        widgets.title->setText(title);
        widgets.english_value->setAccessibleName(tr("%1, English value").arg(title));
        widgets.metric_value->setAccessibleName(tr("%1, metric value").arg(title));
        widgets.english_box->setAccessibleName(tr("%1, English unit").arg(title));
        widgets.metric_box->setAccessibleName(tr("%1, metric unit").arg(title));
        // The box's text field is what has the focus while a unit is typed: it says the same,
        // its text (the unit) being its value.
        for (QComboBox *box : {widgets.english_box, widgets.metric_box})
            box->lineEdit()->setAccessibleName(box->accessibleName());
    }
    for (const auto &[button, field] : copy_buttons(panels)) {
        const bool english = field->objectName().startsWith(QLatin1Char('e'));
        const QString title = field->accessibleName().section(QLatin1Char(','), 0, 0);
        button->setAccessibleName(english ? tr("Copy the %1 English value").arg(title)
                                          : tr("Copy the %1 metric value").arg(title));
    }
    controls.display->setAccessibleName(tr("Conversions"));
    controls.clear_display->setAccessibleName(tr("Clear the display"));
    controls.precision->setAccessibleName(tr("Precision"));
}

void window_form::fit_to_font(const Panels &panels, const WindowControls &controls) {
    // At the default font everything stands where it always has; a larger desktop font widens
    // a caption into the free space beside it instead of cutting it off.
    // Taller where the font needs it, from its ascent and descent. The rows stand at fixed
    // places: a row's fields and boxes grow downwards first, as far as the next row's title, and
    // that title grows upwards into what is left; a title still too low for its font keeps the
    // foot of its letters, losing the blank top of its line.
    for (std::size_t row = 0; row < panels.size(); ++row) {
        const PanelWidgets &each = panels[row];
        const int floor = row + 1 < panels.size() ? panels[row + 1].title->y() - 1 : INT_MAX;
        int bottom = 0;
        for (QWidget *field :
             {static_cast<QWidget *>(each.english_value), static_cast<QWidget *>(each.metric_value),
              static_cast<QWidget *>(each.english_box), static_cast<QWidget *>(each.metric_box)}) {
            fit_text::taller(field, std::min(fit_text::needed_height(field), floor - field->y()),
                             fit_text::Grow::down);
            bottom = std::max(bottom, field->geometry().bottom());
        }
        if (row + 1 < panels.size()) {
            QLabel *next = panels[row + 1].title;
            const int room = next->geometry().bottom() - bottom;
            fit_text::taller(next, std::min(fit_text::needed_height(next), room),
                             fit_text::Grow::up);
            if (next->height() < fit_text::needed_height(next))
                next->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
    }
    fit_text::taller(panels.front().title, fit_text::needed_height(panels.front().title),
                     fit_text::Grow::up);
    fit_text::taller(controls.precision_caption,
                     fit_text::needed_height(controls.precision_caption), fit_text::Grow::up);
    fit_text::taller(controls.precision, fit_text::needed_height(controls.precision),
                     fit_text::Grow::down);
    fit_text::taller(controls.by_line, fit_text::needed_height(controls.by_line),
                     fit_text::Grow::up);
    for (QPushButton *button : {controls.about, controls.all_units, controls.help,
                                controls.settings, controls.quit, controls.convert_text})
        fit_text::taller(button, fit_text::needed_height(button), fit_text::Grow::up);
    for (const PanelWidgets &each : panels)
        fit_text::rightwards(each.title, 360);
    fit_text::rightwards(controls.precision_caption, 360);
    fit_text::rightwards(controls.by_line, 600);
    fit_unit_boxes(panels);
    // All units, Help, Settings and Quit stay right-aligned, 6 pixels apart.
    int right = controls.quit->geometry().right() + 1;
    for (QPushButton *button :
         {controls.quit, controls.settings, controls.help, controls.all_units}) {
        const int width = std::max(80, fit_text::needed_width(button));
        button->setGeometry(right - width, button->y(), width, button->height());
        right -= width + 6;
    }
    // Convert text keeps its right edge under the metric fields, growing leftwards.
    const QRect convert = controls.convert_text->geometry();
    const int convert_width =
        std::max(convert.width(), fit_text::needed_width(controls.convert_text));
    controls.convert_text->setGeometry(convert.right() + 1 - convert_width, convert.y(),
                                       convert_width, convert.height());
    fit_text::rightwards(controls.about, right);
}

void window_form::set_keyboard_order(QWidget *window, const Panels &panels,
                                     const WindowControls &controls) {
    // Row by row as the panels stand on screen, left to right, then the precision, the display
    // and the buttons along the bottom. The copy and clear buttons work with the mouse; the
    // keyboard copies with Ctrl+C and clears with Ctrl+A, Delete.
    QList<QWidget *> order;
    for (const PanelWidgets &each : panels)
        order << each.english_value << each.english_box << each.metric_value << each.metric_box;
    order << controls.precision << controls.convert_text << controls.display << controls.about
          << controls.all_units << controls.help << controls.settings << controls.quit;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (QPushButton *button : window->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
        if (!order.contains(button))
            button->setFocusPolicy(Qt::NoFocus);
    }
    // Tab leaves the display instead of typing a tab into it.
    controls.display->setTabChangesFocus(true);
}

void window_form::show_pictures(QWidget *window, const WindowControls &controls) {
    window->setWindowIcon(image_source_factory::shown(QStringLiteral("icon1.png")));
    for (QLabel *label : controls.pictures) {
        const QString name = QString::fromLatin1(label->property("picture").toByteArray());
        // The side captions are words: english_de.png in German, and so on.
        QPixmap picture = image_source_factory::shown(QString(name).replace(
            QLatin1String(".png"), QLatin1Char('_') + language::current() + QLatin1String(".png")));
        if (picture.isNull())
            picture = image_source_factory::shown(name);
        // The double arrow is a black shape: drawn in the window's text colour, it stays in
        // sight on a dark desktop as the captions do.
        const QColor ink = window->palette().color(QPalette::WindowText);
        if (label->property("shape").toBool() && ink != QColor(Qt::black))
            picture = in_colour(picture, ink);
        label->setPixmap(picture);
    }
}

std::vector<std::pair<QPushButton *, QLineEdit *>> window_form::copy_buttons(const Panels &panels) {
    std::vector<std::pair<QPushButton *, QLineEdit *>> pairs;
    for (const PanelWidgets &each : panels) {
        pairs.emplace_back(each.english_copy, each.english_value);
        pairs.emplace_back(each.metric_copy, each.metric_value);
    }
    return pairs;
}

QString window_form::unit_box_tip() {
    return tr("Type the name of the unit here or choose it from the list.");
}

QString window_form::value_field_tip() {
    return tr("Type in a number.");
}
