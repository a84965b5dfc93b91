/*
 * Shows one value in many units, fed from two sides: the owner calls show_answers() or
 * show_message() for a panel's value, and the phrase field answers its own text through
 * answer_phrase(), which ends in the same two methods. Both refill the model, and showing_phrase_
 * tells which side the rows came from. Copying and choosing act on the view's current row, and the
 * results leave as signals. The window's place is read in the constructor and stored each time it
 * is hidden.
 */
#include "all_units_window.h"

#include "all_units_model.h"
#include "options.h"
#include "screen_room.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Qt::Window keeps this a window of its own although it has a parent; the parent still deletes it.
// The field, heading, view and model are in turn deleted with this window.
all_units_window::all_units_window(QWidget *main_window)
    : QWidget(main_window, Qt::Window), phrase_(new QLineEdit(this)), heading_(new QLabel(this)),
      view_(new QTableView(this)), model_(new all_units_model(this)) {
    setObjectName(QStringLiteral("all_units_window"));
    setWindowTitle(tr("All units"));
    phrase_->setObjectName(QStringLiteral("all_units_phrase"));
    phrase_->setPlaceholderText(tr("Ask: 3 bar, 1 h in min, 30 mpg in L/100 km"));
    phrase_->setAccessibleName(tr("Ask in a phrase"));
    phrase_->setClearButtonEnabled(true);
    // A change made in code lands here as well as typing, which is how ask() gets its answer. The
    // flag is cleared before the signal, so a slot that reads showing_phrase() already sees false.
    connect(phrase_, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed().isEmpty()) {
            showing_phrase_ = false;
            emit phrase_cleared();
            return;
        }
        answer_phrase(text);
    });
    connect(phrase_, &QLineEdit::returnPressed, this, [this] {
        if (phrase_->text().trimmed().isEmpty())
            return;
        // Read again rather than remembered, so the noted line follows the phrase options as they
        // are when Enter is pressed. A phrase without an answer notes nothing.
        const units::PhraseAnswer answer = answer_phrase(phrase_->text());
        if (answer.answered() && !answer.lines.empty())
            emit line_noted(answer.lines.front().line);
    });
    heading_->setObjectName(QStringLiteral("all_units_heading"));
    heading_->setWordWrap(true);
    heading_->setTextFormat(Qt::PlainText);

    view_->setObjectName(QStringLiteral("all_units_view"));
    view_->setModel(model_);
    view_->setAccessibleName(tr("The value in every unit"));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAlternatingRowColors(true);
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    // Names too long for the column keep both ends, as in the unit boxes; the tip has them whole.
    view_->setTextElideMode(Qt::ElideMiddle);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(all_units_model::unit_column,
                                                    QHeaderView::Stretch);
    view_->horizontalHeader()->setSectionResizeMode(all_units_model::answer_column,
                                                    QHeaderView::ResizeToContents);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *copy = new QAction(tr("&Copy"), view_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &all_units_window::copy_current_row);
    view_->addAction(copy);
    // The view copies a cell's text itself on Ctrl+C; a row is copied with its unit instead.
    view_->installEventFilter(this);
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(view_, &QAbstractItemView::doubleClicked, this, &all_units_window::choose_current_row);
    // Return and the keypad's Enter are different keys. The widget context limits both to the
    // view, so Enter in the phrase field still reaches returnPressed.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *choose = new QShortcut(key, view_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(choose, &QShortcut::activated, this, &all_units_window::choose_current_row);
    }
    auto *close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close_key, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(phrase_);
    layout->addWidget(heading_);
    layout->addWidget(view_);

    // Where it was last time, else beside the main window, on the same screen.
    if (const std::optional<QRect> place = options().all_units_place())
        setGeometry(*place);
    else
        place_beside(main_window);
}

void all_units_window::place_beside(QWidget *main_window) {
    // Beside the main window, never over its panels: on the side with room for a long name and
    // a long answer; where neither side has that room but the screen has, the main window moves
    // over to make it; on a screen too small for both, the wider side, narrowed.
    constexpr int gap = 8;
    const int wanted =
        fontMetrics().horizontalAdvance(QStringLiteral("Kilometers/hour 5000000000000,00")) + 60;
    QRect main = main_window->frameGeometry();
    // Without a screen, a room is made up that leaves exactly the wanted width on either side, so
    // the right side is taken and nothing moves.
    const QRect room = main_window->screen()
                           ? main_window->screen()->availableGeometry()
                           : QRect(main.left() - wanted - gap, main.top(),
                                   main.width() + 2 * (wanted + gap), main.height());
    int right_room = room.right() - main.right() - gap;
    const int left_room = main.left() - room.left() - gap;
    // With 300 wanted, 100 free on the right and 250 on the left, the main window moves 200 to the
    // left and keeps 50 there. The test on the sum ensures that the shift is never more than the
    // left side has.
    if (right_room < wanted && left_room < wanted && right_room + left_room >= wanted) {
        const int shift = wanted - right_room;
        main_window->move(main_window->pos() - QPoint(shift, 0));
        // The rectangle is a copy, so it has to follow the window: the position below is worked
        // out from it.
        main.translate(-shift, 0);
        right_room = wanted;
    }
    // The right side wins a tie. With 300 wanted, 30 on the right and 250 on the left, the window
    // goes left and is 250 wide.
    const bool right = right_room >= wanted || right_room >= left_room;
    const int width = std::clamp(right ? right_room : left_room, 200, wanted);
    resize(width, std::max(main.height() - 40, 300));
    move(right ? main.right() + 1 + gap : main.left() - gap - width, main.top());
    screen_room::keep_within(this);
}

void all_units_window::show_answers(const QString &heading, std::vector<units::UnitAnswer> rows) {
    heading_->setText(heading);
    // Read before set_rows(), since a reset clears the current index. The unit is copied out as
    // well, because the pointer does not outlive the old rows, and a row number could mean another
    // unit in the new ones.
    const QModelIndex current = view_->currentIndex();
    const units::UnitAnswer *before = model_->answer_at(current.row());
    const QString chosen = before ? before->unit : QString();
    model_->set_rows(std::move(rows));
    view_->show();
    // The row chosen before stays chosen while it is there.
    for (int row = 0; row < model_->rowCount() && !chosen.isEmpty(); ++row) {
        if (model_->answer_at(row)->unit == chosen && view_->currentIndex().row() != row)
            view_->setCurrentIndex(model_->index(row, 0));
    }
}

void all_units_window::ask(const QString &phrase) {
    phrase_->setText(phrase);
    phrase_->setFocus();
}

// The flag is set before the phrase is read, so a phrase that gets only a message counts as shown
// too. The options are asked for at each reading, and the defaults serve until a source for them
// is set.
units::PhraseAnswer all_units_window::answer_phrase(const QString &phrase) {
    showing_phrase_ = true;
    const units::PhraseAnswer answer =
        units::PhraseReader(phrase_options_ ? phrase_options_() : units::PhraseOptions())
            .read(phrase);
    if (!answer.answered()) {
        show_message(answer.message);
        return answer;
    }
    const QString title = units::shown_title(units::category_row(answer.category));
    const QString unit = units::shown_name(answer.category, answer.source_unit);
    // The three texts are put in by one call to arg(), so a percent sign and digit within one of
    // them is not taken for a placeholder.
    show_answers(tr("%1: %2 %3").arg(title, answer.value_text, unit),
                 units::phrase_answer_rows(answer));
    return answer;
}

// The rows are emptied, not just hidden, so that copying and choosing find no row. show_answers()
// brings the view back.
void all_units_window::show_message(const QString &message) {
    heading_->setText(message);
    model_->set_rows({});
    view_->hide();
}

bool all_units_window::eventFilter(QObject *watched, QEvent *event) {
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        copy_current_row();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void all_units_window::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Where it was kept, on a smaller screen now, or with its frame known: within the screen.
    QTimer::singleShot(0, this, [this] { screen_room::keep_within(this); });
}

// Closing hides the window too, so this one place covers both. geometry() leaves out the frame, as
// setGeometry() does in the constructor, so the window does not creep from run to run.
void all_units_window::hideEvent(QHideEvent *event) {
    options().set_all_units_place(geometry());
    QWidget::hideEvent(event);
}

// Without a current row the clipboard keeps what it had.
void all_units_window::copy_current_row() {
    if (const units::UnitAnswer *answer = model_->answer_at(view_->currentIndex().row()))
        QGuiApplication::clipboard()->setText(answer->copy_text);
}

void all_units_window::choose_current_row() {
    if (const units::UnitAnswer *answer = model_->answer_at(view_->currentIndex().row()))
        emit unit_chosen(answer->unit);
}
