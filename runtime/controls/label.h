#pragma once

#include "controls/control.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>

class QLabel;
class QPoint;

namespace rt {

// A caption on the form. With AutoSize it grows from its anchor: the left edge, the centre
// or the right edge, by its Alignment.
class Label : public Control
{
public:
    Label(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click,     event::DblClick, event::MouseDown,
                                     event::MouseMove, event::MouseUp,  event::Change};
    EventSet raisedEvents() const override { return Events; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    void Move(int left, int top, int width, int height) override;
    // 0 manual, 1 automatic: a press of the left button drags the label's outline over the
    // form until the button is released; nothing here takes a drop, so the drop changes
    // nothing, and the press and release raise no mouse events of the label.
    int DragMode() const { return dragMode_; }
    void setDragMode(int mode);
    // The outline while a drag is on, else null.
    QWidget* dragOutline() const { return drag_ ? drag_->outline.data() : nullptr; }

    // The caption's font, one property at a time; an auto-sized label follows each change.
    QFont Font() const;
    void setFont(const QFont& font);
    bool FontBold() const;
    void setFontBold(bool bold);
    bool FontItalic() const;
    void setFontItalic(bool italic);
    QString FontName() const;
    void setFontName(const QString& name);
    float FontSize() const;
    void setFontSize(float points); // invalid property value (380) unless above 0 and at most 2048
    // The label's own font again, when a container's font has reached it.
    void keepOwnFont();

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void descriptionApplied() override;
    // While the description is applied, the fit with its geometry comes last, once.
    void fontChanged() override;
    // A label in its container's font is not given it again: it shares the container's, and
    // takes its own only when the two differ.
    bool keepsOwnFont() const override { return true; }

private:
    friend class LabelWidget;
    void dragStarted(QPoint at);
    void dragMoved(QPoint at);
    void dragEnded();
    void fitToCaption();
    void applyPalette() override;
    // Sets own_ on the widget, unless the widget shows it already as its container's.
    void applyOwnFont();
    QLabel* label() const;
    // The label's font, whether its widget was given it or shows it as its container's.
    QFont own_;
    QString caption_;
    // What only a drag holds, made when one starts: every label, also each element loaded at
    // run time, would carry it.
    struct Drag
    {
        QPointer<QWidget> outline;
        QPoint from;
    };
    std::unique_ptr<Drag> drag_;
    // A centred label keeps the centre it was placed on (twice its value, to hold the halves)
    // while only its fitting resizes it; rounding each fit afresh would walk it sideways. Made
    // when an AutoSize label is first fitted.
    struct Fit
    {
        int centre2 = 0;
        QRect fitted;
    };
    std::unique_ptr<Fit> fit_;
    int alignment_ = 0;
    int backStyle_ = 1;
    std::int8_t dragMode_ = 0; // 0 or 1, checked when set
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool fitting_ = false;
};

} // namespace rt
