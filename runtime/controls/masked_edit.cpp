#include "masked_edit.h"

#include "controls/program_host.h"
#include "forms/units.h"
#include "values/error.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace rt {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The line the user edits: every change of its text goes through the control, which keeps the
// mask's shape; the line only shows the entry, moves the caret and selects.
class MaskedLine : public QLineEdit
{
public:
    MaskedLine(MaskedEdit* owner, QWidget* parent) : QLineEdit(parent), owner_(owner)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setDragEnabled(false);
        setAcceptDrops(false);
        setMaxLength(32767);
        QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this](int from, int to) {
            if (snapping_ || hasSelectedText() || owner_->InputMask().isEmpty()) {
                caret_ = to;
                return;
            }
            const int resting = owner_->restingPosition(to, to >= from);
            if (resting != to)
                placeCaret(resting);
            else
                caret_ = to;
        });
        // A selection given up where its caret already was (Home at the start of one that
        // reaches a leading literal) moves no caret, so the caret may be left on a literal.
        QObject::connect(this, &QLineEdit::selectionChanged, this, [this] {
            if (snapping_ || hasSelectedText() || owner_->InputMask().isEmpty())
                return;
            const int at = cursorPosition();
            const int resting = owner_->restingPosition(at, true);
            if (resting != at)
                placeCaret(resting);
        });
    }

    void placeCaret(int position)
    {
        snapping_ = true;
        setCursorPosition(position);
        snapping_ = false;
        caret_ = cursorPosition();
    }
    // Where the caret stood before the change being signalled: a change of the text is signalled
    // before the caret's move.
    int caretBefore() const { return caret_; }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (owner_->InputMask().isEmpty()) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        QPointer<QLineEdit> self(this);
        if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        if (e->matches(QKeySequence::Cut)) {
            // With nothing selected there is nothing to cut: the digit before the caret stays.
            if (hasSelectedText()) {
                copy();
                owner_->erase(true);
            }
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            owner_->paste(QApplication::clipboard()->text());
            return;
        }
        const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        switch (e->key()) {
        case Qt::Key_Backspace: owner_->erase(true); return;
        case Qt::Key_Delete: owner_->erase(false); return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: QLineEdit::keyPressEvent(e); return;
        default: break;
        }
        const QString text = e->text();
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127 ||
            (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            e->ignore();
            return;
        }
        for (const QChar c : text) {
            if (!self)
                return;
            owner_->type(c);
        }
    }

    void inputMethodEvent(QInputMethodEvent* e) override
    {
        if (owner_->InputMask().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        // Only committed characters count, each as typed; nothing is composed in place.
        QPointer<QLineEdit> self(this);
        for (const QChar c : e->commitString()) {
            if (!self)
                return;
            owner_->type(c);
        }
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
            e->reason() == Qt::OtherFocusReason) {
            deselect();
            placeCaret(owner_->restingPosition(0, true));
        }
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The middle button pastes the primary selection, as Ctrl+V pastes the clipboard, at the
        // caret its press placed; the line would insert it past the mask.
        if (e->button() == Qt::MiddleButton && !owner_->InputMask().isEmpty()) {
            if (QApplication::clipboard()->supportsSelection() && !isReadOnly())
                owner_->paste(QApplication::clipboard()->text(QClipboard::Selection));
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton)
            owner_->raise(QStringLiteral("Click"));
    }

private:
    MaskedEdit* owner_;
    bool snapping_ = false;
    int caret_ = 0;
};
} // namespace

MaskedEdit::MaskedEdit(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d, fieldColours), line_(new MaskedLine(this, parent))
{
    setWidget(line_);
    line_->setFocusPolicy(Qt::StrongFocus);
    // Without a mask the entry is free text. The line also signals an edit that left the text as
    // it was (a selected character typed over by itself): that is no change.
    QObject::connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!mask_.isEmpty() || text == entry_)
            return;
        entry_ = text;
        changed();
    });
    QObject::connect(line_, &QLineEdit::textChanged, this, [this](const QString& text) { lineChanged(text); });
}

bool MaskedEdit::isDigitPosition(int position) const
{
    return position >= 0 && position < mask_.size() && mask_.at(position) == u'#';
}

int MaskedEdit::restingPosition(int position, bool forward) const
{
    const int n = int(mask_.size());
    position = std::clamp(position, 0, n);
    if (position == n)
        return n;
    if (!forward)
        for (int p = position; p >= 0; --p)
            if (isDigitPosition(p))
                return p;
    for (int p = position; p < n; ++p)
        if (isDigitPosition(p))
            return p;
    return n;
}

void MaskedEdit::setInputMask(const QString& mask)
{
    mask_ = mask;
    QString empty = mask;
    for (int p = 0; p < empty.size(); ++p)
        if (isDigitPosition(p))
            empty[p] = prompt_;
    const bool differs = empty != entry_;
    entry_ = empty;
    show(restingPosition(0, true));
    if (differs)
        changed();
}

void MaskedEdit::setPromptCharacter(const QString& prompt)
{
    const QChar next = prompt.isEmpty() ? QChar(u' ') : prompt.at(0);
    const QString before = entry_;
    for (int p = 0; p < entry_.size(); ++p)
        if (isDigitPosition(p) && entry_.at(p) == prompt_)
            entry_[p] = next;
    prompt_ = next;
    // The caret may stand on a literal at the end of a selection that showing drops.
    show(restingPosition(line_->cursorPosition(), true));
    // What the entry displays has changed.
    if (entry_ != before)
        changed();
}

void MaskedEdit::setText(const QString& text)
{
    if (mask_.isEmpty()) {
        entry_ = text;
        line_->setText(text);
        changed();
        return;
    }
    // Position by position: a digit where the mask takes one, the rest as the mask has it.
    QString next = entry_;
    for (int p = 0; p < mask_.size(); ++p)
        if (isDigitPosition(p))
            next[p] = p < text.size() && isDigit(text.at(p)) ? text.at(p) : prompt_;
    const bool differs = next != entry_;
    entry_ = next;
    show(restingPosition(0, true));
    if (differs)
        changed();
}

QString MaskedEdit::TypedText() const
{
    if (mask_.isEmpty())
        return entry_;
    QString typed;
    for (int p = 0; p < entry_.size(); ++p)
        if (isDigitPosition(p) && entry_.at(p) != prompt_)
            typed += entry_.at(p);
    return typed;
}

QString MaskedEdit::BlankedText() const
{
    QString blanked = entry_;
    for (int p = 0; p < blanked.size(); ++p)
        if (isDigitPosition(p) && blanked.at(p) == prompt_)
            blanked[p] = u' ';
    return blanked;
}

Value MaskedEdit::Member(int number) const
{
    switch (number) {
    case TextNumber: return Value(Text());
    case TypedTextNumber: return Value(TypedText());
    case BlankedTextNumber: return Value(BlankedText());
    default: break;
    }
    throw RuntimeError(438, QStringLiteral("O objeto não aceita esta propriedade ou método"));
}

Value MaskedEdit::Member(const QString& name) const
{
    if (name == u"Text")
        return Member(TextNumber);
    if (name == u"TypedText")
        return Member(TypedTextNumber);
    if (name == u"BlankedText")
        return Member(BlankedTextNumber);
    if (name == u"InputMask")
        return Value(InputMask());
    if (name == u"PromptCharacter")
        return Value(PromptCharacter());
    throw RuntimeError(438, QStringLiteral("O objeto não aceita esta propriedade ou método"));
}

bool MaskedEdit::clearRange(int from, int to)
{
    bool cleared = false;
    for (int p = std::max(0, from); p < std::min<int>(to, int(entry_.size())); ++p)
        if (isDigitPosition(p) && entry_.at(p) != prompt_) {
            entry_[p] = prompt_;
            cleared = true;
        }
    return cleared;
}

void MaskedEdit::paste(const QString& text)
{
    // Typed character by character; the mask's own literals in the text ("/" in a date) are
    // skipped, so a pasted entry fits as it was copied.
    QPointer<MaskedEdit> self(this);
    for (const QChar c : text) {
        if (!self || programHost().ended())
            return;
        if (!isDigit(c) && c != u'#' && mask_.contains(c))
            continue;
        type(c);
    }
}

void MaskedEdit::lineChanged(const QString& shown)
{
    if (mask_.isEmpty() || shown == entry_)
        return;
    // The line's text was changed other than through the control, the whole of it at once (the
    // accessibility interface's insert, delete, replace and value do so). The part that differs
    // from the entry is taken as selected and replaced by typing; the line goes back to the entry
    // first.
    const QString before = entry_;
    const int n = int(before.size());
    const int m = int(shown.size());
    int same = 0;
    while (same < n && same < m && before.at(same) == shown.at(same))
        ++same;
    int sameAtEnd = 0;
    while (sameAtEnd < n && sameAtEnd < m && before.at(n - 1 - sameAtEnd) == shown.at(m - 1 - sameAtEnd))
        ++sameAtEnd;
    int from = same;
    int to = n - sameAtEnd;
    QString inserted;
    if (same + sameAtEnd >= std::min(n, m)) {
        // Only an insertion or only a removal, which in a run of equal characters could lie at
        // several places: the one nearest the caret.
        from = std::clamp(static_cast<MaskedLine*>(line_)->caretBefore(), std::min(n, m) - sameAtEnd, same);
        to = m > n ? from : from + (n - m);
        inserted = shown.mid(from, std::max(0, m - n));
    } else {
        inserted = shown.mid(same, m - sameAtEnd - same);
    }
    show(from);
    if (to > from)
        line_->setSelection(from, to - from);
    if (!inserted.isEmpty())
        paste(inserted);
    else if (to > from)
        erase(true);
}

void MaskedEdit::type(QChar c)
{
    const bool selection = line_->hasSelectedText();
    const int start = selection ? line_->selectionStart() : line_->cursorPosition();
    const int end = selection ? start + int(line_->selectionLength()) : start;
    const int at = restingPosition(start, true);
    if (at >= mask_.size() || !isDigit(c)) {
        EventArgs args;
        args.text = QString(c);
        args.code = static_cast<short>(at);
        raise(QStringLiteral("EntryError"), args);
        return;
    }
    const QString before = entry_;
    clearRange(start, end);
    entry_[at] = c;
    show(restingPosition(at + 1, true));
    if (entry_ != before)
        changed();
}

void MaskedEdit::erase(bool backwards)
{
    const QString before = entry_;
    if (line_->hasSelectedText()) {
        const int start = line_->selectionStart();
        clearRange(start, start + int(line_->selectionLength()));
        show(restingPosition(start, true));
    } else {
        int at = -1;
        if (backwards) {
            for (int p = line_->cursorPosition() - 1; p >= 0 && at < 0; --p)
                if (isDigitPosition(p))
                    at = p;
        } else if (const int p = restingPosition(line_->cursorPosition(), true); p < mask_.size()) {
            at = p;
        }
        if (at < 0)
            return;
        entry_[at] = prompt_;
        // Backspace leaves the caret on the erased position, Delete goes on past it.
        show(backwards ? at : restingPosition(at + 1, true));
    }
    if (entry_ != before)
        changed();
}

void MaskedEdit::show(int caret)
{
    if (line_->text() != entry_)
        line_->setText(entry_);
    line_->deselect();
    static_cast<MaskedLine*>(line_)->placeCaret(caret);
}

void MaskedEdit::changed() { raise(QStringLiteral("Change")); }

void MaskedEdit::applyPalette() { line_->setPalette(fieldPalette(line_->palette(), ForeColor(), BackColor())); }

void MaskedEdit::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("InputMask"))
        setInputMask(value.toString());
    else if (name == QLatin1String("PromptCharacter"))
        setPromptCharacter(value.toString());
    else if (name == QLatin1String("Text"))
        setText(value.toString());
    else if (name == QLatin1String("Font"))
        line_->setFont(fontFromSpec(value.value<FontSpec>()));
    else if (name == QLatin1String("BorderStyle"))
        line_->setFrame(value.toInt() != 0);
    else
        Control::applyProperty(name, value);
}

} // namespace rt
