#pragma once
// The wave-out device: PCM sound played through the sound system (ALSA's
// default playback device, which the ALSA configuration names).
//
// A device is opened for one format. The caller prepares buffers (WAVEHDR)
// and writes them to the device, which plays them in the order written,
// each once or, with WHDR_BEGINLOOP and WHDR_ENDLOOP both set on it,
// dwLoops times in a row (a loop spans one buffer). A buffer is returned
// when it has been played, or at once by waveOutReset: WHDR_DONE is set,
// WHDR_INQUEUE cleared, and with CALLBACK_WINDOW the device posts
// MM_WOM_DONE (wParam the device, lParam the buffer) to the window. The
// caller may then unprepare and free it. Until it is returned, a buffer
// and its data belong to the device.
//
// Each open device plays on a thread of its own; the buffer-done messages
// reach the window through the user-interface thread's message queue.
// Every function here is called from the user-interface thread.
#include <cstddef>

#include "platform/audio/MmResult.h"
#include "platform/base/Types.h"
#include "platform/ui/core/Hwnd.h"

// The format of PCM data: 18 bytes, as the "fmt " chunk of a RIFF WAVE
// file holds it.
#pragma pack(push, 1)
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;   // bytes of further format data (none for PCM)
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMATEX) == 18);

constexpr WORD WAVE_FORMAT_PCM = 1;

struct WAVEHDR {
    char* lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;   // the caller's
    DWORD dwFlags;
    DWORD dwLoops;
    WAVEHDR* lpNext;
    DWORD_PTR reserved;
};

constexpr DWORD WHDR_DONE = 0x01;
constexpr DWORD WHDR_PREPARED = 0x02;
constexpr DWORD WHDR_BEGINLOOP = 0x04;
constexpr DWORD WHDR_ENDLOOP = 0x08;
constexpr DWORD WHDR_INQUEUE = 0x10;

struct WaveOutDevice;
using HWAVEOUT = WaveOutDevice*;

// The device that plays any format the sound system can play; the only
// device there is (device 0 means the same).
constexpr UINT WAVE_MAPPER = static_cast<UINT>(-1);

// Opening flags: only ask whether the format can be played (the device is
// opened for the format and closed again, so a device that takes one
// stream at a time answers no while it plays); post the buffer-done
// messages to the window in dwCallback.
constexpr DWORD WAVE_FORMAT_QUERY = 0x0001;
constexpr DWORD CALLBACK_NULL = 0x00000;
constexpr DWORD CALLBACK_WINDOW = 0x10000;

// A buffer has been returned: wParam the device, lParam the WAVEHDR*.
constexpr UINT MM_WOM_DONE = 0x3BD;

// Opens the device for the format (PCM, 1 or 2 channels of 8 or 16 bits).
// WAVERR_BADFORMAT for a format the device cannot play, MMSYSERR_NODRIVER
// when no device can be opened.
MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags);
// Fails with WAVERR_STILLPLAYING while buffers are queued.
MMRESULT waveOutClose(HWAVEOUT device);
MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
// Fails with WAVERR_STILLPLAYING while the buffer is queued.
MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
// Queues a prepared buffer; its length must be whole sample frames of the
// device's format (MMSYSERR_INVALPARAM otherwise: the device plays frames).
MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size);
// Stops playing and returns every queued buffer before it returns.
MMRESULT waveOutReset(HWAVEOUT device);

// Buffers prepared on any device and not yet unprepared.
int CountPreparedWaveHeaders();
