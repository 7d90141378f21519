#pragma once
// The main toolbar's set-ups of the six frames that use it, as data: the
// strip bitmap, the buttons (0 = separator), the tips, the gaps, the combo
// boxes and picture buttons that sit on separators, and the image the Next
// Screen button shows on the frame's last screen. Picture indices count
// the buttons of the strip that are not separators, in order; each strip
// keeps its last-screen Next picture right after its own buttons.
//
// A frame's SetupToolbar hands its set-up to the toolbar through
// ApplyToolbarSetup with the controls it owns.
#include "framework/MainToolBar.h"
#include "platform/base/Types.h"

class CBitmapButton;
class CComboBox;
class CSerialFrame;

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
    UINT bitmapDisabled; // 0: none
    int index;
    int width;
    int height;
    UINT id;
};

struct ToolbarSetup {
    const char* frameName; // for messages and tests
    UINT bitmap; // strip bitmap "TOOLBAR_<n>"
    const UINT* ids;
    int count;
    const CMainToolBar::TipSpec* tips; // count entries
    const CMainToolBar::PlaceholderSpec* placeholders; // ended by index -1
    const ToolbarComboLayout* combos;
    int comboCount;
    const ToolbarPictureLayout* pictures;
    int pictureCount;
    int lastNextImage;
};

// The command of the context-help picture button every set-up ends with,
// and the place holder of the toolbar resources it replaces.
constexpr UINT TOOLBAR_CONTEXT_HELP_COMMAND = 57669;

const ToolbarSetup& GetToolbarSetup(ToolbarSetupKind kind);

// Sets the toolbar up for owner with the set-up of kind. combos holds the
// frame's combo boxes in the set-up's combo order (null when it has none);
// pictureButtons its picture buttons in the set-up's picture order, where a
// null entry for the context-help button takes owner's own help button.
BOOL ApplyToolbarSetup(CMainToolBar& bar, ToolbarSetupKind kind, CSerialFrame* owner,
    CComboBox* const* combos = nullptr, CBitmapButton* const* pictureButtons = nullptr);
