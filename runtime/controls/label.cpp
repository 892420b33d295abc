#include "label.h"

#include "clickable.h"

#include "controls/form.h"
#include "forms/units.h"
#include "values/error.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rt {

namespace {
// The outline of a dragged control: a dotted rectangle, dark and light so that it shows on
// any background.
class DragOutline : public QWidget
{
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
};
} // namespace

// Raises the label's mouse events: a label takes no focus but does take clicks.
class LabelWidget : public Clickable<QLabel>
{
public:
    LabelWidget(Label* owner, QWidget* parent) : Clickable(owner, parent), owner_(owner) {}

protected:
    // A plain label draws "&" as it stands; ours underlines the access key's letter instead,
    // as buttons and options do, and "&&" shows one ampersand.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        int flags = int(alignment()) | Qt::TextShowMnemonic;
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (owner_->DragMode() == 1 && e->button() == Qt::LeftButton) {
            owner_->dragStarted(e->globalPosition().toPoint());
            return;
        }
        QLabel::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (owner_->dragOutline()) {
            owner_->dragMoved(e->globalPosition().toPoint());
            return;
        }
        QLabel::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (owner_->dragOutline()) {
            if (e->button() == Qt::LeftButton)
                owner_->dragEnded();
            return;
        }
        Clickable::mouseReleaseEvent(e);
    }
    void changeEvent(QEvent* e) override
    {
        Clickable::changeEvent(e);
        // A label in its container's face was never given a font: the one its container passes
        // on now is not the label's.
        if (e->type() == QEvent::FontChange && !testAttribute(Qt::WA_SetFont))
            owner_->keepOwnFont();
    }

private:
    Label* owner_;
};

Label::Label(Form* form, const ObjectDescription& d, QWidget* parent) : Control(form, d)
{
    auto* w = new LabelWidget(this, parent);
    setWidget(w);
    w->setTextFormat(Qt::PlainText);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w->setAutoFillBackground(true);
    w->setMargin(0);
    w->setIndent(0);
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setDragMode(int mode)
{
    if (mode != 0 && mode != 1)
        throw RuntimeError::invalidPropertyValue();
    dragMode_ = static_cast<std::int8_t>(mode);
    if (mode == 0)
        dragEnded();
}

void Label::dragStarted(QPoint at)
{
    QWidget* area = label()->window();
    if (auto* formWindow = dynamic_cast<FormWindow*>(area))
        area = formWindow->client();
    dragEnded();
    drag_ = std::make_unique<Drag>();
    auto* outline = new DragOutline(area);
    drag_->outline = outline;
    outline->setGeometry(QRect(label()->mapTo(area, QPoint(0, 0)), label()->size()));
    outline->raise();
    outline->show();
    drag_->from = at - outline->pos();
}

void Label::dragMoved(QPoint at)
{
    if (drag_ && drag_->outline)
        drag_->outline->move(at - drag_->from);
}

void Label::dragEnded()
{
    // Nothing on these forms takes a drop: the outline goes and everything stays.
    if (drag_)
        delete drag_->outline.data();
    drag_.reset();
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // "&&" is a literal ampersand; a lone "&" marks the access key, which the label shows underlined.
    label()->setText(caption);
    // Read as shown: the access key's mark is no letter of the caption. Without one the toolkit
    // reads the label's text as its name, which is then the caption itself.
    if (caption.contains(u'&'))
        label()->setAccessibleName(captionText(caption));
    else if (!label()->accessibleName().isEmpty())
        label()->setAccessibleName(QString());
    // A described caption is fitted with the described font, which may come after it.
    if (described())
        fitToCaption();
    parentForm().labelChanged(this);
    raise(QStringLiteral("Change"));
}

void Label::setAlignment(int alignment)
{
    alignment_ = alignment;
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    label()->setAlignment(h | Qt::AlignTop);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToCaption();
}

void Label::setBackStyle(int style)
{
    backStyle_ = style;
    updateColours();
}

void Label::applyPalette()
{
    label()->setPalette(captionPalette(label()->palette(), ForeColor(), BackColor()));
    label()->setAutoFillBackground(backStyle_ != 0);
}

void Label::Move(int left, int top, int width, int height)
{
    Control::Move(left, top, width, height);
    if (!fitting_)
        fitToCaption();
}

QFont Label::Font() const { return own_; }

void Label::setFont(const QFont& font)
{
    own_ = font;
    applyOwnFont();
    fitToCaption();
}

void Label::applyOwnFont()
{
    if (label()->testAttribute(Qt::WA_SetFont) || label()->font() != own_)
        label()->setFont(own_);
}

void Label::keepOwnFont() { applyOwnFont(); }

void Label::fontChanged()
{
    // The control's font was set as a whole, from its description or by code.
    own_ = fontFromSpec(fontSpec());
    if (described())
        fitToCaption();
}

bool Label::FontBold() const { return own_.bold(); }

void Label::setFontBold(bool bold)
{
    QFont f = own_;
    f.setBold(bold);
    setFont(f);
}

bool Label::FontItalic() const { return own_.italic(); }

void Label::setFontItalic(bool italic)
{
    QFont f = own_;
    f.setItalic(italic);
    setFont(f);
}

QString Label::FontName() const { return own_.family(); }

void Label::setFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        throw RuntimeError::invalidPropertyValue();
    QFont f = own_;
    f.setFamily(substituteFace(name));
    // The narrowing belongs to the designed face only.
    f.setStretch(f.family() == QLatin1String("FreeSans") ? 96 : QFont::AnyStretch);
    setFont(f);
}

float Label::FontSize() const { return static_cast<float>(own_.pointSizeF()); }

void Label::setFontSize(float points)
{
    if (!(points > 0 && points <= 2048))
        throw RuntimeError::invalidPropertyValue();
    QFont f = own_;
    f.setPointSizeF(points);
    setFont(f);
}

void Label::fitToCaption()
{
    if (!autoSize_ || fitting_)
        return;
    const QFontMetrics fm(label()->font());
    QSize px;
    if (caption_.isEmpty()) {
        // An empty caption keeps one line's height; measuring it would only load the text layout.
        px = QSize(wordWrap_ ? twipsToPixels(width_) : 0, fm.height());
    } else if (wordWrap_) {
        const QRect r = fm.boundingRect(QRect(0, 0, twipsToPixels(width_), 100000),
                                        Qt::TextWordWrap | Qt::TextShowMnemonic, caption_);
        px = QSize(twipsToPixels(width_), r.height());
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, caption_);
        px = QSize(r.width(), std::max(r.height(), fm.height()));
    }
    const int w = pixelsToTwips(px.width());
    const int h = pixelsToTwips(px.height());
    int left = left_;
    if (!fit_)
        fit_ = std::make_unique<Fit>();
    if (alignment_ == 2) {
        if (fit_->fitted != QRect(left_, top_, width_, height_))
            fit_->centre2 = 2 * left_ + width_;
        left = static_cast<int>(std::floor((fit_->centre2 - w) / 2.0));
    } else if (alignment_ == 1)
        left = left_ + width_ - w;
    fitting_ = true;
    Control::Move(left, top_, w, h);
    fitting_ = false;
    fit_->fitted = QRect(left_, top_, width_, height_);
}

void Label::applyProperty(const QString& name, const QVariant& value)
{
    if (name == "Caption"_L1)
        setCaption(value.toString());
    else if (name == "Alignment"_L1)
        setAlignment(value.toInt());
    else if (name == "AutoSize"_L1)
        autoSize_ = value.toBool(); // fitted once the geometry is known
    else if (name == "WordWrap"_L1)
        wordWrap_ = value.toBool();
    else if (name == "BackStyle"_L1)
        setBackStyle(value.toInt());
    else if (name == "BorderStyle"_L1)
        label()->setFrameStyle(value.toInt() == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    else if (name == "DragMode"_L1)
        setDragMode(value.toInt());
    else if (name == "Font"_L1) {
        own_ = fontFromSpec(value.value<FontSpec>());
        applyOwnFont(); // fitted once the geometry is known
    } else if (name == "UseMnemonic"_L1)
        ;
    else
        Control::applyProperty(name, value);
}

void Label::descriptionApplied()
{
    // A fixed-size label that is not AutoSize wraps within its width, as designed.
    label()->setWordWrap(wordWrap_ || !autoSize_);
    Control::descriptionApplied();
}

} // namespace rt
