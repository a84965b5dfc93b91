#pragma once

#include "update/updater.h"

#include <QObject>

class QWidget;

// The person's side of the update check: it starts the check, asks whether to download the new
// version, and tells what became of the download. The transfers, files and signature check are
// the updater's.
class update_prompt : public QObject {
    Q_OBJECT

  public:
    // Asks and tells over `window`, which owns the prompt.
    explicit update_prompt(QWidget *window);

    // Where the check connects, whose signatures it trusts, its limits: set here by tests and
    // tools; the shipped program keeps the build's.
    updater &updates() { return updates_; }

    // Starts the check when one is due.
    void check();

  private:
    void show_fetched_version(bool error);
    void reject(updater::Rejection why);

    QWidget *window_;
    updater updates_;
};
