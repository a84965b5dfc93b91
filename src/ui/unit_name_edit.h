#pragma once

#include <QLineEdit>

class QCompleter;

// The text field of a unit box. A unit's name too long for the box is shown elided in the middle
// ("Kilo…Stunde", "Kilo…/Min.", "Meilen/…unde"), so that names that begin alike, or a name that
// begins with another, still look different; the tool tip then holds the whole name. Typing shows
// and edits the whole text.
class unit_name_edit : public QLineEdit {
    Q_OBJECT
  public:
    explicit unit_name_edit(QWidget *parent = nullptr);

    // The text as the field shows it while it is not being typed in.
    QString shown_text() const;

    // Put in the field before it goes into its box, so that the box makes no completer of its
    // own at start (Qt's completer connects its parts by their names, a cost twelve boxes paid
    // at every start); the field's real completer is made when it is first used.
    static QCompleter *stand_in_completer();

  protected:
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
    void update_tool_tip();
};
