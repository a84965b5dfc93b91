#pragma once

#include "search_module.h"

#include <QObject>

// The search module's root object: the application, its bus names and its two search objects.
class search_plugin : public QObject, public search_module {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID velmora_search_module_iid)
    Q_INTERFACES(search_module)

  public:
    int run(int &argc, char **argv) override;
};
