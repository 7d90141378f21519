/*
 * Plays waves through one device and learns from window messages when each buffer is finished.
 * Playing opens the device on demand and queues a heap-made header that carries the wave's
 * address; the done message brings that header back, and from it the wave is found and told. A
 * count of queued buffers decides when the device and window go away.
 */
#include "framework/WaveOutWnd.h"

#include "framework/Wave.h"
#include "platform/ui/core/MessageMap.h"

CWaveOutWnd g_WaveOutWnd;

BEGIN_MESSAGE_MAP(CWaveOutWnd, CWnd)
    ON_MESSAGE(MM_WOM_DONE, OnWomDone)
END_MESSAGE_MAP()

CWaveOutWnd::CWaveOutWnd() = default;

CWaveOutWnd::~CWaveOutWnd()
{
    // The device's player must not outlive the window it reports to.
    if (m_hWaveOut)
        Close();
}

BOOL CWaveOutWnd::Create() { return CWnd::Create("Wave Wnd", WS_POPUP, CRect(0, 0, 0, 0), nullptr); }

BOOL CWaveOutWnd::Open(const WAVEFORMATEX* format)
{
    // The window has to exist first, since the device is opened with its handle as the place to
    // send messages.
    if (!m_hWnd && !Create())
        return FALSE;
    if (m_hWaveOut)
        return waveOutOpen(nullptr, WAVE_MAPPER, format, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR;
    return waveOutOpen(&m_hWaveOut, WAVE_MAPPER, format, static_cast<DWORD_PTR>(m_hWnd.Value()), 0, CALLBACK_WINDOW) ==
           MMSYSERR_NOERROR;
}

BOOL CWaveOutWnd::Play(CWave* wave, BOOL loop)
{
    if (!Open(wave->GetFormat()))
        return FALSE;
    // Made on the heap because the device uses it after this method returns; OnBufferDone deletes
    // it.
    WAVEHDR* header = new WAVEHDR{};
    header->lpData = reinterpret_cast<char*>(const_cast<BYTE*>(wave->GetSamples()));
    header->dwBufferLength = wave->GetSampleBytes();
    header->dwUser = reinterpret_cast<DWORD_PTR>(wave);
    if (loop) {
        // With both flags on one header the loop begins and ends in the same buffer, so the whole
        // sound repeats, up to 1000 times.
        header->dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
        header->dwLoops = 1000;
    }
    if (waveOutPrepareHeader(m_hWaveOut, header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        delete header;
        return FALSE;
    }
    wave->SetPlaying(TRUE);
    if (waveOutWrite(m_hWaveOut, header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        // Nothing was queued: the wave is not playing and the buffer is
        // the caller's again.
        wave->SetPlaying(FALSE);
        waveOutUnprepareHeader(m_hWaveOut, header, sizeof(WAVEHDR));
        delete header;
        return FALSE;
    }
    ++m_nOutstanding;
    return TRUE;
}

void CWaveOutWnd::Reset()
{
    if (m_hWaveOut)
        waveOutReset(m_hWaveOut);
}

BOOL CWaveOutWnd::Close()
{
    if (m_hWaveOut) {
        // The reset comes first because waveOutClose fails while buffers are still queued.
        waveOutReset(m_hWaveOut);
        waveOutClose(m_hWaveOut);
        m_hWaveOut = nullptr;
    }
    if (m_hWnd)
        DestroyWindow();
    return TRUE;
}

void CWaveOutWnd::OnBufferDone(CWave* wave, WAVEHDR* header)
{
    waveOutUnprepareHeader(m_hWaveOut, header, sizeof(WAVEHDR));
    delete header;
    if (--m_nOutstanding == 0)
        Close();
    // Cleared before OnPlayDone, so an override already sees the wave as not playing.
    wave->SetPlaying(FALSE);
    wave->OnPlayDone();
}

LRESULT CWaveOutWnd::OnWomDone(WPARAM, LPARAM lParam)
{
    WAVEHDR* header = reinterpret_cast<WAVEHDR*>(lParam);
    CWave* wave = reinterpret_cast<CWave*>(header->dwUser);
    wave->GetOutputWnd()->OnBufferDone(wave, header);
    return 0;
}
