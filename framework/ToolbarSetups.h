#pragma once
// The main toolbar's set-ups of the six frames that use it, as data: the
// strip bitmap, the buttons (0 = separator), the tips, the gaps, the combo
// boxes and picture buttons that sit on separators, and the image the Next
// Screen button shows on the frame's last screen. Picture indices count
// the buttons of the strip that are not separators, in order; each strip
// keeps its last-screen Next picture right after its own buttons.
//
// The main screen's set-up is the framework's own; each component's screens
// register their frame's at start-up. A frame's SetupToolbar hands its
// set-up to the toolbar through ApplyToolbarSetup with the controls it owns.
#include <cstddef>

#include "framework/MainToolBar.h"
#include "platform/base/Types.h"
#include "resources/FrameworkIds.h"

class CBitmapButton;
class CComboBox;
class CSerialFrame;
struct CRuntimeClass;

enum ToolbarSetupKind : int {
    TOOLBAR_SETUP_MAIN_SCREEN = 0,
    TOOLBAR_SETUP_ATTRIBUTES,
    TOOLBAR_SETUP_ANALYZER,
    TOOLBAR_SETUP_PLANE,
    TOOLBAR_SETUP_PTYPE,
    TOOLBAR_SETUP_SEARCH,
    TOOLBAR_SETUP_COUNT
};

// A combo box's place on the toolbar (its box belongs to the frame).
struct ToolbarComboLayout {
    int index;
    int width;
    UINT id;
    BOOL sorted;
};

// A picture button's place and bitmaps (its button belongs to the frame).
struct ToolbarPictureLayout {
    UINT bitmapUp;
    UINT bitmapDown;
    UINT bitmapDisabled;   // 0: none
    int index;
    int width;
    int height;
    UINT id;
};

struct ToolbarSetup {
    const char* frameName;   // for messages and tests
    UINT bitmap;             // strip bitmap "TOOLBAR_<n>"
    const UINT* ids;
    int count;
    const CMainToolBar::TipSpec* tips;                   // count entries
    const CMainToolBar::PlaceholderSpec* placeholders;   // ended by index -1
    const ToolbarComboLayout* combos;
    int comboCount;
    const ToolbarPictureLayout* pictures;
    int pictureCount;
    int lastNextImage;
};

// The command of the context-help picture button every set-up ends with,
// and the place holder of the toolbar resources it replaces.
constexpr UINT TOOLBAR_CONTEXT_HELP_COMMAND = ID_CONTEXT_HELP;

// What the set-ups are written with: the tips and gaps of the toolbar, the
// place of no tip, the context-help button every set-up ends with (and the
// place holder it replaces), and the length of a set-up's lists.
namespace toolbar_setup {

using Tip = CMainToolBar::TipSpec;
using Gap = CMainToolBar::PlaceholderSpec;

constexpr Tip kNoTip{nullptr, 0};
constexpr UINT kHelp = TOOLBAR_CONTEXT_HELP_COMMAND;
constexpr UINT kSlot = ID_TOOLBAR_HELP_SLOT;
constexpr ToolbarPictureLayout HelpButtonAt(int index) { return {IDB_HELP_UP, IDB_HELP_DOWN, 0, index, 22, 21, kHelp}; }

template <class T, std::size_t N>
constexpr int Count(const T (&)[N])
{
    return static_cast<int>(N);
}

}   // namespace toolbar_setup

// Makes setup (of static lifetime) the set-up of kind; registering a kind
// again replaces its set-up.
void RegisterToolbarSetup(ToolbarSetupKind kind, const ToolbarSetup& setup);
// A component's frame as its screens register it at start-up: the frame's
// class record, which the launchers find by name (naming it here keeps the
// frame and the screens it shows in a program that links the component's
// screens statically), and its toolbar set-up.
void RegisterComponentFrame(const CRuntimeClass* frameClass, ToolbarSetupKind kind, const ToolbarSetup& setup);
// The set-up of kind: the main screen's always, a component's once its
// screens are registered; the main screen's for a kind without one.
const ToolbarSetup& GetToolbarSetup(ToolbarSetupKind kind);

// Sets the toolbar up for owner with the set-up of kind. combos holds the
// frame's combo boxes in the set-up's combo order (null when it has none);
// pictureButtons its picture buttons in the set-up's picture order, where a
// null entry for the context-help button takes owner's own help button.
// FALSE for a kind without a set-up.
BOOL ApplyToolbarSetup(CMainToolBar& bar, ToolbarSetupKind kind, CSerialFrame* owner,
                       CComboBox* const* combos = nullptr, CBitmapButton* const* pictureButtons = nullptr);
