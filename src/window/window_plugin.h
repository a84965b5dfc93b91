#pragma once

#include "window_module.h"

#include <QObject>

// The window module's root object: the application and its main window.
class window_plugin : public QObject, public window_module {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID velmora_window_module_iid)
    Q_INTERFACES(window_module)

  public:
    int run(int &argc, char **argv, const QString &language_code, bool in_data_folder,
            const QString &open_phrase) override;
};
