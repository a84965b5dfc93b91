/*
 * Compares the settings file's stamp with the kept one and rereads the options when they differ or
 * no stamp is to be had.
 */
#include "typing_options.h"

#include "options.h"
#include "settings_store.h"

const TypingOptions &kept_typing_options::current() {
    if (stamp_.isNull() || checked_.hasExpired(1000)) {
        checked_.start();
        const QString stamp = settings_store::file_stamp();
        if (stamp != stamp_ || stamp.isEmpty()) {
            const options stored;
            kept_.feet_and_inches = stored.feet_and_inches();
            kept_.inch_denominator = stored.inch_denominator();
            stamp_ = settings_store::file_stamp();
        }
    }
    return kept_;
}

void kept_typing_options::forget() {
    // A null stamp makes the next current() skip the one-second wait and reread the options.
    stamp_ = QString();
}
