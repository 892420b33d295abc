#pragma once

#include "controls/control.h"

class QDialog;

namespace rt {

// The standard dialog control: no window of its own on the form; each Show method opens one
// of Qt's own (widget-based) dialogs, modal, and returns when the user closes it.
//
// OK (Abrir, Salvar, Imprimir) takes the user's choice into the properties. Cancel, Esc and the
// close box are no error: the call returns normally and every property keeps the value it had
// before the dialog, so a handler that reads Color after a cancelled dialog gets the colour it
// held already (black, 0, if none was ever chosen), and the font properties the saved size in
// the design face, neither bold nor italic.
//
// The open and save dialogs only choose a name: nothing is read or written. The print dialog
// only chooses a printer and options: nothing is printed, and the system's settings stay as
// they were.
class StandardDialog : public Control
{
public:
    StandardDialog(Form* form, const ObjectDescription& description, QWidget* parent);

    bool Visible() const override { return false; }
    void setVisible(bool) override {}

    void ShowColor();
    void ShowFont();
    void ShowOpen();
    void ShowSave();
    void ShowPrinter();

    // A colour value &H00BBGGRR&.
    qint32 Color() const { return color_; }
    void setColor(qint32 colour) { color_ = colour; }
    // Options of the next dialogs. ScreenFonts and PrinterFonts list the fonts of the screen,
    // the only ones there are; in a save dialog OverwritePrompt asks before a file is replaced.
    enum : qint32 { ScreenFonts = 1, PrinterFonts = 2, OverwritePrompt = 2 };
    qint32 Flags() const { return flags_; }
    void setFlags(qint32 flags) { flags_ = flags; }

    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    bool FontItalic() const { return fontItalic_; }
    void setFontItalic(bool italic) { fontItalic_ = italic; }
    bool FontUnderline() const { return fontUnderline_; }
    void setFontUnderline(bool underline) { fontUnderline_ = underline; }
    bool FontStrikethru() const { return fontStrikethru_; }
    void setFontStrikethru(bool strikethru) { fontStrikethru_ = strikethru; }
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    // Points.
    float FontSize() const { return fontSize_; }
    void setFontSize(float points);

    // Title of the open and save dialogs; empty gives their own ("Abrir", "Salvar como").
    QString DialogTitle() const { return dialogTitle_; }
    void setDialogTitle(const QString& title) { dialogTitle_ = title; }
    // The file name offered, and after OK the chosen file with its folder.
    QString FileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    // The chosen file's name without its folder.
    QString FileTitle() const { return fileTitle_; }
    // Pairs of a description and its patterns, all joined by "|": "Textos|*.txt|Todos|*.*".
    QString Filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }
    // Which pair is chosen, from 1; after OK the one the user had chosen.
    int FilterIndex() const { return filterIndex_; }
    void setFilterIndex(int index) { filterIndex_ = index; }
    // The folder the open and save dialogs start in. %NAME% is replaced by the environment
    // variable NAME (left as written when there is none); "\" and "/" both separate folders.
    // A folder that does not exist leaves the dialog in the current folder.
    QString InitDir() const { return initDir_; }
    void setInitDir(const QString& folder) { initDir_ = folder; }
    // The folder the next open or save dialog starts in, after the rules above.
    QString startFolder() const;

    // Copies chosen in the print dialog.
    int Copies() const { return copies_; }

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override {}

private:
    void showFileDialog(bool save);
    int run(QDialog& dialog);
    qint32 color_ = 0;
    qint32 flags_ = 0;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    bool fontUnderline_ = false;
    bool fontStrikethru_ = false;
    // Until the user chooses, the face and size the forms are designed in.
    QString fontName_ = QStringLiteral("Sans Serif");
    float fontSize_ = 8.25f;
    QString dialogTitle_;
    QString fileName_;
    QString fileTitle_;
    QString filter_;
    int filterIndex_ = 0;
    QString initDir_;
    int copies_ = 1;
};

} // namespace rt
