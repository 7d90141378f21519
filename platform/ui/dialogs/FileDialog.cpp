/*
 * Runs a modal file chooser built on QFileDialog. The constructor splits the filter string into
 * pairs; DoModal lets an installed hook answer first, otherwise sets up the dialog from the flags
 * and processes events itself until the dialog finishes or the modal loops are told to end. On
 * that second path the stored path is replaced only when IDOK is returned.
 */
#include "platform/ui/dialogs/FileDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "platform/base/MessageBox.h"
#include "platform/ui/controls/ControlText.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/Dialog.h"

using ControlText::ToQt;

namespace {

CFileDialog::AnswerHook& Hook()
{
    static CFileDialog::AnswerHook hook;
    return hook;
}

// "a|b|c|d||" -> (a, b), (c, d); a description without patterns ends it.
std::vector<std::pair<CString, CString>> ParseFilter(const char* filter)
{
    std::vector<std::pair<CString, CString>> pairs;
    if (!filter)
        return pairs;
    std::vector<std::string> parts;
    std::string part;
    // A part is stored only when its closing bar is met, so text after the last bar is dropped.
    // "Text|*.txt||" gives "Text", "*.txt" and an empty part, hence one pair.
    for (const char* p = filter; *p; ++p) {
        if (*p == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *p;
        }
    }
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
        pairs.emplace_back(CString(parts[i].c_str()), CString(parts[i + 1].c_str()));
    return pairs;
}

// Qt's form of one pair: a description followed by its patterns in
// parentheses, separated by spaces, which Qt matches against the names. A
// description that shows its patterns already shows them once.
QString QtFilter(const std::pair<CString, CString>& filter)
{
    QString description = ToQt(filter.first);
    const QString shown = "(" + ToQt(filter.second) + ")";
    // "Text (*.txt)" with the pattern "*.txt" is cut to "Text" here, so the patterns added below
    // do not appear twice.
    if (description.endsWith(shown))
        description = description.chopped(shown.size()).trimmed();
    QString patterns = ToQt(filter.second);
    // Qt separates patterns by spaces: "*.a;*.b" becomes "*.a *.b".
    patterns.replace(';', ' ');
    return description + " (" + patterns + ")";
}

}   // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_bOpen(openFileDialog),
      m_strDefaultExt(defaultExt ? defaultExt : ""),
      m_strPath(fileName ? fileName : ""),
      m_dwFlags(flags),
      m_filters(ParseFilter(filter)),
      m_pParent(parent)
{
}

void CFileDialog::SetAnswerHook(AnswerHook hook) { Hook() = std::move(hook); }

int CFileDialog::DoModal()
{
    // The hook replaces the whole dialog and is asked even while the modal loops are ending.
    if (Hook())
        return Hook()(*this);
    if (CModalLoopScope::IsEnding())
        return IDCANCEL;
    // The owner is the given parent, else the active modal dialog, else the main window; its
    // top-level window becomes the Qt parent.
    CWnd* owner = m_pParent;
    if (!owner)
        owner = CDialog::GetActiveModalDialog();
    if (!owner)
        owner = AfxGetMainWnd();
    CWnd* top = owner ? owner->GetTopLevelParent() : nullptr;

    QFileDialog dialog(top ? top->GetWidget() : nullptr);
    // The program's own dialog, the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen && (m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Picking a file to open changes nothing in the folders shown.
    dialog.setOption(QFileDialog::ReadOnly, m_bOpen);
    if (!(m_dwFlags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!m_strDefaultExt.IsEmpty())
        dialog.setDefaultSuffix(ToQt(m_strDefaultExt));
    QStringList filters;
    for (const auto& filter : m_filters)
        filters << QtFilter(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!m_strPath.IsEmpty())
        dialog.selectFile(QFile::decodeName(m_strPath.GetString()));

    bool finished = false;
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished](int) { finished = true; });
    {
        const CModalLoopScope running;
        // open() returns at once, so the loop below does the waiting. It sleeps until events
        // arrive and checks after each batch whether the loops should end.
        dialog.open();
        while (!finished && !CModalLoopScope::ShouldEnd())
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    dialog.hide();
    // A loop ended from outside leaves finished false and counts as a cancel.
    if (!finished || dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    // encodeName gives the 8-bit form used for file names, the reverse of decodeName above.
    m_strPath = QFile::encodeName(dialog.selectedFiles().front()).constData();
    return IDOK;
}
