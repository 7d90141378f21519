/*
 * Shows HTML help topics in one Qt window and steers it by help commands. A command arrives
 * through the handler that InstallHelpViewer registers, Request picks a topic file, and ShowTopic
 * creates the window on first use and passes the file to Window::Show. Clicked anchors and
 * FollowLink meet in Window::Follow, which shares with Show the test that a topic lies inside the
 * folder. The flag m_bMissing tells a real topic from the not-found page, which has no source of
 * its own.
 */
#include "platform/ui/help/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/FontTable.h"

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 620;

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}   // namespace

// The window: the buttons across the top, the topic below them.
class CHelpViewer::Window : public QWidget {
public:
    // The window's folder is made absolute, so a later change of the working directory does not
    // move it.
    Window(const std::string& folder, const std::string& title)
        : QWidget(nullptr, Qt::Window), m_folder(QFileInfo(ToQt(folder)).absoluteFilePath()), m_title(ToQt(title))
    {
        setObjectName(QStringLiteral("HelpViewer"));
        setWindowTitle(m_title);
        QFont buttonFont(CFontTable::FamilyFor("Arial"));
        buttonFont.setPixelSize(12);
        setFont(buttonFont);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(6);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(4);
        m_pContents = AddButton(buttons, "&Contents", QStyle::SP_FileDialogListView);
        m_pIndex = AddButton(buttons, "&Index", QStyle::SP_FileDialogDetailedView);
        m_pBack = AddButton(buttons, "&Back", QStyle::SP_ArrowBack);
        m_pForward = AddButton(buttons, "&Forward", QStyle::SP_ArrowForward);
        buttons->addStretch(1);
        layout->addLayout(buttons);
        m_pBrowser = new QTextBrowser(this);
        // With link opening off, a click only emits anchorClicked, and nothing loads until Follow
        // has checked the target.
        m_pBrowser->setOpenLinks(false);
        m_pBrowser->setOpenExternalLinks(false);
        m_pBrowser->setSearchPaths({m_folder});
        QFont font(CFontTable::FamilyFor("Arial"));
        font.setPixelSize(14);
        m_pBrowser->document()->setDefaultFont(font);
        layout->addWidget(m_pBrowser, 1);

        // There is no history yet; the browser's availability signals switch these two later.
        m_pBack->setEnabled(false);
        m_pForward->setEnabled(false);
        connect(m_pContents, &QPushButton::clicked, this, [this] { Show(kContentsTopic); });
        connect(m_pIndex, &QPushButton::clicked, this, [this] { Show(kIndexTopic); });
        connect(m_pBack, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
        connect(m_pForward, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
        connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QPushButton::setEnabled);
        connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QPushButton::setEnabled);
        connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Follow(url); });
        // Back, Forward and links change the source without passing through Show, so the flag and
        // the caption are brought up to date here.
        connect(m_pBrowser, &QTextBrowser::sourceChanged, this, [this] {
            m_bMissing = false;
            UpdateTitle();
        });

        RECT work{};
        SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        // The preferred size gives way to a smaller work area: on one 480 wide and 800 high the
        // window becomes 480 by 620.
        const int width = std::min(kWidth, static_cast<int>(work.right - work.left));
        const int height = std::min(kHeight, static_cast<int>(work.bottom - work.top));
        // Beside the program's window rather than over its middle; moved
        // as a whole window, so that the desktop's title bar stays on the
        // screen.
        resize(width, height);
        // With work.right at 1920 and a width of 560, the left edge lands at 1360.
        move(work.right - width, work.top);
    }

    void Show(const std::string& file)
    {
        const QString path = QDir(m_folder).filePath(ToQt(file));
        if (IsTopicFile(path)) {
            const QUrl url = QUrl::fromLocalFile(path);
            // The page of a missing topic left the browser's source as it
            // was: the same source would not be read again.
            const bool reload = m_bMissing && m_pBrowser->source() == url;
            m_bMissing = false;
            m_pBrowser->setSource(url);
            if (reload)
                m_pBrowser->reload();
        } else {
            // Both texts are escaped because they go into HTML. The two-argument arg fills both
            // places in one pass, so a "%2" inside the file name is not replaced by the folder.
            m_pBrowser->setHtml(
                QStringLiteral("<html><head><title>Topic not found</title></head><body><h2>Topic not found</h2>"
                               "<p>The help has no topic named <b>%1</b>. Click <b>Contents</b> to see the topics "
                               "it has.</p><p>The help is read from the folder %2.</p></body></html>")
                    .arg(ToQt(file).toHtmlEscaped(), m_folder.toHtmlEscaped()));
            // The flag makes Topic answer empty and lets the next Show know that it may have to
            // reload. The caption is updated by hand, as the source has not changed.
            m_bMissing = true;
            UpdateTitle();
        }
        // show alone would leave a minimised window minimised.
        if (isMinimized())
            showNormal();
        else
            show();
        raise();
        activateWindow();
    }

    bool Follow(const QUrl& link)
    {
        // A link such as "#notes" has neither scheme nor path. It scrolls the page shown and
        // counts as followed, whether or not the anchor exists.
        if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) {
            m_pBrowser->scrollToAnchor(link.fragment());
            return true;
        }
        // Relative links count from the page shown: "b.html" on sub/a.html means sub/b.html. A web
        // address is not a local file and gives false. The file test ignores a fragment, but the
        // target keeps it for setSource.
        const QUrl target = m_pBrowser->source().resolved(link);
        if (!target.isLocalFile() || !IsTopicFile(target.toLocalFile()))
            return false;
        m_pBrowser->setSource(target);
        return true;
    }

    std::string Topic() const
    {
        const QUrl source = m_pBrowser->source();
        if (m_bMissing || !source.isLocalFile() || source.isEmpty())
            return {};
        // The name is relative to the help folder, so a page in a subfolder gives "sub/a.html".
        return QDir(m_folder).relativeFilePath(source.toLocalFile()).toStdString();
    }

    QTextBrowser* Browser() const { return m_pBrowser; }

private:
    QPushButton* AddButton(QHBoxLayout* row, const char* text, QStyle::StandardPixmap icon)
    {
        auto* button = new QPushButton(style()->standardIcon(icon), QString::fromLatin1(text), this);
        button->setAutoDefault(false);
        // Tab reaches the buttons, but a click does not take the keyboard focus away from the
        // topic.
        button->setFocusPolicy(Qt::TabFocus);
        row->addWidget(button);
        return button;
    }

    // A file of the help folder (not one outside it that a link names).
    bool IsTopicFile(const QString& path) const
    {
        const QFileInfo info(path);
        if (!info.isFile())
            return false;
        // Canonical paths have ".." and symbolic links resolved, so a path that leads out of the
        // folder is judged by where it ends. The folder's own path comes back empty when it does
        // not exist, and then nothing is a topic. The added '/' keeps /help2/a.html from matching
        // the folder /help.
        const QString canonical = info.canonicalFilePath();
        const QString folder = QFileInfo(m_folder).canonicalFilePath();
        return !folder.isEmpty() && canonical.startsWith(folder + QLatin1Char('/'));
    }

    void UpdateTitle()
    {
        // Under the caption "Help", a page titled "Printing" gives "Help - Printing"; a page
        // without a title gives "Help".
        const QString topic = m_pBrowser->documentTitle();
        setWindowTitle(topic.isEmpty() ? m_title : m_title + QStringLiteral(" - ") + topic);
    }

    QString m_folder;
    QString m_title;
    QPushButton* m_pContents = nullptr;
    QPushButton* m_pIndex = nullptr;
    QPushButton* m_pBack = nullptr;
    QPushButton* m_pForward = nullptr;
    QTextBrowser* m_pBrowser = nullptr;
    bool m_bMissing = false;   // the page of a missing topic shows
};

CHelpViewer::CHelpViewer(std::string folder, std::string title) : m_folder(std::move(folder)), m_title(std::move(title))
{
}

// Defined where Window is a complete type, which unique_ptr needs in order to delete it.
CHelpViewer::~CHelpViewer() = default;

void CHelpViewer::Request(DWORD_PTR data, UINT command)
{
    switch (command) {
    case HELP_CONTEXT:
        // The maps are read for every request: they are small, and the
        // help may have been installed while the program ran.
        m_map.Load(m_folder);
        ShowTopic(TopicFor(static_cast<DWORD>(data)));
        break;
    case HELP_FINDER: ShowTopic(kContentsTopic); break;
    case HELP_INDEX: ShowTopic(kIndexTopic); break;
    case HELP_HELPONHELP: ShowTopic(kUsingHelpTopic); break;
    case HELP_QUIT:
        // Closing only hides the window. The object and its history stay for the next ShowTopic,
        // so the window must not be made to delete itself on close.
        if (m_pWindow)
            m_pWindow->close();
        break;
    default: break;
    }
}

std::string CHelpViewer::TopicFor(DWORD context) const
{
    // Looks in the table of the last HELP_CONTEXT request; before the first one the table is empty
    // and every context gives the contents.
    std::string topic = m_map.Find(context);
    return topic.empty() ? std::string(kContentsTopic) : topic;
}

void CHelpViewer::ShowTopic(const std::string& file)
{
    // Created at the first topic rather than in the constructor, so a viewer can be made before
    // the QApplication that a widget needs.
    if (!m_pWindow)
        m_pWindow = std::make_unique<Window>(m_folder, m_title);
    m_pWindow->Show(file);
}

BOOL CHelpViewer::Back()
{
    if (!m_pWindow || !m_pWindow->Browser()->isBackwardAvailable())
        return FALSE;
    m_pWindow->Browser()->backward();
    return TRUE;
}

BOOL CHelpViewer::Forward()
{
    if (!m_pWindow || !m_pWindow->Browser()->isForwardAvailable())
        return FALSE;
    m_pWindow->Browser()->forward();
    return TRUE;
}

BOOL CHelpViewer::FollowLink(const std::string& href)
{
    return m_pWindow && m_pWindow->Follow(QUrl(ToQt(href))) ? TRUE : FALSE;
}

// Qt counts a minimised window as visible, so it is open here too.
BOOL CHelpViewer::IsOpen() const { return m_pWindow && m_pWindow->isVisible() ? TRUE : FALSE; }

std::string CHelpViewer::GetTopic() const { return m_pWindow ? m_pWindow->Topic() : std::string(); }

std::string CHelpViewer::GetTopicTitle() const
{
    // While the not-found page shows, this is that page's title, although GetTopic is then empty.
    return m_pWindow ? m_pWindow->Browser()->documentTitle().toStdString() : std::string();
}

QWidget* CHelpViewer::GetWindow() const { return m_pWindow.get(); }

namespace {

std::unique_ptr<CHelpViewer> g_pViewer;

}   // namespace

void InstallHelpViewer(const char* folder, const char* title)
{
    // A null pointer becomes an empty string, since std::string cannot be built from null. The
    // handler looks up g_pViewer at each call instead of capturing a viewer, so it stays right
    // when a second install replaces the object.
    g_pViewer = std::make_unique<CHelpViewer>(folder ? folder : "", title ? title : "");
    CWinApp::SetHelpHandler([](DWORD_PTR data, UINT command) {
        if (g_pViewer)
            g_pViewer->Request(data, command);
    });
}

void RemoveHelpViewer()
{
    // The handler goes first, so no request arrives for a viewer being destroyed. The reset
    // deletes the window as well, so call this while the QApplication still exists.
    CWinApp::SetHelpHandler(nullptr);
    g_pViewer.reset();
}

CHelpViewer* GetHelpViewer() { return g_pViewer.get(); }
