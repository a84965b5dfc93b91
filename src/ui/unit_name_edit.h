#pragma once

#include <QLineEdit>

// The text field of a unit box. A unit's name too long for the box shows its start, as any field
// does; when another unit of the box begins the same way, the name is shown elided in the middle
// instead ("Kilo…Stunde", "Kilo…/Min."), so that the two still look different. The tool tip then
// holds the whole name. Typing shows and edits the whole text.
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
