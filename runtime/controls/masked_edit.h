#pragma once

#include "controls/control.h"
#include "values/value.h"

class QLineEdit;

namespace rt {

// An entry shaped by an input mask. In the mask "#" is a position that takes one digit; every
// other character is a literal that stands in its place and is never typed. Positions not yet
// typed show the prompt character. The caret rests only on digit positions (or after the last
// one); typing overwrites, Backspace and Delete put the prompt character back.
//
// The entry in three forms, each also offered by number (Member):
// - Text (22): the entry as displayed, literals and prompt characters included;
// - TypedText (15): the digits typed, in order, without literals or prompt characters;
// - BlankedText (20): the entry as displayed with a blank in every position not yet typed.
//
// Events: Change after each change of the entry; EntryError(refused, position) when a typed
// character does not fit: `refused` is the character as text, `position` the position (from 0)
// where it was typed, the mask's length when the entry was full.
class MaskedEdit : public Control
{
public:
    static constexpr int TextNumber = 22;
    static constexpr int TypedTextNumber = 15;
    static constexpr int BlankedTextNumber = 20;

    MaskedEdit(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Change, event::EntryError, event::KeyPress,  event::KeyDown,
                                     event::KeyUp,  event::GotFocus,   event::LostFocus, event::Click};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    QString InputMask() const { return mask_; }
    void setInputMask(const QString& mask);
    QString PromptCharacter() const { return QString(prompt_); }
    void setPromptCharacter(const QString& prompt);

    QString Text() const { return entry_; }
    void setText(const QString& text);
    QString TypedText() const;
    QString BlankedText() const;
    // A member of the control's interface by number (22, 15, 20) or by name; another is
    // error 438.
    Value Member(int number) const;
    Value Member(const QString& name) const;

    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;

    QLineEdit* lineEdit() const { return line_; }

    // What the user's keys do (the widget calls these).
    void type(QChar c);
    // Pasted or otherwise inserted text: typed, the mask's literals in it skipped.
    void paste(const QString& text);
    void erase(bool backwards);
    // The caret position the caret may rest on nearest to `position`, looking forward (or
    // backward) first.
    int restingPosition(int position, bool forward) const;

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    bool isDigitPosition(int position) const;
    // Puts the prompt back in every digit position of [from, to); true if a digit went.
    bool clearRange(int from, int to);
    void show(int caret);
    void lineChanged(const QString& shown);
    void changed();
    void applyPalette() override;

    QLineEdit* line_;
    QString mask_;
    QChar prompt_ = u'_';
    QString entry_;
};

} // namespace rt
