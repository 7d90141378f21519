/*
 * Installs itself as the message box handler for its lifetime, answers each box with its type's
 * default and keeps the texts in order of appearance.
 */
#pragma once
// Records every message box instead of showing it.
#include <string>
#include <vector>

#include "platform/base/MessageBox.h"

class MessageLog : public IMessageBoxHandler {
public:
    MessageLog() { SetMessageBoxHandler(this); }
    ~MessageLog() override { SetMessageBoxHandler(nullptr); }
    int DoMessageBox(const char* text, UINT type, UINT) override
    {
        texts.emplace_back(text ? text : "");
        return DefaultMessageBoxAnswer(type);
    }
    std::vector<std::string> texts;
};
