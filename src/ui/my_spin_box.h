#pragma once

#include <QSpinBox>

// A spin box whose number can be stepped with the arrows and arrow keys but not typed.
// Only the text editor is read-only: QSpinBox's own read-only mode would stop stepping too.
class My_Spin_Box : public QSpinBox {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)

  public:
    explicit My_Spin_Box(QWidget *parent = nullptr);

    bool readOnly() const { return read_only_; }
    void setReadOnly(bool read_only);

  private:
    bool read_only_ = true;
};
