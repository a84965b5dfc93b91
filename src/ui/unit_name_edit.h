#pragma once

#include <QFont>
#include <QLineEdit>

class QCompleter;

// The text field of a unit box. A unit's name too long for the box is shown elided in the middle
// ("Kilo…Stunde", "Kilo…/Min.", "Meilen/…unde"), so that names that begin alike, or a name that
// begins with another, still look different. Typing shows and edits the whole text.
class unit_name_edit : public QLineEdit {
    Q_OBJECT
  public:
    explicit unit_name_edit(QWidget *parent = nullptr);

    // The text as the field shows it while it is not being typed in; worked out once for each
    // text, width, font and list of the box.
    QString shown_text() const;
    // Whether the field shows its text shortened.
    bool is_cut() const { return shown_text() != text(); }

    // Put in the field before it goes into its box, so that the box makes no completer of its
    // own at start (Qt's completer connects its parts by their names, a cost twelve boxes paid
    // at every start); the field's real completer is made when it is first used.
    static QCompleter *stand_in_completer();

  signals:
    // The text became shortened, or whole again (typed, resized, another font).
    void cut_changed(bool cut);

  protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

  private:
    // The box's items complete what is typed, inline and in any letter case, as Qt's editable
    // combo box does by default.
    void complete_from_the_box();
    QRect text_area() const;
    // The shortest change to the text that fits `room` and reads as no other unit of the box.
    QString elided(int room) const;
    // Says when the shortened state changed.
    void check_cut();

    struct Shown {
        QString text;
        int room = 0;
        QFont font;
        int items = 0;
        QString shown;
    };
    mutable Shown shown_;
    mutable bool shown_known_ = false;
    bool cut_ = false;
};
