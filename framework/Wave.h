#pragma once
// CWave: one buffer of PCM sound samples with its format, filled with
// silence by Create or from RIFF WAVE data (a file or a "WAVE" resource),
// played once or looped through a CWaveOutWnd.
//
// Samples are numbered across the channels as they lie in the buffer;
// GetSample and SetSample speak of them on the 16-bit scale whatever the
// width (an 8-bit sample b is (b - 128) x 256).
#include <memory>

#include "platform/audio/Mmio.h"
#include "platform/audio/WaveOut.h"
#include "platform/base/Object.h"

class CWaveOutWnd;

class CWave : public CObject {
    DECLARE_DYNCREATE(CWave)
public:
    // 16 silent 8-bit samples at 11025 Hz.
    CWave();
    // Stops the sound first.
    ~CWave() override;
    CWave(const CWave&) = delete;
    CWave& operator=(const CWave&) = delete;

    // Mono PCM of samples silent samples at rate (11025, 22050 or 44100 Hz)
    // and bits (8 or 16) a sample. FALSE, with the old samples kept, for
    // another rate or width or when the memory cannot be had.
    BOOL Create(int samples, int rate, int bits);

    int GetSampleCount() const;
    // 0 outside 0 .. GetSampleCount() - 1 and for widths other than 8 and
    // 16 bits.
    int GetSample(int i) const;
    void SetSample(int i, int value);
    const WAVEFORMATEX* GetFormat() const { return &m_format; }
    // The sample bytes and their number.
    const BYTE* GetSamples() const { return m_pSamples.get(); }
    DWORD GetSampleBytes() const { return m_dwSampleBytes; }

    // Plays the samples through window (null: the program's one wave-out
    // window), which is remembered; FALSE when the device cannot play them.
    BOOL Play(CWaveOutWnd* window = nullptr, BOOL loop = FALSE);
    // When playing, resets the device, which returns the buffer at once.
    void Stop();
    BOOL IsPlaying() const { return m_bPlaying; }
    void SetPlaying(BOOL playing) { m_bPlaying = playing; }
    CWaveOutWnd* GetOutputWnd() const { return m_pOutputWnd; }

    // Reads a RIFF WAVE file; with an empty or null path the user picks
    // one first (FALSE when cancelled). A file that cannot be opened or
    // read gives a message and FALSE.
    BOOL LoadFile(const char* path);
    // Reads the resource of that number and type "WAVE"; FALSE, without a
    // message, when it is missing or not PCM RIFF WAVE data.
    BOOL LoadResource(UINT id);

    // The device has finished with the buffer.
    virtual void OnPlayDone() {}

private:
    BOOL ReadRiff(HMMIO file);

    WAVEFORMATEX m_format{};
    std::unique_ptr<BYTE[]> m_pSamples;
    DWORD m_dwSampleBytes = 0;
    CWaveOutWnd* m_pOutputWnd = nullptr;   // not owned
    BOOL m_bPlaying = FALSE;
};
