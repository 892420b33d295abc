#include "textbox.h"

#include "controls/password_field.h"
#include "forms/units.h"
#include "values/error.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextBlock>
#include <QTextCursor>

namespace rt {

namespace {
// Draws each character of a masked box as the box's PasswordChar, shown at once.
class MaskStyle : public QProxyStyle
{
public:
    explicit MaskStyle(QChar mask) : mask_(mask) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return mask_.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    QChar mask_;
};

// One style per mask character, living as long as the application.
QStyle* maskStyle(QChar mask)
{
    static QHash<char16_t, QStyle*> styles;
    QStyle*& style = styles[mask.unicode()];
    if (!style) {
        style = new MaskStyle(mask);
        style->setParent(qApp);
    }
    return style;
}

// Raises the mouse events of the box and keeps the caret where a tab stop or an access key
// leaves it: at the start, nothing selected.
template <class Base> class BoxWidget : public Base
{
public:
    BoxWidget(TextBox* owner, QWidget* parent) : Base(parent), owner_(owner) {}

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        if constexpr (std::is_same_v<Base, QLineEdit>) {
            if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                e->reason() == Qt::ShortcutFocusReason) {
                this->deselect();
                this->setCursorPosition(0);
            }
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton)
            owner_->raise(QStringLiteral("Click"));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        Base::mouseDoubleClickEvent(e);
        owner_->raise(QStringLiteral("DblClick"));
    }
    void changeEvent(QEvent* e) override
    {
        Base::changeEvent(e);
        if (e->type() == QEvent::EnabledChange && !this->isEnabled())
            owner_->showsDisabled();
        // A box in its container's face was never given a font: the one its container passes
        // on now is not the box's.
        if (e->type() == QEvent::FontChange && !this->testAttribute(Qt::WA_SetFont))
            owner_->keepOwnFont();
    }

private:
    TextBox* owner_;
};

// The multi-line box. On X11 a clipboard or selection that nobody holds still comes as a source,
// one offering no format at all, and the toolkit's own insertion takes that source's first format
// without looking: a paste of nothing (Ctrl+V, Shift+Insert, a middle click) would end the program.
class MultiLineWidget final : public BoxWidget<QPlainTextEdit>
{
public:
    using BoxWidget::BoxWidget;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source || source->formats().isEmpty())
            return;
        BoxWidget::insertFromMimeData(source);
    }
};
} // namespace

TextBox::TextBox(Form* form, const ObjectDescription& d, QWidget* parent) : Control(form, d, fieldColours)
{
    // MultiLine is fixed by the description: it decides which editor the box is.
    multiLine_ = d.properties.value(QStringLiteral("MultiLine")).toBool();
    if (multiLine_) {
        multi_ = new MultiLineWidget(this, parent);
        multi_->setTabChangesFocus(true);
        // The editor's own frame; set again, it would measure itself anew.
        if (multi_->frameShape() != QFrame::StyledPanel)
            multi_->setFrameShape(QFrame::StyledPanel);
        setWidget(multi_);
        QObject::connect(multi_, &QPlainTextEdit::textChanged, this, [this] { textChanged(Text()); });
    } else {
        line_ = new BoxWidget<QLineEdit>(this, parent);
        line_->setMaxLength(32767);
        setWidget(line_);
        // The signal hands the text as Text() reads it.
        QObject::connect(line_, &QLineEdit::textChanged, this, [this](const QString& now) { textChanged(now); });
    }
    widget()->setFocusPolicy(Qt::StrongFocus);
}

void TextBox::textChanged(const QString& now)
{
    // A plain text editor also signals format-only changes; Change is for the text.
    if (now == lastText_)
        return;
    // Copied into a buffer of the box's own: the line edit's text, were it shared, would be
    // copied afresh by the editor on the next key that changes it.
    lastText_.resize(now.size());
    std::copy(now.cbegin(), now.cend(), lastText_.begin());
    raise(EventId::Change);
}

QString TextBox::Text() const
{
    if (line_)
        return line_->text();
    // Lines end in CR LF, as the programs' texts expect.
    QString t = multi_->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TextBox::setText(const QString& text)
{
    if (line_) {
        line_->setText(text);
    } else {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (maxLength_ > 0)
            t.truncate(maxLength_);
        multi_->setPlainText(t);
    }
}

void TextBox::setMaxLength(int length)
{
    if (length < 0)
        throw RuntimeError::invalidArgument();
    maxLength_ = length;
    if (line_)
        line_->setMaxLength(length == 0 ? 32767 : length);
}

void TextBox::setPasswordChar(const QString& mask)
{
    passwordChar_ = mask.left(1);
    if (!line_)
        return;
    line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    if (!passwordChar_.isEmpty()) {
        line_->setStyle(maskStyle(passwordChar_.at(0)));
        keepPasswordsOffTheAccessibilityBus();
    }
}

void TextBox::setLocked(bool locked)
{
    locked_ = locked;
    if (line_)
        line_->setReadOnly(locked);
    else
        multi_->setReadOnly(locked);
}

bool TextBox::roomForTyping() const
{
    if (maxLength_ <= 0)
        return true;
    return Text().length() - SelLength() < maxLength_;
}

QString TextBox::SelText() const
{
    if (line_)
        return line_->selectedText();
    return multi_->textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n"));
}

void TextBox::setSelText(const QString& text)
{
    if (line_) {
        line_->insert(text);
    } else {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Within MaxLength, as a single-line box takes it: what does not fit is left out.
        if (maxLength_ > 0)
            t.truncate(std::max(0, maxLength_ - (int(multi_->toPlainText().length()) - SelLength())));
        multi_->textCursor().insertText(t);
    }
}

int TextBox::SelStart() const
{
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return multi_->textCursor().selectionStart();
}

void TextBox::setSelStart(int start)
{
    if (start < 0)
        throw RuntimeError::invalidArgument();
    start = std::min<int>(start, line_ ? line_->text().length() : multi_->toPlainText().length());
    if (line_) {
        line_->deselect();
        line_->setCursorPosition(start);
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        multi_->setTextCursor(c);
    }
}

int TextBox::SelLength() const
{
    if (line_)
        return line_->selectionLength();
    const QTextCursor c = multi_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextBox::setSelLength(int length)
{
    if (length < 0)
        throw RuntimeError::invalidArgument();
    const int start = SelStart();
    if (line_) {
        line_->setSelection(start, std::min<int>(length, line_->text().length() - start));
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        c.setPosition(std::min<int>(start + length, multi_->toPlainText().length()), QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
    }
}

QFont TextBox::Font() const { return widget()->font(); }

void TextBox::setFont(const QFont& font)
{
    FontSpec spec;
    spec.name = font.family();
    spec.size = font.pointSizeF() > 0 ? font.pointSizeF() : fontSpec().size;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeout = font.strikeOut();
    setFontSpec(spec);
}

void TextBox::setAlignment(int alignment)
{
    alignment_ = alignment;
    const Qt::Alignment a = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (line_)
        line_->setAlignment(a | Qt::AlignVCenter);
}

void TextBox::applyPalette()
{
    QWidget* w = widget();
    // An enabled box shows only its active and inactive text and background. While those it
    // has from the application (no container sets them) are its own, it is not told them:
    // the toolkit would pass them on to the editor's viewport and scroll bars, the most of what
    // making the box costs beyond the editor itself. It is told them once it is disabled, for
    // its disabled colours are the runtime's, not the application's.
    if (!w->testAttribute(Qt::WA_SetPalette) && w->isEnabled()) {
        const QColor fore = colourFromValue(ForeColor()), back = colourFromValue(BackColor());
        const auto showsOwn = [&](const QPalette& p) {
            return p.color(QPalette::Active, QPalette::Text) == fore &&
                   p.color(QPalette::Inactive, QPalette::Text) == fore &&
                   p.color(QPalette::Active, QPalette::Base) == back &&
                   p.color(QPalette::Inactive, QPalette::Base) == back;
        };
        // Both asked: while the application's palette changes, the box may not have taken it yet.
        if (showsOwn(w->palette()) && showsOwn(QApplication::palette()))
            return;
    }
    w->setPalette(fieldPalette(w->palette(), ForeColor(), BackColor()));
}

void TextBox::showsDisabled()
{
    // A box described disabled is given its colours once its description is all read.
    if (!widget()->testAttribute(Qt::WA_SetPalette))
        updateColours();
}

void TextBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Text")) {
        // A new box is empty: a multi-line editor told so anyway would lay out its document
        // afresh, a tenth of what making the box costs.
        if (described() || !value.toString().isEmpty())
            setText(value.toString());
    } else if (name == QLatin1String("MaxLength"))
        setMaxLength(value.toInt());
    else if (name == QLatin1String("PasswordChar"))
        setPasswordChar(value.toString());
    else if (name == QLatin1String("MultiLine"))
        ; // chosen at construction
    else if (name == QLatin1String("ScrollBars")) {
        scrollBars_ = value.toInt();
        if (multi_) {
            multi_->setHorizontalScrollBarPolicy((scrollBars_ & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            multi_->setVerticalScrollBarPolicy((scrollBars_ & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Without a horizontal bar long lines wrap at the box's edge.
            multi_->setLineWrapMode((scrollBars_ & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        }
    } else if (name == QLatin1String("Locked"))
        setLocked(value.toBool());
    else if (name == QLatin1String("Alignment"))
        setAlignment(value.toInt());
    else if (name == QLatin1String("BorderStyle")) {
        if (line_)
            line_->setFrame(value.toInt() != 0);
        else
            multi_->setFrameShape(value.toInt() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    } else
        Control::applyProperty(name, value);
}

} // namespace rt
