#include "app/settings_store.h"

settings_store::settings_store()
    : store_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Peltrova"),
             QStringLiteral("velmora")) {
    store_.beginGroup(QStringLiteral("velmora"));
}

settings_store::~settings_store() {
    store_.endGroup();
}

bool settings_store::read_bool(const QString &key, bool fallback) const {
    return store_.value(key, fallback).toBool();
}

QString settings_store::read_text(const QString &key, const QString &fallback) const {
    return store_.value(key, fallback).toString();
}

void settings_store::write_bool(const QString &key, bool value) {
    store_.setValue(key, value);
}

void settings_store::write_text(const QString &key, const QString &value) {
    store_.setValue(key, value);
}
