#pragma once

#include <QElapsedTimer>
#include <QString>

// The options a keystroke needs.
struct TypingOptions {
    bool feet_and_inches = false;
    int inch_denominator = 0;
};

// The typing options kept between keystrokes, so that typing opens no file: read again only when
// the settings file changed, which is looked at no more than once a second (another program may
// have changed it), or when forgotten (this program changed them).
class kept_typing_options {
  public:
    const TypingOptions &current();
    // As last read, without looking at the file.
    const TypingOptions &last_read() const { return kept_; }
    void forget();

  private:
    TypingOptions kept_;
    QString stamp_;
    QElapsedTimer checked_;
};
