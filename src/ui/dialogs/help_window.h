#pragma once

#include <QTextBrowser>
#include <QUrl>

// The help page, inside the program: the page of the language in use (or the English one),
// compiled in, with its links followed in place. Links to the web go to the desktop's browser.
class help_window : public QTextBrowser {
    Q_OBJECT

  public:
    explicit help_window(QWidget *parent = nullptr);

    // The page for a language code ("de", "fr", "es"; anything else: English).
    static QUrl page(const QString &language);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};
