#include "my_spin_box.h"

#include <QLineEdit>

My_Spin_Box::My_Spin_Box(QWidget *parent) : QSpinBox(parent) {}

void My_Spin_Box::setReadOnly(bool read_only) {
    read_only_ = read_only;
    lineEdit()->setReadOnly(read_only);
}
