#pragma once

#include "text_conversion.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;

// A window beside the main one: a text typed or pasted on the left, the same text on the right
// with each quantity's conversion into the other system added after it and marked, converted as
// it is typed. Copy puts the converted text on the clipboard; Escape closes the window.
class convert_text_window : public QWidget {
    Q_OBJECT

  public:
    explicit convert_text_window(QWidget *main_window);

    QPlainTextEdit *source() const { return source_; }
    QTextEdit *converted() const { return converted_; }
    QPushButton *copy_button() const { return copy_; }
    // How many quantities the shown text converted.
    int conversion_count() const { return count_; }

  signals:
    // The converted text was shown anew.
    void converted_shown();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void show_conversion();

    // A paragraph of the source as last converted, and what it became.
    struct ShownParagraph {
        QString source;
        units::ConvertedText converted;
    };

    units::TextConverter converter_;
    QPlainTextEdit *source_;
    QTextEdit *converted_;
    QLabel *summary_;
    QPushButton *copy_;
    // Typing and pasting come in many steps: the text is converted once they are done.
    QTimer *pending_;
    int count_ = 0;
    // One for each paragraph of the source, as the converted view shows them.
    std::vector<ShownParagraph> shown_;
};
