#pragma once

#include <QLineEdit>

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

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    QRect text_area() const;
    void update_tool_tip();
};
