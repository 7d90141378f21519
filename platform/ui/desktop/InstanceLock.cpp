/*
 * Uses flock on a file to decide which process is the first instance, and a local socket to pass a
 * request from a later start to it. Acquire takes the lock before it touches the socket, and
 * Release gives them up in the reverse order. RequestActivation is the client side: it sends a
 * line, the server runs the stored handler and answers ok. The server side hangs on Qt signals, so
 * it needs a running event loop.
 */
#include "platform/ui/desktop/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <cerrno>

#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

constexpr const char* kLockFileName = "vocatrix.lock";
constexpr const char* kActivateRequest = "activate\n";

// Gives both spellings of a folder one form, so "/opt/a" and "/opt/a/" lead to the same lock file
// and the same socket name.
std::string WithSlash(const char* folder)
{
    std::string path = folder ? folder : "";
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

}   // namespace

CInstanceLock::CInstanceLock() = default;

CInstanceLock::~CInstanceLock() { Release(); }

std::string CInstanceLock::LockFilePath(const char* programFolder) { return WithSlash(programFolder) + kLockFileName; }

std::string CInstanceLock::ServerName(const char* programFolder)
{
    // A short name (socket paths are limited) that differs per folder.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(WithSlash(programFolder)), QCryptographicHash::Sha1);
    // 16 of the 40 hex digits are kept, so the whole name is 25 characters whatever the folder's
    // length.
    return "vocatrix-" + hash.toHex().left(16).toStdString();
}

CInstanceLock::Result CInstanceLock::Acquire(const char* programFolder, ActivateHandler onActivate)
{
    // A lock still held on the same file from an earlier call would make the flock below fail,
    // since it belongs to another open of the file.
    Release();
    const std::string path = LockFilePath(programFolder);
    m_error = 0;
    // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
    // lock after this process has gone.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_error = errno;
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        m_error = held ? 0 : errno;
        ::close(fd);
        return held ? Result::HeldElsewhere : Result::Failed;
    }
    m_fd = fd;
    m_onActivate = std::move(onActivate);

    // The lock is ours, so a socket of this name is a dead instance's.
    const QString name = QString::fromStdString(ServerName(programFolder));
    QLocalServer::removeServer(name);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_pServer->listen(name)) {
        QObject::connect(m_pServer.get(), &QLocalServer::newConnection, m_pServer.get(), [this] {
            while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    if (request.startsWith("activate") && m_onActivate)
                        m_onActivate();
                    socket->write("ok\n");
                    socket->flush();
                    socket->disconnectFromServer();
                });
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Without the socket the program still runs alone; a second start then
    // only reports that it could not reach the first.
    return Result::Acquired;
}

void CInstanceLock::Release()
{
    // The server goes first: closing it removes the socket's file, which after the unlock could
    // already be a new instance's.
    m_pServer.reset();
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

// The timeout applies to each of the three waits, so the default of 2000 ms can add up to about 6
// seconds. The last wait also spans the other side's handler, which runs before the ok is written.
BOOL CInstanceLock::RequestActivation(const char* programFolder, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(ServerName(programFolder)));
    if (!socket.waitForConnected(timeoutMs))
        return FALSE;
    socket.write(kActivateRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return FALSE;
    if (!socket.waitForReadyRead(timeoutMs))
        return FALSE;
    return socket.readAll().startsWith("ok") ? TRUE : FALSE;
}

void ActivateMainWindow()
{
    CWnd* mainWnd = AfxGetMainWnd();
    QWidget* widget = mainWnd ? mainWnd->GetWidget() : nullptr;
    if (!widget)
        return;
    if (widget->isMinimized())
        widget->showNormal();
    widget->raise();
    widget->activateWindow();
    // The window last in use in front of it: a box, else the dialog
    // waiting for an answer (the login dialog), whose focus comes back.
    QWidget* popup = QApplication::activeModalWidget();
    if (CDialog* dialog = popup ? nullptr : CDialog::GetActiveModalDialog())
        popup = dialog->GetWidget();
    if (popup && popup != widget) {
        popup->raise();
        popup->activateWindow();
    }
}
