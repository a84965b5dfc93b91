#include "field_marks.h"

#include "window_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QVariant>

QString field_marks::reading_problem(const units::PanelAnswer &answer) {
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

QPalette field_marks::marked_palette(const QWidget *widget, bool marked) {
    // The window's own colours otherwise, as the field had them before it was marked.
    QPalette palette = widget->window()->palette();
    if (marked)
        palette.setColor(QPalette::Text, QColor(0xc0, 0x1c, 0x28));
    return palette;
}

void field_marks::show_reading_problem(QLineEdit *field, const QString &problem) {
    if (field->property("reading_problem").toString() == problem)
        return;
    const bool unreadable = !problem.isEmpty();
    field->setProperty("reading_problem", problem);
    field->setProperty("unreadable", unreadable);
    // A screen reader tells a marked field by its description, which starts with the reason.
    field->setAccessibleDescription(unreadable ? tr("Not a value: %1").arg(problem) : QString());
    field->setPalette(marked_palette(field, unreadable));
    fit_value_tool_tip(field);
}

void field_marks::show_hidden_unit(units::Category category, QComboBox *box, const QString &unit) {
    const bool marked = box->property("hidden_unit").toBool();
    if (unit.isEmpty() && !marked)
        return;
    box->setProperty("hidden_unit", !unit.isEmpty());
    if (!unit.isEmpty())
        box->setToolTip(tr("%1 is hidden in the unit lists. Settings, Visible Units shows it "
                           "again.")
                            .arg(units::shown_name(category, unit)));
    box->lineEdit()->setPalette(marked_palette(box, !unit.isEmpty()));
}

void field_marks::fit_value_tool_tip(QLineEdit *field) {
    const QString problem = field->property("reading_problem").toString();
    if (!problem.isEmpty()) {
        field->setToolTip(problem);
        return;
    }
    const QString text = field->text();
    const int room = field->width() -
                     2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                     field->textMargins().left() - field->textMargins().right() - 4;
    field->setToolTip(field->fontMetrics().horizontalAdvance(text) > room
                          ? text
                          : window_form::value_field_tip());
}
