#pragma once
// CWaveOutWnd: a hidden window that owns the wave-out device and receives
// its buffer-done messages (MM_WOM_DONE). The device opens with the first
// buffer played and closes, the window with it, when the last buffer that
// was handed to it comes back; a looped buffer comes back only when the
// device is reset.
#include "platform/audio/WaveOut.h"
#include "platform/ui/core/Wnd.h"

class CWave;

class CWaveOutWnd : public CWnd {
public:
    CWaveOutWnd();
    // Closes the device when it is still open.
    ~CWaveOutWnd() override;

    // The invisible pop-up window "Wave Wnd".
    BOOL Create();
    // Opens the device for the format (creating the window when there is
    // none); with the device open already, only asks whether the format
    // can be played.
    BOOL Open(const WAVEFORMATEX* format);
    // Hands the wave's samples to the device, once or looped; FALSE when
    // the device cannot be opened or does not take the buffer.
    BOOL Play(CWave* wave, BOOL loop);
    // Returns every buffer at once (nothing when the device is closed).
    void Reset();
    // Resets and closes the device when open, then destroys the window.
    BOOL Close();

    HWAVEOUT GetDevice() const { return m_hWaveOut; }
    int GetOutstandingCount() const { return m_nOutstanding; }

protected:
    // The device has finished with header, whose user value is its wave.
    void OnBufferDone(CWave* wave, WAVEHDR* header);
    LRESULT OnWomDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    HWAVEOUT m_hWaveOut = nullptr;
    int m_nOutstanding = 0;   // buffers handed to the device, not yet back
};

// The program's wave-out window, made when the program starts.
extern CWaveOutWnd g_WaveOutWnd;
