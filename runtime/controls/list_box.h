#pragma once

#include "controls/control.h"

#include <functional>

class QListWidget;

namespace rt {

// A list of texts with at most one selected entry (ListIndex, -1 for none). Click is raised
// whenever the selection changes: by mouse, by the arrow keys, or by code setting ListIndex.
class ListBox : public Control
{
public:
    ListBox(Form* form, const ObjectDescription& description, QWidget* parent);

    QStringList events() const override;
    bool takesFocus() const override { return true; }

    // Sorted lists place the entry by its text and ignore index; -1 appends.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListIndex() const;
    void setListIndex(int index);
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& text);
    QString Text() const;
    int NewIndex() const { return newIndex_; }
    int TopIndex() const;
    bool Sorted() const { return sorted_; }
    bool IntegralHeight() const { return integralHeight_; }
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 colour);
    quint32 ForeColor() const { return foreColor_; }
    void setForeColor(quint32 colour);
    QListWidget* list() const { return list_; }

    // Where AddItem puts an entry among count others (textAt reads them): by its text in a
    // sorted list (case-insensitive, then exact), right after the last entry not after it;
    // else at index, -1 meaning the end. Another index raises 5. `ordered` tells that the
    // entries are in that order (code may have renamed one out of it).
    static int placeOf(const QString& item, int index, int count, bool sorted,
                       const std::function<QString(int)>& textAt, bool ordered = true);
    // The order of a sorted list: case-insensitive, then exact.
    static bool sortsBefore(const QString& a, const QString& b);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override;

private:
    void applyPalette() override;
    QListWidget* list_;
    bool sorted_ = false;
    bool integralHeight_ = true;
    int newIndex_ = -1;
    bool ordered_ = true; // a sorted list's entries are in its order
    quint32 backColor_ = 0x80000005;
    quint32 foreColor_ = 0x80000008;
};

} // namespace rt
