#pragma once
// The rules every message box of the program follows, apart from the
// showing itself: the caption is the product name, a frame's message
// carries its own caption before a '|', and questions get the question-mark
// icon. The screens supply the presenter that shows the box.
#include "platform/base/MessageBox.h"
#include "platform/base/String.h"

struct MessageBoxRequest {
    CString caption;
    CString text;
    UINT type = MB_OK;
    UINT helpId = 0;
};

MessageBoxRequest ApplyMessageBoxRules(const char* text, UINT type, UINT helpId);

class IMessageBoxPresenter {
public:
    virtual ~IMessageBoxPresenter() = default;
    // Shows the box modally (owner disabled meanwhile) and returns the
    // button pressed.
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // Hides whatever transient tip is showing before a box appears.
    virtual void HideTransientTips() {}
};

class CMessageBoxRoutine : public IMessageBoxHandler {
public:
    explicit CMessageBoxRoutine(IMessageBoxPresenter* presenter = nullptr) : m_pPresenter(presenter) {}
    void SetPresenter(IMessageBoxPresenter* presenter) { m_pPresenter = presenter; }
    int DoMessageBox(const char* text, UINT type, UINT helpId) override;

private:
    IMessageBoxPresenter* m_pPresenter;
};
