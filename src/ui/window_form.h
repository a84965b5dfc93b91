#pragma once

#include "catalogue.h"

#include <QCoreApplication>

#include <array>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;
class My_Spin_Box;

// One panel's widgets: its title, and on each side a value field, a unit box and a copy button.
struct PanelWidgets {
    units::Category category = units::Category::Distance;
    QLabel *title = nullptr;
    QLineEdit *english_value = nullptr;
    QComboBox *english_box = nullptr;
    QPushButton *english_copy = nullptr;
    QLineEdit *metric_value = nullptr;
    QComboBox *metric_box = nullptr;
    QPushButton *metric_copy = nullptr;

    QLineEdit *value_field(units::Side side) const {
        return side == units::Side::English ? english_value : metric_value;
    }
    QComboBox *unit_box(units::Side side) const {
        return side == units::Side::English ? english_box : metric_box;
    }
};

// The six panels in screen order, top to bottom.
using Panels = std::array<PanelWidgets, units::panel_category_count>;

// The window's controls outside the panels.
struct WindowControls {
    QTextEdit *display = nullptr;
    QPushButton *clear_display = nullptr;
    My_Spin_Box *precision = nullptr;
    QPushButton *about = nullptr;
    QPushButton *help = nullptr;
    QPushButton *settings = nullptr;
    QPushButton *quit = nullptr;
    QPushButton *all_units = nullptr;
    QPushButton *convert_text = nullptr;
    QLabel *by_line = nullptr;
    QLabel *precision_caption = nullptr;
    // The two captions, the arrow between them and the globe.
    std::array<QLabel *, 4> pictures{};
};

// The main window's widgets at their fixed places, under the object names they have always had,
// and their texts in the language in use: the window binds them to the panels' models.
class window_form {
    Q_DECLARE_TR_FUNCTIONS(velmora)

  public:
    static void make(QWidget *window, Panels &panels, WindowControls &controls);
    // Every text of the widgets, the accessible names included.
    static void name(QWidget *window, const Panels &panels, const WindowControls &controls);
    // The pictures, the side captions in the language in use.
    static void show_pictures(QWidget *window, const WindowControls &controls);
    // Widens captions and unit boxes that a larger desktop font would cut off.
    static void fit_to_font(const Panels &panels, const WindowControls &controls);
    // Tab goes row by row as the panels stand, then along the bottom.
    static void set_keyboard_order(QWidget *window, const Panels &panels,
                                   const WindowControls &controls);
    // Each copy button with the field it copies.
    static std::vector<std::pair<QPushButton *, QLineEdit *>> copy_buttons(const Panels &panels);
    // The tool tip of a unit box whose name fits.
    static QString unit_box_tip();
    // The tool tip of a value field whose text fits.
    static QString value_field_tip();
};
