#pragma once

#include "controls/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace rt {

// A text field: one line (a line edit) or, with MultiLine, several (a plain text editor).
// Change is raised on every change of the text, whoever makes it.
class TextBox : public Control
{
public:
    TextBox(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Change,    event::KeyPress,  event::KeyDown, event::KeyUp,
                                     event::GotFocus,  event::LostFocus, event::Click,   event::DblClick,
                                     event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& mask);
    bool MultiLine() const { return multiLine_; }
    int ScrollBars() const { return scrollBars_; }
    bool Locked() const { return locked_; }
    void setLocked(bool locked);

    QString SelText() const;
    void setSelText(const QString& text);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);

    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;
    QFont Font() const;
    void setFont(const QFont& font);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);

    bool roomForTyping() const override;
    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* textEdit() const { return multi_; }
    // The box's own font again, when a container's font has reached it.
    void keepOwnFont() { applyFont(); }
    // The box, or a container of it, was disabled: it shows its disabled colours from now on.
    void showsDisabled();

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void applyPalette() override;
    bool keepsOwnFont() const override { return true; }
    void textChanged(const QString& now);
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    QString passwordChar_;
    int maxLength_ = 0;
    bool multiLine_ = false;
    int scrollBars_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
    QString lastText_;
};

} // namespace rt
