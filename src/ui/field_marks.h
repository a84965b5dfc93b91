#pragma once

#include "catalogue.h"
#include "panel_model.h"

#include <QCoreApplication>
#include <QPalette>

class QComboBox;
class QLineEdit;
class QWidget;

// How the window marks a field or box whose text it cannot use, and what it says about it.
class field_marks {
    Q_DECLARE_TR_FUNCTIONS(velmora)

  public:
    // What the tool tip of a field says when its text is no value; empty when it is one. Feet and
    // inches are offered only where they are read: the Distance panel.
    static QString reading_problem(const units::PanelAnswer &answer, units::Category category);
    // Marks a value field whose text is no value, with the reason as its tool tip; an empty
    // problem unmarks it.
    static void show_reading_problem(QLineEdit *field, const QString &problem);
    // Why a unit box's text is no unit the panel converts with: a hidden unit typed by name, or a
    // text that names no unit (what was typed, and the unit Escape brings back, if any).
    static QString hidden_unit_reason(units::Category category, const QString &unit);
    static QString unknown_unit_reason(const QString &typed, const QString &last_unit);
    // Marks the box as a value field is marked, the reason its tool tip and accessible
    // description; an empty reason takes the mark away.
    static void show_unit_problem(QComboBox *box, const QString &reason);
    // A field's tool tip and accessible description as its state has them: the reason when it
    // is marked, else its whole text when the field is too narrow for it, else what to type.
    static void fit_value_tool_tip(QLineEdit *field);
    // The same for a unit box: why its unit is refused, else its whole unit when the name is
    // shown shortened, else what the box takes.
    static void fit_unit_tool_tip(QComboBox *box);
    // The window's palette, with the error colour for the text of a marked field or box.
    static QPalette marked_palette(const QWidget *widget, bool marked);
    // The error colour for text on `background`: the usual red where it reads well (at least
    // 4.5 : 1), else a lighter or darker red that does, on dark themes too.
    static QColor error_colour(const QColor &background);
    // The contrast ratio of two colours, 1 to 21, as WCAG 2 measures it.
    static double contrast(const QColor &a, const QColor &b);
};
