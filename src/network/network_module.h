/*
 * Declares the Qt plugin that starts one HTTP request for each call of get and gives the caller
 * ownership of the fetch.
 */
#pragma once

#include "http_backend.h"

#include <QObject>

class QNetworkAccessManager;

// The network module's root object: HTTP transfers through Qt Network.
class network_module : public QObject, public http_backend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID velmora_http_backend_iid)
    Q_INTERFACES(http_backend)

  public:
    std::unique_ptr<http_fetch> get(const QString &host, quint16 port, const QString &path,
                                    int stall_timeout_ms, qint64 read_buffer_bytes,
                                    http_fetch_events events) override;

  private:
    // Created by the first get, then reused; this object owns it.
    QNetworkAccessManager *manager_ = nullptr;
};
