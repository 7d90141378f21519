#pragma once
// Message boxes as model code sees them: a text, a type (buttons, icon,
// default button) and a help id, answered with the button pressed. The
// application installs the handler that applies its rules and shows the box;
// until then (and in tests without one) a box goes to stderr and is
// answered with its default button.
#include <functional>

#include "platform/base/String.h"
#include "platform/base/Types.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class IMessageBoxHandler {
public:
    virtual ~IMessageBoxHandler() = default;
    virtual int DoMessageBox(const char* text, UINT type, UINT helpId) = 0;
};

// The handler every box goes through; null restores the default.
void SetMessageBoxHandler(IMessageBoxHandler* handler);
IMessageBoxHandler* GetMessageBoxHandler();

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Help id that marks a text of the form "caption|message": the component
// frames' messages, captioned with the frame's name.
constexpr UINT HELP_ID_FRAME_MESSAGE = 74841;

// Which component frame is active, for messages of model code that the
// active frame captions; the windowing layer installs the provider.
void SetActiveFrameNameProvider(std::function<CString()> provider);
// A message box captioned with the active frame's name (fallbackCaption
// when no frame is known), through the program's message-box routine.
int ActiveFrameMessageBox(const char* text, UINT type, const char* fallbackCaption);

// The button a box of this type answers when nobody is there to press one.
int DefaultMessageBoxAnswer(UINT type);
