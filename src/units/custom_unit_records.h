#pragma once

// Custom unit records, as kept in the `new_units` setting: each record is the category word, the
// unit's name, "9", the factor, "9" and the existing unit the factor refers to, written one after
// another with nothing between them. "null" (or no setting) means no records.

#include "catalogue.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace units {

inline constexpr char no_custom_units[] = "null";

// The texts the custom-units dialog offers for the existing unit, per category (as stored).
QStringList custom_base_choices(Category category);
// A stored choice as the unit lists spell it: "Meters^2" is "Meters²".
QString custom_base_label(const QString &choice);

struct CustomRecord {
    CustomUnit unit;
    qsizetype start; // the record's text in the stored value
    qsizetype length;
};

struct CustomRecords {
    std::vector<CustomRecord> records; // every readable record, oldest first
    QString unreadable_rest;           // from the first record that cannot be read on
};

CustomRecords read_custom_records(const QString &stored);
std::vector<CustomUnit> read_custom_units(const QString &stored);

QString custom_record(Category category, const QString &name, const QString &factor,
                      const QString &base_choice);

// The stored value with the record added at the end.
QString with_record(const QString &stored, const QString &record);

// The stored value without the records of that category and name; `removed` counts them.
QString without_unit(const QString &stored, Category category, const QString &name, int &removed);

// The longest factor the dialog takes; records are read with a bound of their own, so that
// reading stays linear in the length of the stored value.
inline constexpr int max_factor_length = 32;

// The factor as typed, when it is a positive finite number ("2", "0.5", "1e9") of at most
// max_factor_length characters: exactly, and as its nearest double.
std::optional<Exact> exact_factor(QStringView text);
std::optional<double> custom_factor(QStringView text);

// The factor a person typed, read as the value fields read (the language's decimal mark,
// fractions; also "1e9"), written as a record keeps it ("0,75" becomes "0.75"). Nothing when it
// is no positive number a record can hold.
std::optional<QString> typed_factor(const QString &text);

} // namespace units
