#pragma once
// The program's help viewer: one window of its own, reused for every
// request, that shows the topics of a help folder (HTML files, HelpMap.h
// for the context maps) and follows the links between them, with buttons
// for the contents, the index and the way back and forward through the
// topics seen.
//
// Requests are those of CWinApp::WinHelp: HELP_CONTEXT opens the topic
// the maps give the context (the contents when they give none),
// HELP_FINDER the contents, HELP_INDEX the index, HELP_HELPONHELP the
// topic on using the viewer, HELP_QUIT closes the window. A topic file the
// folder lacks shows a page that says so. Links only lead to topics of the
// folder; others are not followed.
#include <memory>
#include <string>

#include "platform/base/Types.h"
#include "platform/ui/help/HelpMap.h"

class QWidget;

class CHelpViewer {
public:
    static constexpr const char* kContentsTopic = "contents.html";
    static constexpr const char* kIndexTopic = "index.html";
    static constexpr const char* kUsingHelpTopic = "using-help.html";

    // folder: the help folder; title: the window's caption, to which the
    // topic's own title is added.
    CHelpViewer(std::string folder, std::string title);
    ~CHelpViewer();
    CHelpViewer(const CHelpViewer&) = delete;
    CHelpViewer& operator=(const CHelpViewer&) = delete;

    // A WinHelp request (see above).
    void Request(DWORD_PTR data, UINT command);

    // Opens the window on a topic file of the folder, brought to the front.
    void ShowTopic(const std::string& file);
    // The topic of a context: the maps' file, else the contents.
    std::string TopicFor(DWORD context) const;
    // The buttons: back and forward through the topics seen (FALSE when
    // there is nothing that way).
    BOOL Back();
    BOOL Forward();
    // Follows a link of the topic shown, as a click on it does; FALSE when
    // the link leads nowhere in the folder.
    BOOL FollowLink(const std::string& href);

    BOOL IsOpen() const;
    // The file name of the topic shown; empty when none is (or the topic
    // was missing).
    std::string GetTopic() const;
    // The topic's title (its <title>).
    std::string GetTopicTitle() const;
    const std::string& GetFolder() const { return m_folder; }
    QWidget* GetWindow() const;

private:
    class Window;
    std::string m_folder;
    std::string m_title;
    CHelpMap m_map;
    std::unique_ptr<Window> m_pWindow;
};

// Makes a viewer on the help folder the program's help (the handler of
// CWinApp::WinHelp); its window opens at the first request. A second call
// replaces the viewer.
void InstallHelpViewer(const char* folder, const char* title);
// Closes the viewer and takes it out again.
void RemoveHelpViewer();
// The installed viewer; null when none is.
CHelpViewer* GetHelpViewer();
