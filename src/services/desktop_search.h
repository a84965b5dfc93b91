#pragma once

// Answers for the desktop's search (GNOME Shell's overview, KDE's KRunner): the terms typed there,
// read as one phrase, give a few results, each named by an identifier the search hands back to
// ask for its texts or to open it. Nothing is kept between calls: an identifier holds what it
// needs. No D-Bus here: the search program speaks for these answers.

#include "phrase.h"

#include <QString>
#include <QStringList>

#include <optional>

class desktop_search {
  public:
    // At most this many results for a phrase without a unit asked for.
    static constexpr int most_results = 5;

    explicit desktop_search(units::PhraseOptions options);

    struct Result {
        QString id;
        QString answer; // "3.11 Miles"
        QString line;   // "5 Kilometers = 3.11 Miles"
        // The phrase that opens this answer in the window: the one asked, with the result's unit
        // when it named none.
        QString phrase;
        // Read as asked: the phrase named the unit it wanted.
        bool exact = false;
    };

    // The results for the terms joined by blanks: one when they name a unit to answer in, else
    // the value in up to five units of its category, the usual partners first; none for
    // anything the phrase reader cannot answer.
    std::vector<Result> results(const QStringList &terms) const;
    // The result an identifier names, as it reads now; nothing for an unknown one.
    std::optional<Result> result(const QString &id) const;

  private:
    std::vector<Result> results_of_phrase(const QString &phrase) const;

    units::PhraseReader reader_;
};
