#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <optional>

// One opening of the program's settings, for one operation. Nothing is cached between openings,
// so every reader sees what the last writer left, also within this process.
//
// Reads and writes go to the user's own store; a system-wide store (under /etc/xdg on Linux) is
// consulted read-only for keys the user's store lacks.
class settings_store {
  public:
    settings_store();
    ~settings_store();
    settings_store(const settings_store &) = delete;
    settings_store &operator=(const settings_store &) = delete;

    bool read_bool(const QString &key, bool fallback) const;
    // Whether the store has the key at all, whatever its value.
    bool has(const QString &key) const;
    // The key's boolean, or nothing when the key is missing or its value is no boolean.
    std::optional<bool> stored_bool(const QString &key) const;
    QString read_text(const QString &key, const QString &fallback) const;
    void write_bool(const QString &key, bool value);
    void write_text(const QString &key, const QString &value);

    // Changes one text under a lock beside the file, reading what another program may have
    // written just before and checking the write after, so that two programs changing the key
    // at once both keep their change. `change` gets the current text and gives the new one, or
    // nothing to leave it. False when the change could not be kept; `reason` then says why.
    bool update_text(const QString &key, const QString &fallback,
                     const std::function<std::optional<QString>(const QString &)> &change,
                     QString &reason);

    // Whether what is written can be kept: the file can be read and written, and nothing failed
    // so far (after writing everything out now). Otherwise `reason` names the file and the fault.
    bool can_keep(QString &reason);

    // The version of the user's file as the file system tells it (size and time of the last
    // change), without reading it: what a reader that keeps options checks before reading again.
    // Empty before any store was opened in this process.
    static QString file_stamp();

    // Writes what this process's stores were given and the file does not hold yet now, as a
    // store closing does (the event loop calls it soon after a write).
    static void write_pending_now();

    // Called with the reason (the file named) when what was written could not be kept; the
    // interface tells the user.
    static void on_write_failure(std::function<void(const QString &reason)> report);

  private:
    // Names the file and why it cannot be kept.
    QString failure_reason(const QString &system_reason) const;
    // Reads the file, applies `change` to what it holds and writes it back, all under the lock
    // beside the file, so that a change another program made meanwhile is never written over.
    // `change` gives false to leave the file as it is.
    bool edit_file(const std::function<bool(QSettings::SettingsMap &)> &change, QString &reason);
    // Writes what this process's stores were given and the file does not hold yet.
    bool write_pending(QString &reason);

    QSettings store_;
    // Why the user's file cannot be read; such a file is never written over.
    QString unreadable_;
    bool written_ = false;
};
