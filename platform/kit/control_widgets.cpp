/*
 * Creates the Qt widget that shows a kit control and keeps the two in step. User actions go from
 * Qt to the kit, clicks as posted BM_CLICK messages and typing through typeText. State comes back
 * through syncControlWidget, which copies the control's text, check mark, image and font onto the
 * widget. Text, check marks and fonts are written only when they differ, and the signal choices
 * below keep such writes from returning as user input.
 */
#include "platform/kit/control_widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "platform/kit/core/controls.h"
#include "platform/kit/qt_font.h"
#include "platform/kit/qt_image.h"

namespace kit::qt {

namespace {

QString textOf(Hwnd hwnd) { return QString::fromStdString(windowText(hwnd)); }

QWidget* makeButton(Hwnd hwnd, ControlKind kind, QWidget* client) {
    QAbstractButton* b = nullptr;
    if (kind == ControlKind::CheckBox) b = new QCheckBox(client);
    else if (kind == ControlKind::RadioButton) {
        auto* radio = new QRadioButton(client);
        radio->setAutoExclusive(false);  // the kit keeps the group
        b = radio;
    } else {
        auto* push = new QPushButton(client);
        push->setDefault(kind == ControlKind::DefaultPushButton);
        b = push;
    }
    // The clicked signal is not emitted by setChecked, so syncing a check mark posts no further
    // BM_CLICK.
    QObject::connect(b, &QAbstractButton::clicked, b, [hwnd] { postMessage(hwnd, BM_CLICK); });
    return b;
}

QWidget* makeEdit(Hwnd hwnd, QWidget* client) {
    const std::uint32_t style = windowStyle(hwnd);
    if (style & ES_MULTILINE) {
        auto* e = new QPlainTextEdit(client);
        e->setLineWrapMode(style & ES_AUTOHSCROLL ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        e->setTabChangesFocus(false);
        // textChanged also fires for text set by the program, which is why syncText blocks signals
        // around setPlainText.
        QObject::connect(e, &QPlainTextEdit::textChanged, e,
                         [hwnd, e] { typeText(hwnd, e->toPlainText().toStdString()); });
        return e;
    }
    auto* e = new QLineEdit(client);
    e->setFrame(style & WS_BORDER);
    if (style & ES_NUMBER) {
        // The pattern accepts an empty field as well as digits. The edit is the validator's parent
        // and deletes it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    }
    // textEdited reports only the user's edits, so setText in syncText needs no blocker.
    QObject::connect(e, &QLineEdit::textEdited, e, [hwnd](const QString& t) { typeText(hwnd, t.toStdString()); });
    return e;
}

// A group box as the dialogs were laid out for: the frame runs through the
// middle of the title's line, so the controls placed below the title's top
// sit inside it.
QWidget* makeGroupBox(QWidget* client) {
    auto* g = new QGroupBox(client);
    // Half the line height as top margin puts the border at the title's middle: a 17-pixel font
    // gives 8.
    const int half = g->fontMetrics().height() / 2;
    g->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid #808080; margin-top: %1px; }"
                                    "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
                         .arg(half));
    return g;
}

// Each cast yields null for the other widget types, so only the matching line acts. Skipping equal
// text matters in the edits, where setting it again would move the cursor while the user types.
void syncText(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->text() != text) b->setText(text);
    if (auto* g = qobject_cast<QGroupBox*>(w); g && g->title() != text) g->setTitle(text);
    // A label showing a pixmap is left alone, because setText would remove the picture.
    if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull() && l->text() != text) l->setText(text);
    if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() != text) e->setText(text);
    if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && e->toPlainText() != text) {
        const QSignalBlocker quiet(e);
        e->setPlainText(text);
    }
}

}  // namespace

// Returns null when the handle has no control. Otherwise client becomes the widget's parent and
// owns it.
QWidget* makeControlWidget(Hwnd hwnd, QWidget* client) {
    const Control* c = controlOf(hwnd);
    if (!c) return nullptr;
    QWidget* w = nullptr;
    switch (c->kind()) {
    case ControlKind::Edit: w = makeEdit(hwnd, client); break;
    case ControlKind::GroupBox: w = makeGroupBox(client); break;
    case ControlKind::Label:
    case ControlKind::Picture: w = new QLabel(client); break;
    default: w = makeButton(hwnd, c->kind(), client); break;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A child added to a parent that is already visible stays hidden until shown.
    w->show();
    return w;
}

void syncControlWidget(QWidget* w, Hwnd hwnd) {
    const Control* c = controlOf(hwnd);
    if (!c || !w) return;
    // The widget fills its parent, so it must have one.
    w->setGeometry(w->parentWidget()->rect());
    syncText(w, textOf(hwnd));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Must come before setChecked, which does nothing on a button that is not checkable.
        b->setCheckable(c->kind() == ControlKind::CheckBox || c->kind() == ControlKind::RadioButton);
        if (b->isCheckable() && b->isChecked() != c->checked()) b->setChecked(c->checked());
    }
    // Runs after syncText, so an image replaces any text the label was just given.
    if (auto* l = qobject_cast<QLabel*>(w); l && c->image()) l->setPixmap(QPixmap::fromImage(toQImage(*c->image())));
    if (c->font()) {
        QFont f = toQFont(*c->font());
        f.setStyleStrategy(QFont::PreferDefault);  // controls read better smoothed
        // Compared after the style strategy is set, since that is part of font equality.
        if (w->font() != f) w->setFont(f);
    }
}

}  // namespace kit::qt
