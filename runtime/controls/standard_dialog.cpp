#include "standard_dialog.h"

#include "controls/print_dialog.h"
#include "controls/program_host.h"
#include "controls/watched_box.h"
#include "forms/units.h"
#include "values/error.h"
#include "values/file_paths.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLibrary>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>
#include <dlfcn.h>

namespace rt {

namespace {
// An end operation run while a dialog was open leaves the handler that opened it.
void leaveIfEnded()
{
    if (programHost().ended())
        throw EndRequest{};
}

// The description of a filter pair as the dialog lists it, with the patterns Qt reads from
// its last brackets: "(*.ocx)" stays "(*.ocx)", "Textos" with "*.txt;*.doc" becomes
// "Textos (*.txt *.doc)".
QString qtNameFilter(const QString& description, const QString& patterns)
{
    QString spaced = patterns;
    spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!patterns.contains(QLatin1Char(';')) && description.endsWith(u'(' + patterns + u')'))
        return description;
    return description.isEmpty() ? u'(' + spaced + u')' : description + QStringLiteral(" (") + spaced + u')';
}
} // namespace

StandardDialog::StandardDialog(Form* form, const ObjectDescription& d, QWidget*) : Control(form, d) {}

void StandardDialog::setFontSize(float points)
{
    if (!(points > 0 && points <= 2048))
        throw RuntimeError::invalidArgument();
    fontSize_ = points;
}

int StandardDialog::run(QDialog& dialog)
{
    leaveIfEnded();
    const QPointer<QWidget> owner = dialog.parentWidget();
    const int result = dialog.exec();
    // The form is active again once the dialog is answered, whatever the window system picks.
    if (owner && owner->isVisible())
        owner->activateWindow();
    leaveIfEnded();
    return result;
}

void StandardDialog::ShowColor()
{
    WatchedBox<QColorDialog> watched(
        new QColorDialog(colourFromValue(static_cast<quint32>(color_) & 0x00FFFFFF), boxOwner()));
    QColorDialog& dialog = *watched;
    dialog.setObjectName(QStringLiteral("rt_color_dialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (run(dialog) == QDialog::Accepted && watched.survived())
        color_ = static_cast<qint32>(valueFromColour(dialog.selectedColor()));
}

namespace {
// The face's own name for the style nearest the weight and slant asked for. The dialog finds a
// font's style by the toolkit's name for it, which in Portuguese is not the face's ("Negrito" for
// "Bold"), and would otherwise open on the face's first style, Bold Oblique as often as not.
QString faceStyle(const QString& family, bool bold, bool italic)
{
    const int wanted = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int distance = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        // An oblique style is the italic of a face that has no other.
        const QFont face = QFontDatabase::font(family, style, 12);
        if ((face.style() != QFont::StyleNormal) != italic)
            continue;
        const int d = std::abs(face.weight() - wanted);
        if (best.isEmpty() || d < distance) {
            best = style;
            distance = d;
        }
    }
    return best;
}
} // namespace

void StandardDialog::ShowFont()
{
    QFont initial = QApplication::font();
    if (!fontName_.isEmpty())
        initial.setFamily(substituteFace(fontName_));
    if (fontSize_ > 0)
        initial.setPointSizeF(fontSize_);
    initial.setStretch(QFont::AnyStretch);
    initial.setBold(fontBold_);
    initial.setItalic(fontItalic_);
    initial.setUnderline(fontUnderline_);
    initial.setStrikeOut(fontStrikethru_);
    initial.setStyleName(faceStyle(QFontInfo(initial).family(), fontBold_, fontItalic_));
    WatchedBox<QFontDialog> watched(new QFontDialog(initial, boxOwner()));
    QFontDialog& dialog = *watched;
    dialog.setObjectName(QStringLiteral("rt_font_dialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (run(dialog) != QDialog::Accepted || !watched.survived())
        return;
    const QFont chosen = dialog.selectedFont();
    fontName_ = chosen.family();
    fontSize_ = static_cast<float>(chosen.pointSizeF());
    fontBold_ = chosen.bold();
    fontItalic_ = chosen.italic();
    fontUnderline_ = chosen.underline();
    fontStrikethru_ = chosen.strikeOut();
}

QString StandardDialog::startFolder() const
{
    static const QRegularExpression reference(QStringLiteral("%([^%]+)%"));
    QString folder;
    qsizetype at = 0;
    for (auto it = reference.globalMatch(initDir_); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        folder += initDir_.mid(at, m.capturedStart() - at);
        const QByteArray name = m.captured(1).toLocal8Bit();
        folder += qEnvironmentVariableIsSet(name.constData()) ? qEnvironmentVariable(name.constData()) : m.captured();
        at = m.capturedEnd();
    }
    folder += initDir_.mid(at);
    folder = localPath(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QDir::currentPath();
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

void StandardDialog::showFileDialog(bool save)
{
    WatchedBox<QFileDialog> watched(new QFileDialog(boxOwner()));
    QFileDialog& dialog = *watched;
    dialog.setObjectName(save ? QStringLiteral("rt_save_dialog") : QStringLiteral("rt_open_dialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only a name is chosen: an open dialog takes any name, a save dialog replaces silently
    // unless OverwritePrompt asks first.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && (flags_ & OverwritePrompt)));
    if (!dialogTitle_.isEmpty())
        dialog.setWindowTitle(dialogTitle_);
    QStringList filters;
    const QStringList parts = filter_.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << qtNameFilter(parts[i], parts[i + 1]);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(std::clamp(filterIndex_, 1, int(filters.size())) - 1));
    }
    // A name with a folder (the last choice) opens in that folder; the name alone is offered,
    // as typed text, so that what the user types instead replaces it.
    const QString name = localPath(fileName_);
    const QFileInfo offered(name);
    dialog.setDirectory(name.contains(QLatin1Char('/')) && offered.absoluteDir().exists() ? offered.absolutePath()
                                                                                          : startFolder());
    if (!name.isEmpty())
        dialog.selectFile(offered.fileName());
    if (run(dialog) != QDialog::Accepted || !watched.survived() || dialog.selectedFiles().isEmpty())
        return;
    // The name the user sees in the name field is the choice: the list may still hold the
    // offered file selected while another name was typed over it.
    QString chosen = dialog.selectedFiles().front();
    if (const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        field && !field->text().isEmpty() && !field->text().contains(QLatin1Char('"')))
        chosen = QDir::cleanPath(dialog.directory().absoluteFilePath(field->text()));
    fileName_ = chosen;
    fileTitle_ = QFileInfo(chosen).fileName();
    if (!filters.isEmpty())
        filterIndex_ = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
}

void StandardDialog::ShowOpen() { showFileDialog(false); }

void StandardDialog::ShowSave() { showFileDialog(true); }

namespace {
// The print dialog module, beside the runtime library, loaded on first use.
QLibrary& printDialogModule()
{
    static QLibrary module = [] {
        Dl_info self{};
        dladdr(reinterpret_cast<void*>(&printDialogModule), &self);
        const QString folder = self.dli_fname ? QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath()
                                              : QCoreApplication::applicationDirPath();
        return QLibrary(folder + QStringLiteral("/libformruntime-print"));
    }();
    return module;
}
} // namespace

void StandardDialog::ShowPrinter()
{
    QLibrary& module = printDialogModule();
    const auto make = reinterpret_cast<NewPrintDialog>(module.resolve(kNewPrintDialog));
    const auto copies = reinterpret_cast<PrintDialogCopies>(module.resolve(kPrintDialogCopies));
    if (!make || !copies)
        throw RuntimeError::deviceUnavailable();
    // Named after the program: the file offered when the only printer is a PDF file.
    WatchedBox<QDialog> watched(make(programHost().title(), boxOwner()));
    QDialog& dialog = *watched;
    dialog.setObjectName(QStringLiteral("rt_print_dialog"));
    if (run(dialog) == QDialog::Accepted && watched.survived())
        copies_ = copies(&dialog);
}

void StandardDialog::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("DialogTitle"))
        setDialogTitle(value.toString());
    else if (name == QLatin1String("FileName"))
        setFileName(value.toString());
    else if (name == QLatin1String("Filter"))
        setFilter(value.toString());
    else if (name == QLatin1String("FilterIndex"))
        setFilterIndex(value.toInt());
    else if (name == QLatin1String("InitDir"))
        setInitDir(value.toString());
    else if (name == QLatin1String("FontSize"))
        setFontSize(value.toFloat());
    else if (name == QLatin1String("FontName"))
        setFontName(value.toString());
    else if (name == QLatin1String("FontBold"))
        setFontBold(value.toBool());
    else if (name == QLatin1String("FontItalic"))
        setFontItalic(value.toBool());
    else if (name == QLatin1String("Flags"))
        setFlags(value.toInt());
    else if (name == QLatin1String("Color"))
        setColor(static_cast<qint32>(value.toUInt()));
    else
        Control::applyProperty(name, value);
}

} // namespace rt
