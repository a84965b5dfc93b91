#pragma once

#include "catalogue.h"
#include "panel_model.h"
#include "phrase.h"
#include "typing_options.h"
#include "unit_lists.h"
#include "window_form.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QCloseEvent;
class QComboBox;
class QMouseEvent;
class all_units_window;
class convert_text_window;
class display_log;
class options;
class update_prompt;
class updater;

// The main window: six category panels, the display, the precision box and the command buttons.
class velmora : public QWidget {
    Q_OBJECT

  public:
    explicit velmora(QWidget *parent = nullptr, const char *name = nullptr,
                     Qt::WindowFlags flags = {});
    ~velmora() override;

    // On a screen shorter than the window and its frame (800 × 600 with a title bar), the
    // display gives up what is missing, down to one line, and the window stays within the
    // screen's available area: now, and as the desktop frames and places it just after it is
    // shown (a person's own moves later are left alone).
    void fit_screen_height();
    void keep_on_screen_as_placed();

    // The widgets, reached through these records.
    PanelWidgets panel(units::Category category) const;
    WindowControls controls() const;

    // The update check's transfers and files, for tests and tools to point elsewhere.
    updater &updates();

    // Takes the stored custom units into the unit lists now, keeping what is typed and chosen.
    void reload_custom_units();
    // The unit lists as the stored options now have them (hidden units, two-way conversion),
    // changed in place: every value, answer and open dialog stays; a box whose unit is hidden
    // now is emptied and only its panel's answer goes.
    void show_visible_units();

    // Called from outside the window: by start-up (the update check, staying on top), by other
    // programs and tests (clearing, help).
  public slots:
    void clear_all();
    void showHelp();
    void check_for_updates();
    // Keeps the window above the others when "Always on Top" is stored; keeps its place.
    void stay_on_top_as_set();
    // Types a phrase's conversion into its panel as a person would ("5 km in mi": Kilometers
    // and Miles chosen, 5 typed), and brings the window forward. False when the phrase gives no
    // answer; nothing changes then.
    bool open_phrase(const QString &phrase);

  protected:
    // Presses on the background, the titles and the pictures start afresh.
    void mousePressEvent(QMouseEvent *event) override;
    // Closing saves the display when it is kept; a save that fails can keep the window open.
    void closeEvent(QCloseEvent *event) override;
    // Undo in a value field with nothing of its own to undo brings back what clearing emptied.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A new palette (the desktop's theme changed) redraws the pictures in its colours.
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

  private slots:
    void show_about();
    void change_precision();
    void show_settings();
    // A window like any other again, in the same place.
    void stop_staying_on_top();
    // Opens (or brings forward) the window with the last value in every unit of its panel.
    void show_all_units();
    // All units opened at its phrase field, holding `phrase` (a null one keeps what it holds).
    void ask_in_all_units(const QString &phrase);
    // Phrases read as the panels read values: their precision, feet and inches, custom units.
    units::PhraseOptions phrase_options() const;
    // Opens (or brings forward) the window that converts a whole text.
    void show_convert_text();
    // Every text of the window in the language in use.
    void languageChange();

  private:
    // Chooses a catalogue unit in its panel, in the box of its own system; a unit hidden in the
    // lists is shown first when the person agrees.
    void show_unit(units::Category category, const QString &unit);
    // Two-way conversion off: each list keeps the units of its own system.
    void keep_own_systems_only();
    void create_widgets();
    void set_up_keyboard();

    // The six panels in screen order, and the controls around them.
    Panels panels_{};
    WindowControls controls_;
    void make_connections();
    void initialise_from_settings();
    // Returns whether the user asked for the tutorial; `ask` false: the defaults alone.
    bool apply_first_run(options &stored, bool ask);
    static void tell_settings_not_kept(QWidget *parent, const QString &reason);
    // The units of each panel in both of its lists, in the order of the language in use.
    void fill_unit_lists();
    static void tell_settings_not_kept_later(const QString &reason);
    void apply_later_run(options &stored);
    // The person changed a field's text or a box's unit; the panel's answer is shown.
    void value_changed(units::Category category, units::Side side);
    void unit_changed(units::Category category, units::Side side);
    // The panel answered again with the current precision, settings and units.
    void refresh(units::Category category);
    void show_answer(units::Category category, const std::optional<units::PanelAnswer> &answer);
    // The untranslated name of the unit a box shows.
    // Whether a unit box's unit (as unit_in() gives it) is one of the panel's units.
    bool is_known_unit(units::Category category, const QString &unit) const;
    // Escape in a unit box marked as holding no unit: its last unit back; false elsewhere.
    bool bring_back_unit();
    QString unit_in(units::Category category, const QComboBox *box) const;
    units::PanelOptions panel_options(units::Category category) const;
    // The options typing needs, kept between keystrokes.
    mutable kept_typing_options typing_options_;
    units::PanelModel &model_of(units::Category category);
    // Every panel but this one has its entry finished.
    void finish_other_entries(units::Category category);
    void show_unit_name(units::Category category, QComboBox *box);
    // Each panel's two units and the precision are kept between runs (language-neutral keys:
    // "distance_english_unit" holds "Miles").
    void choose_remembered_units();
    void remember_unit(units::Category category, units::Side side, const QString &unit);
    bool remembering_units_ = false;
    // The units last stored, per category and side.
    std::array<std::array<QString, 2>, units::panel_category_count> remembered_units_;
    std::vector<units::PanelModel> models_;
    void load_custom_units();
    // The display's lines, scrolling, undo and file.
    display_log *display_ = nullptr;
    // The "All units" window, made when first opened, and the panel it follows.
    all_units_window *all_units_ = nullptr;
    units::Category all_units_panel_ = units::Category::Distance;
    // The panel a widget belongs to, if any.
    std::optional<units::Category> panel_holding(const QWidget *widget) const;
    // The "All units" window shows the panel the focus moved into.
    void follow_focus(QWidget *now);
    // What the last clearing emptied, each panel's typed text and its field, until something
    // is typed again: Ctrl+Z brings it back.
    struct ClearedValue {
        units::Category category;
        units::Side side;
        QString text;
    };
    std::vector<ClearedValue> cleared_;
    // Brings back what the last clearing emptied, without logging its lines again.
    bool undo_clearing();
    // The "Convert text" window, made when first opened.
    convert_text_window *convert_text_ = nullptr;
    void show_in_every_unit();
    void choose_in_other_box(units::Category category, const QString &unit);
    // A unit chosen in one box as a person would: from its list, else typed by its shown name.
    void choose_in_box(units::Category category, units::Side side, const QString &unit);

    // The twelve unit lists: which units each offers, the user's own included.
    std::optional<unit_lists> lists_;
    update_prompt *update_prompt_ = nullptr;
    // While the desktop frames and places the window just after it is shown.
    bool being_placed_ = false;
};
