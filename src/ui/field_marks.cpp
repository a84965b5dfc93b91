#include "field_marks.h"

#include "unit_name_edit.h"
#include "window_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QVariant>

#include <algorithm>
#include <cmath>

QString field_marks::reading_problem(const units::PanelAnswer &answer, units::Category category) {
    if (!answer.unreadable)
        return QString();
    switch (answer.problem) {
    case units::ReadProblem::ambiguous_point:
        return tr("Write %1 or %2").arg(answer.as_grouped, answer.as_decimal);
    case units::ReadProblem::too_long:
        return tr("This text is too long: Velmora reads up to %1 characters.")
            .arg(QLocale().toString(int(units::longest_value_text)));
    case units::ReadProblem::too_large:
        return tr("This number is too large for Velmora to hold.");
    case units::ReadProblem::too_small:
        return tr("This number is too small for Velmora to hold; write 0 for nothing.");
    case units::ReadProblem::none:
        break;
    }
    if (category != units::Category::Distance)
        return tr("Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2 and sums "
                  "like 2+3; feet and inches like 5'6\" in the Distance panel.");
    return tr("Velmora reads numbers, fractions like 3/4, mixed numbers like "
              "1 1/2, feet and inches like 5'6\" and sums like 2+3.");
}

double field_marks::contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor field_marks::error_colour(const QColor &background) {
    // GNOME's reds: the usual one and two darker, then three lighter ones for dark themes.
    const QColor reds[] = {QColor(0xc0, 0x1c, 0x28), QColor(0xa5, 0x1d, 0x2d),
                           QColor(0x8b, 0x0e, 0x1a), QColor(0xff, 0x7b, 0x63),
                           QColor(0xff, 0xa0, 0x90), QColor(0xff, 0xc4, 0xbb)};
    // Dark reds on a light background, light ones on a dark background.
    const int first = background.lightnessF() < 0.5 ? 3 : 0;
    for (int i = first; i < first + 3; ++i) {
        if (contrast(reds[i], background) >= 4.5)
            return reds[i];
    }
    // A background no red reads on (a middle grey): the text colour that reads best.
    const QColor black(Qt::black), white(Qt::white);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

QPalette field_marks::marked_palette(const QWidget *widget, bool marked) {
    // The window's own colours otherwise, as the field had them before it was marked.
    QPalette palette = widget->window()->palette();
    if (marked)
        palette.setColor(QPalette::Text, error_colour(palette.color(QPalette::Base)));
    return palette;
}

void field_marks::show_reading_problem(QLineEdit *field, const QString &problem) {
    if (field->property("reading_problem").toString() == problem)
        return;
    const bool unreadable = !problem.isEmpty();
    field->setProperty("reading_problem", problem);
    field->setProperty("unreadable", unreadable);
    field->setPalette(marked_palette(field, unreadable));
    fit_value_tool_tip(field);
}

QString field_marks::hidden_unit_reason(units::Category category, const QString &unit) {
    return tr("%1 is hidden in the unit lists. Settings, Visible Units shows it again.")
        .arg(units::shown_name(category, unit));
}

QString field_marks::unknown_unit_reason(const QString &typed, const QString &last_unit) {
    const QString reason = tr("Velmora knows no unit \"%1\" here: choose one from the list, or "
                              "type its name or symbol.")
                               .arg(units::with_visible_controls(typed));
    if (last_unit.isEmpty())
        return reason;
    return reason + QLatin1Char(' ') + tr("Escape brings back %1.").arg(last_unit);
}

void field_marks::show_unit_problem(QComboBox *box, const QString &reason) {
    const bool marked = box->property("unit_problem").toBool();
    if (reason.isEmpty() && !marked)
        return;
    box->setProperty("unit_problem", !reason.isEmpty());
    box->setProperty("unit_reason", reason);
    box->lineEdit()->setPalette(marked_palette(box, !reason.isEmpty()));
    fit_unit_tool_tip(box);
}

void field_marks::fit_unit_tool_tip(QComboBox *box) {
    const QString reason = box->property("unit_reason").toString();
    const auto *name = qobject_cast<const unit_name_edit *>(box->lineEdit());
    QString tip = window_form::unit_box_tip();
    if (!reason.isEmpty())
        tip = reason;
    else if (name && name->is_cut())
        tip = box->currentText();
    box->setToolTip(tip);
    // Said apart from the tip, which a screen reader would otherwise read in its place.
    box->setAccessibleDescription(tip);
}

void field_marks::fit_value_tool_tip(QLineEdit *field) {
    const QString problem = field->property("reading_problem").toString();
    if (!problem.isEmpty()) {
        field->setToolTip(problem);
        // A screen reader tells a marked field by its description, which starts with the reason.
        field->setAccessibleDescription(tr("Not a value: %1").arg(problem));
        return;
    }
    const QString text = field->text();
    const int room = field->width() -
                     2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                     field->textMargins().left() - field->textMargins().right() - 4;
    const QString tip =
        field->fontMetrics().horizontalAdvance(text) > room ? text : window_form::value_field_tip();
    field->setToolTip(tip);
    field->setAccessibleDescription(tip);
}
